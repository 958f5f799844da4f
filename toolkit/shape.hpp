#pragma once

#include "toolkit/control.hpp"

namespace toolkit {

/// A filled rectangle.
class Shape : public Control {
public:
    Shape(Window& window, Point at, Size size, bool is_visible, Colour fill)
        : Control(window, at, is_visible), size_(size), fill_(fill) {}

    void draw(Scene& scene) const override {
        scene.emplace_back(FillStroke{{position, size_}, fill_});
    }

private:
    Size size_;
    Colour fill_;
};

}  // namespace toolkit
