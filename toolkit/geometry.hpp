#pragma once

namespace toolkit {

/// The unit of every position and size: 1/1440 inch. Whole numbers stay exact in a double, so
/// positions compare safely, and a sprite that runs off the window never overflows.
using Twips = double;

inline constexpr Twips twips_per_pixel = 15;

/// A place in a window, measured from the top-left corner of its client area.
struct Point {
    Twips left = 0;
    Twips top = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    Twips width = 0;
    Twips height = 0;

    bool operator==(const Size&) const = default;
};

}  // namespace toolkit
