#pragma once

// The two ways in which a level file's short fields are read as numbers. Both allow a sign.

#include <cstdint>
#include <optional>
#include <string_view>

namespace board {

/// The number with which the field begins, or 0. Blanks, tabs and line feeds are passed over
/// wherever they stand.
std::int16_t read_leniently(std::string_view field);

/// The number that the field is, but for blanks around it; nothing if it is anything else.
std::optional<std::int16_t> read_strictly(std::string_view field);

}  // namespace board
