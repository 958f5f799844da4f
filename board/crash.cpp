// The crash, and the explosion that runs along the train after it.

#include <string>

#include "board/form1.hpp"

namespace board {

void Form1::CrashTrain() {
    move_locomotive(-1);
    AwaitingKey = true;
    Timer1[0].turn_off();

    Image9.position = P[0].position;
    if (WagonCount > 0) {
        P[1].visible = false;  // it lies under the locomotive and goes up with it
    }
    Timer3.turn_on();

    show_centred(Label6, Label6.width());
}

void Form1::Timer3_Timer() {
    const std::size_t frame = std::stoul(Image9.Tag);
    P[BlastIndex].visible = false;
    Image9.visible = true;
    Image9.picture = bum.at(frame).picture;
    Image9.Tag = std::to_string(frame + 1);

    if (frame + 1 == bum.size()) {
        pass_explosion_on();
    }
}

/// From the locomotive to wagon 2, then wagon by wagon; after the tail the level starts again.
void Form1::pass_explosion_on() {
    const bool leaving_locomotive = BlastIndex == 0;
    const int next = leaving_locomotive ? 2 : BlastIndex + 1;
    if (next > WagonCount) {
        RestartLevel();
        return;
    }
    BlastIndex = static_cast<std::int16_t>(next);
    Image9.Tag = std::to_string(0);  // a plain "0" draws a false warning from GCC 12
    Image9.position = P[next].position;
    Image9.visible = leaving_locomotive;  // only its last smoke drifts over the next wagon
}

}  // namespace board
