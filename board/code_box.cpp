// The box in which a level's code takes the player to that level.

#include <algorithm>
#include <string>

#include "board/form1.hpp"
#include "board/level_codes.hpp"

namespace board {
namespace {

/// Only a to z, whatever the locale: no code has any other letter.
std::string upper_case(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') {
            letter = static_cast<char>(letter - 'a' + 'A');
        }
    }
    return text;
}

}  // namespace

void Form1::open_code_box() {
    show_centred(Text1, Text1.width());
    give_focus(Text1);
    Timer1[0].turn_off();
}

void Form1::Text1_KeyDown(toolkit::Key key) {
    if (key != toolkit::Key::enter) {
        return;
    }
    const auto* code = std::ranges::find(LevelCodes, upper_case(Text1.text()));
    if (code != LevelCodes.end()) {
        Level = static_cast<int>(code - LevelCodes.begin());
        RestartLevel();
    }
    Text1.clear();
    Text1.visible = false;
    if (!end_of_demo_stands()) {
        Timer1[0].turn_on();
    }
}

}  // namespace board
