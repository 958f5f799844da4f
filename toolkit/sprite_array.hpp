#pragma once

#include <deque>

#include "toolkit/sprite.hpp"

namespace toolkit {

/// Sprites indexed from 0. Element 0 belongs to the window's design; the rest come and go.
class SpriteArray {
public:
    /// The arguments describe element 0.
    SpriteArray(Window& window, Point at, Size size, bool visible, Picture picture);

    /// Throws std::out_of_range for an element that does not exist.
    Sprite& operator[](int index);
    int last_index() const;

    /// Adds a hidden copy of element 0, one above the last index.
    Sprite& add();
    /// Leaves only element 0.
    void destroy_added();

private:
    Window& window_;
    std::deque<Sprite> elements_;  // a deque, because a control must stay where it was made
};

}  // namespace toolkit
