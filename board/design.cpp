// The game window as it is before the first lay-out. Positions and sizes are in twips.

#include <chrono>
#include <string>

#include "board/form1.hpp"
#include "board/level_codes.hpp"

namespace board {
namespace {

using namespace std::chrono_literals;
using namespace toolkit;

// Cell arithmetic rests on this size: place multiplies by it, move_locomotive steps by it, and
// same_cell wants exactly equal positions, so items, walls and train must share it. Cell {6, 1}
// lies at left 555, top 6 * 480 = 2880.
constexpr Size one_cell{555, 480};
// Image9 takes over the position of a train element, so a frame starts at the cell's left edge and
// ends 555 - 480 = 75 twips short of its right edge.
constexpr Size one_frame{480, 480};

constexpr Colour red{192, 0, 0};
constexpr Colour green{0, 192, 0};
constexpr Colour blue{0, 0, 192};

constexpr Font status_font{serif, 12, Weight::bold};
// Label4 and Label5 both use this font, and lay_out_end_of_demo puts their tops 1000 twips apart,
// so a line must stay lower than that.
constexpr Font end_font{serif, 15.75, Weight::bold};
constexpr Font crash_font{sans_serif, 24, Weight::bold};

// The name is given without folder or extension: "gate" becomes "board/gate.bmp".
Picture picture(const std::string& name) {
    return Picture("board/" + name + ".bmp");
}

// The order of the calls matters for vc and vg: couple_wagon_for uses one index for both and
// scores index + 1, so a banana, at index 3 in each, brings 4 points.
Sprite store(Window& window, const std::string& name) {
    return {window, {}, one_cell, hidden, picture(name)};
}

// Timer3_Timer uses its frame count as the index in bum, so the numbers must run in playing order:
// "07" is bum[7].
Sprite frame(Window& window, const std::string& number) {
    return {window, {}, one_frame, hidden, picture("explosion-" + number)};
}

}  // namespace

// The columns are aligned by hand.
// clang-format off
Form1::Form1(Application& application)
    : Window(application, {.caption     = "Tobríček",
                           .icon        = picture("icon"),
                           .border      = Border::fixed_single,
                           .in_task_bar = true,
                           .background  = black,
                           .client_size = {7320, 6045}}),

      //             left   top
      Text1 (*this, { 720, 1200}, {1455, 285}, hidden, [this](Key key) { Text1_KeyDown(key); }),
      Label6(*this, {1560, 2520},              hidden, blue,  crash_font,  "Zmáčkni cokoli"),
      Image9(*this, {2520, 5040}, one_frame,   shown,  picture("explosion-00")),
      Label5(*this, {1920, 3480},              hidden, green, end_font,
             "Nyní skončete klávesou F10 "),
      Label4(*this, { 120, 2520},              hidden, green, end_font,
             "Blahopřejeme vám k úspěšnému dohrátí dema Tobrik II"),
      Label3(*this, {1440,  120},              shown,  red,   status_font, "Změna úrovně F3"),
      Label2(*this, {3720,  120},              shown,  red,   status_font, LevelCodes[0]),
      Label1(*this, { 360,  120},              shown,  red,   status_font, "Body: 0"),
      Shape1(*this, { 240,  120}, {4335, 255}, shown,  black),
      V     (*this, {1560, 3360}, one_cell,    hidden, picture("item-sweet")),
      Z     (*this, {2040,    0}, one_cell,    shown,  picture("wall")),
      P     (*this, {1200, 4680}, one_cell,    shown,  picture("locomotive-right")),

      vc{store(*this, "item-sweet"),  store(*this, "item-apple"),
         store(*this, "item-can"),    store(*this, "item-banana")},
      vg{store(*this, "wagon-sweet"), store(*this, "wagon-apple"),
         store(*this, "wagon-can"),   store(*this, "wagon-banana")},
      Image2(store(*this, "gate")),
      Image3(store(*this, "locomotive-down")),
      Image4(store(*this, "locomotive-up")),
      Image5(store(*this, "locomotive-left")),
      Image6(store(*this, "locomotive-right")),
      bum{frame(*this, "00"), frame(*this, "01"), frame(*this, "02"), frame(*this, "03"),
          frame(*this, "04"), frame(*this, "05"), frame(*this, "06"), frame(*this, "07"),
          frame(*this, "08"), frame(*this, "09"), frame(*this, "10"), frame(*this, "11"),
          frame(*this, "12"), frame(*this, "13"), frame(*this, "14"), frame(*this, "15"),
          frame(*this, "16")},

      Timer1{Timer(*this, 200ms, [this] { Timer1_Timer(); })},
      Timer3      (*this, 100ms, [this] { Timer3_Timer(); }) {}
// clang-format on

}  // namespace board
