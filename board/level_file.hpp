#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "board/cell.hpp"

namespace board {

/// One thing that a level file puts on the board.
struct Record {
    static constexpr std::int16_t wall = 0;
    static constexpr std::int16_t locomotive = 1;
    static constexpr std::int16_t first_item = 2;
    static constexpr std::int16_t last_item = 5;

    std::int16_t RecordKind;    ///< one of the kinds above, or an item between the last two
    std::int16_t RecordRow;     ///< any row, even one outside the ring
    std::int16_t RecordColumn;  ///< any column, likewise

    Cell cell() const { return {RecordRow, RecordColumn}; }
    std::size_t item_kind() const { return static_cast<std::size_t>(RecordKind - first_item); }
};

/// A level file: a header NNNGG (record count, gate index), then records RRCCK (row, column,
/// kind), with nothing between them. Every fault is a toolkit::RunTimeError that names the file.
class LevelFile {
public:
    /// Reads the level's file from the current directory.
    explicit LevelFile(int level);

    int record_count() const;
    int gate_index() const;
    /// Records count from 1. Each is checked only when it is asked for, so the board is built up
    /// to the fault.
    Record record(int number) const;

private:
    std::string name_;
    std::string LevelText;  ///< the file, as far as a header and its records can reach
};

}  // namespace board
