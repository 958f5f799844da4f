#pragma once

#include <cstdint>

namespace toolkit {

/// Virtual-key codes. A key means the same whichever modifiers are held.
enum class Key : std::int16_t {
    other = 0,  ///< any key that is not named here, a lone Shift included
    backspace = 8,
    enter = 13,
    end = 35,
    home = 36,
    left = 37,
    up = 38,
    right = 39,
    down = 40,
    del = 46,
    f3 = 114,
    f6 = 117,
    f10 = 121,
};

}  // namespace toolkit
