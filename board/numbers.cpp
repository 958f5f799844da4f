#include "board/numbers.hpp"

#include <charconv>
#include <string>
#include <system_error>

namespace board {
namespace {

/// Takes the number off the front of the text, if the text begins with one.
std::optional<std::int16_t> take_number(std::string_view& text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);  // from_chars knows only the minus sign
    }
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc{} ? std::optional(value) : std::nullopt;
}

void skip_blanks(std::string_view& text) {
    while (text.starts_with(' ')) {
        text.remove_prefix(1);
    }
}

}  // namespace

std::int16_t read_leniently(std::string_view field) {
    std::string packed(field);
    std::erase_if(packed, [](char each) { return each == ' ' || each == '\t' || each == '\n'; });
    std::string_view text = packed;
    return take_number(text).value_or(0);
}

std::optional<std::int16_t> read_strictly(std::string_view field) {
    skip_blanks(field);
    const std::optional<std::int16_t> value = take_number(field);
    skip_blanks(field);
    return field.empty() ? value : std::nullopt;
}

}  // namespace board
