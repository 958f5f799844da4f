#pragma once

#include <array>

namespace board {

/// The code of each level from 0 to 20: shown in the status line, typed into the code box.
inline constexpr std::array LevelCodes{
    "MALFU", "TROKE", "DUBLI", "CAMRE", "FINOG", "HURBA", "GEPTO",  //  0 to  6
    "SOLMI", "BARDU", "KEFTA", "LOMIR", "PUCHA", "RIVEN", "DESKU",  //  7 to 13
    "TILOM", "ZEBRI", "MUNGA", "WOPRA", "NAFLI", "GRUSE", "BLAVO",  // 14 to 20
};

}  // namespace board
