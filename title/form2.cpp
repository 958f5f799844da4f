/*
 * Plays the title sequence on one 3-second timer and then opens the game. Each tick looks at
 * TitleStage, sets which pictures are visible and counts on. The fourth tick or a typed character
 * ends in hand_over. All the pictures exist from the start, so a change of set only flips their
 * visible flags.
 */
#include "title/form2.hpp"

#include <chrono>
#include <utility>

namespace title {

using namespace std::chrono_literals;
using namespace toolkit;

// The columns are aligned by hand. Positions and sizes are in twips.
// clang-format off
Form2::Form2(Application& application, std::function<void()> show_game)
    : Window(application, {.caption     = "Form2",
                           .icon        = {},
                           .border      = Border::none,
                           .in_task_bar = false,
                           .background  = black,
                           .client_size = {6945, 4785}}),

      //             left   top   width height
      Label2(*this, {1320, 1080}, {4740, 3045}, hidden, Picture("title/title.gif")),
      Label1(*this, { 840,  840}, {4740, 3045}, hidden, Picture("title/presents.gif")),
      Image4(*this, {5280, 3360}, {3240, 2160}, hidden, Picture("title/gate.bmp")),
      Image3(*this, { 840,  840}, {4740, 3045}, shown,  Picture("title/logo.gif")),
      Z     (*this, { 120,  120}, {3240, 2160}, hidden, Picture("title/wall-block.bmp")),
      V     (*this, {4800,  840}, {2010, 2055}, hidden, Picture("title/apple.bmp")),
      Image1(*this, { 120, 2400}, {3240, 2160}, hidden, Picture("title/wall-with-apples.bmp")),
      Image2(*this, {1920, 1800}, {4740, 3255}, hidden, Picture("title/locomotive.bmp")),

      Timer1(*this, 3000ms, [this] { Timer1_Timer(); }),
      show_game_(std::move(show_game)) {
    Timer1.turn_on();
}
// clang-format on

void Form2::Timer1_Timer() {
    // TitleStage is the number of earlier ticks: 0 at 3 s changes nothing, 1 at 6 s brings Label1,
    // 2 at 9 s the title set, and 3 at 12 s hands over.
    switch (TitleStage) {
        case 0: break;  // the logo stands for two beats
        case 1:
            Image3.visible = false;
            Label1.visible = true;
            break;
        case 2:
            Label1.visible = false;
            for (Sprite* sprite : {&Label2, &Image1, &Image2, &Image4, &V[0], &Z[0]}) {
                sprite->visible = true;
            }
            break;
        default: hand_over(); return;
    }
    ++TitleStage;
}

void Form2::Form_KeyPress() {
    hand_over();
}

void Form2::hand_over() {
    // The game opens while this window still exists, since Application::handle removes unloaded
    // windows after the event. If show_game_ throws, this window is not unloaded.
    show_game_();
    unload();
}

}  // namespace title
