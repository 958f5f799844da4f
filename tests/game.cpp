/*
 * Turns boards drawn as text into level files, plays them by key, and turns the drawn scene back
 * into text. lay_out() writes the file first and then enters the level's code, because the code
 * makes the game read it. view() cuts the laid-out part from whole_view(), so it depends on the
 * rows that lay_out() stored.
 */
#include "tests/game.hpp"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

namespace tests {
namespace {

std::string digits(std::size_t number, int width) {
    std::ostringstream text;
    text << std::setfill('0') << std::setw(width) << number;
    return text.str();
}

// The picture is recognised by its file. One that is not in the table counts as an explosion.
char sign_of(const toolkit::Picture& picture) {
    static const std::map<std::string, char> signs{
        {"locomotive-right", '>'}, {"item-sweet", '1'},
        {"wagon-sweet", 'a'},      {"wall", '#'},
        {"locomotive-left", '<'},  {"item-apple", '2'},
        {"wagon-apple", 'b'},      {"gate", 'G'},
        {"locomotive-up", '^'},    {"item-can", '3'},
        {"wagon-can", 'c'},        {"locomotive-down", 'v'},
        {"item-banana", '4'},      {"wagon-banana", 'd'}};
    for (const auto& [name, sign] : signs) {
        if (is_drawing(picture, "board/" + name + ".bmp")) {
            return sign;
        }
    }
    return '*';
}

}  // namespace

std::string Game::level_file_name(int level) {
    return "lev" + digits(static_cast<std::size_t>(level), 4) + ".lev";
}

void Game::write_level(int level, const std::string& text) {
    // The stream is a temporary, so the file is closed before the game reads it.
    std::ofstream(level_file_name(level), std::ios::binary) << text;
}

std::string Game::level_text(const Lines& rows) {
    const std::map<char, char> kinds{{'#', '0'}, {'G', '0'}, {'>', '1'}, {'1', '2'},
                                     {'2', '3'}, {'3', '4'}, {'4', '5'}};
    std::string records;
    std::size_t gate = 1;
    // Blocks on the ring go up to 61, so the first wall in the rows is 62. {">1G"} gives "003",
    // gate "62" and the records 01011, 01022 and 01030.
    std::size_t last_wall = 61;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const char sign = rows[row][column];
            if (sign != '.') {
                records += digits(row + 1, 2) + digits(column + 1, 2) + kinds.at(sign);
                // Counts the block before the next line uses the number, as a G is a block itself.
                // A sign missing from kinds, such as '<', throws.
                last_wall += kinds.at(sign) == '0' ? 1U : 0U;
                gate = sign == 'G' ? last_wall : gate;
            }
        }
    }
    return digits(records.size() / 5, 3) + digits(gate, 2) + records;
}

void Game::enter_code(const std::string& code) {
    press(Key::f3);
    type(code);
    press(Key::enter);
}

void Game::lay_out(const Lines& rows) {
    laid_out_ = rows;
    write_level(1, level_text(rows));
    enter_code("TROKE");
}

void Game::drive(const std::string& letters) {
    const std::map<char, Key> arrows{
        {'H', Key::up}, {'D', Key::down}, {'L', Key::left}, {'P', Key::right}};
    for (const char letter : letters) {
        press(arrows.at(letter));
        pass(200ms);
    }
}

Lines Game::view() const {
    const Lines whole = whole_view();
    Lines part;
    for (const std::string& row : laid_out_) {
        // part.size() is the index of the row being cut; the 1 added to it and to the column skips
        // the ring.
        part.push_back(whole.at(part.size() + 1).substr(1, row.size()));
    }
    return part;
}

Lines Game::whole_view() const {
    Lines rows(15, std::string(18, '.'));
    // Strokes come back to front, so the topmost picture in a cell wins, as the locomotive does
    // over the first wagon. Left 1110 and top 480 give column 2, row 1.
    for (const auto& [position, picture] : strokes<toolkit::PictureStroke>(form)) {
        const double row = position.top / 480;
        const double column = position.left / 555;
        // Tested before the cast, since a train may leave the grid and a negative number must not
        // become an index.
        if (row >= 0 && row < 15 && column >= 0 && column < 18) {
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                sign_of(picture);
        }
    }
    return rows;
}

std::string read_file(const std::filesystem::path& path) {
    std::string text(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text));
    return text;
}

}  // namespace tests
