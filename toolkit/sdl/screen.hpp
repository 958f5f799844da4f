#pragma once

#include <list>

#include "toolkit/application.hpp"
#include "toolkit/sdl/fonts.hpp"
#include "toolkit/sdl/view.hpp"

namespace toolkit::sdl {

/// Keeps a view on the desktop for each of the application's windows.
class Screen {
public:
    Screen(const Application& application, Fonts& fonts)
        : application_(application), fonts_(fonts) {}

    /// Opens, closes and redraws whatever the last handler has changed.
    void update();
    void forget_drawings();

private:
    const Application& application_;
    Fonts& fonts_;
    std::list<View> views_;
};

}  // namespace toolkit::sdl
