#pragma once

#include "toolkit/sprite.hpp"

namespace board {

/// A place on the board, counted from the top-left corner of the ring of walls.
struct Cell {
    int row = 0;
    int column = 0;
};

/// Shows the sprite on the cell. Every sprite on the board is one cell large, so its own size is
/// the measure.
inline void place(toolkit::Sprite& sprite, Cell cell) {
    sprite.position = {cell.column * sprite.size.width, cell.row * sprite.size.height};
    sprite.visible = true;
}

/// Holds for hidden sprites too.
inline bool same_cell(const toolkit::Sprite& one, const toolkit::Sprite& other) {
    return one.position == other.position;
}

}  // namespace board
