// The keys of the game. While the code box is open, it gets them instead.

#include "board/form1.hpp"

namespace board {

using toolkit::Key;

void Form1::Form_KeyDown(Key key) {
    switch (key) {
        case Key::left: steer("L", Image5); break;
        case Key::up: steer("H", Image4); break;
        case Key::right: steer("P", Image6); break;
        case Key::down: steer("D", Image3); break;
        case Key::f3: open_code_box(); break;
        case Key::f6: ++Level; break;
        case Key::f10: end_program(); return;
        default: break;
    }
    if (AwaitingKey) {
        RestartLevel();
        AwaitingKey = false;
        Label6.visible = false;
    }
}

/// The locomotive turns at once; the train follows at the next step.
void Form1::steer(const char* direction, const toolkit::Sprite& facing) {
    Direction = direction;
    P[0].picture = facing.picture;
}

}  // namespace board
