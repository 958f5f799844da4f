/*
 * Defines a colour as 8 bits for each channel without alpha, compared by value, and two ready-made
 * ones.
 */
#pragma once

#include <cstdint>

namespace toolkit {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};

}  // namespace toolkit
