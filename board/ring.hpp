#pragma once

#include "board/cell.hpp"

namespace board {

// The ring of wall blocks around every board.
inline constexpr int bottom_row = 14;
inline constexpr int right_column = 17;
inline constexpr int last_ring_block = 61;

/// The ring is numbered anticlockwise from its top-left corner. A level file names its gate by
/// that number.
constexpr Cell ring_cell(int index) {
    constexpr int bottom_left = bottom_row;
    constexpr int bottom_right = bottom_left + right_column;
    constexpr int top_right = bottom_right + bottom_row;

    if (index <= bottom_left) {
        return {index, 0};
    }
    if (index <= bottom_right) {
        return {bottom_row, index - bottom_left};
    }
    if (index <= top_right) {
        return {top_right - index, right_column};
    }
    return {0, right_column - (index - top_right)};
}

}  // namespace board
