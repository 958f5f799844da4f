#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/colour.hpp"
#include "toolkit/font.hpp"
#include "toolkit/geometry.hpp"
#include "toolkit/picture.hpp"

namespace toolkit {

struct Area {
    Point position;
    Size size;

    bool operator==(const Area&) const = default;
};

struct FillStroke {
    Area area;
    Colour colour;

    bool operator==(const FillStroke&) const = default;
};

/// A picture at its natural size.
struct PictureStroke {
    Point position;
    Picture picture;

    bool operator==(const PictureStroke&) const = default;
};

/// One line of text on a transparent background.
struct TextStroke {
    Point position;
    std::string text;
    Font font;
    Colour colour;
    std::optional<Area> clip;

    bool operator==(const TextStroke&) const = default;
};

using Stroke = std::variant<FillStroke, PictureStroke, TextStroke>;

/// All that a window shows, back to front. It is a plain value, so a back end knows that there is
/// nothing to redraw when the scene equals the one it drew last.
using Scene = std::vector<Stroke>;

}  // namespace toolkit
