#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "toolkit/scene.hpp"

namespace toolkit::sdl {

inline int to_pixels(Twips twips) {
    // Far beyond any screen, yet small enough for SDL to add and subtract safely.
    constexpr double far_away = 1e8;
    return static_cast<int>(std::lround(std::clamp(twips / twips_per_pixel, -far_away, far_away)));
}

inline SDL_Rect to_pixels(const Area& area) {
    return {to_pixels(area.position.left), to_pixels(area.position.top), to_pixels(area.size.width),
            to_pixels(area.size.height)};
}

}  // namespace toolkit::sdl
