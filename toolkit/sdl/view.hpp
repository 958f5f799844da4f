#pragma once

#include <optional>

#include "toolkit/sdl/fonts.hpp"
#include "toolkit/sdl/handle.hpp"
#include "toolkit/window.hpp"

namespace toolkit::sdl {

/// The real window on the desktop that shows one of the toolkit's windows.
class View {
public:
    /// Comes up in the middle of the screen and asks for the keyboard. If there is a view behind
    /// it, it stays in front of that one.
    View(const Window& window, Fonts& fonts, const View* behind);

    bool shows(const Window& window) const { return &window == window_; }

    /// Draws the window if it looks different from what was drawn last.
    void refresh();
    /// For when the desktop has lost the pixels: the next refresh draws in any case.
    void forget_drawing() { drawn_.reset(); }

private:
    const Window* window_;
    Handle<SDL_Window> native_;
    Fonts& fonts_;
    std::optional<Scene> drawn_;
};

}  // namespace toolkit::sdl
