// Taking the board down for the next lay-out.

#include "board/form1.hpp"

namespace board {

void Form1::RestartLevel() {
    clear_board();
    Form_Load();
}

void Form1::NextLevel() {
    clear_board();
    ++Level;
    Form_Load();
}

/// The counters go down with the sprites, so they stay true where no board follows: on the
/// end-of-demo screen, and behind an error message.
void Form1::clear_board() {
    for (toolkit::SpriteArray* sprites : {&V, &P, &Z}) {
        sprites->destroy_added();
        (*sprites)[0].visible = false;
    }
    LastItem = -1;
    WagonCount = 0;
    LastWall = 0;

    Direction.clear();
    P[0].picture = Image6.picture;
}

}  // namespace board
