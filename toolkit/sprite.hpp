#pragma once

#include <string>
#include <utility>

#include "toolkit/control.hpp"
#include "toolkit/picture.hpp"

namespace toolkit {

/// A picture at a place. The picture is never stretched.
class Sprite : public Control {
public:
    Sprite(Window& window, Point at, Size extent, bool is_visible, Picture shows)
        : Control(window, at, is_visible), size(extent), picture(std::move(shows)) {}

    void draw(Scene& scene) const override { scene.emplace_back(PictureStroke{position, picture}); }

    Size size;
    Picture picture;
    std::string Tag;  ///< a text that the sprite keeps for its owner
};

}  // namespace toolkit
