#pragma once

#include <list>

#include "toolkit/geometry.hpp"
#include "toolkit/scene.hpp"

namespace toolkit {

class Window;

/// Words for the visibility column of a window's design.
inline constexpr bool shown = true;
inline constexpr bool hidden = false;

/// Something that a window can show. A new control goes to the back of its window's stacking, so
/// a window declares its controls front first.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    virtual void draw(Scene& scene) const = 0;

    Point position;
    bool visible;

protected:
    Control(Window& window, Point at, bool is_visible);

    Window& window() const { return window_; }

private:
    Window& window_;
    std::list<const Control*>::iterator place_in_stacking_;
};

}  // namespace toolkit
