// Building a level on the cleared board.

#include <string>

#include "board/form1.hpp"
#include "board/level_codes.hpp"
#include "board/level_file.hpp"
#include "board/ring.hpp"

namespace board {
namespace {

constexpr int built_in_level = 0;
constexpr int end_of_demo_level = 21;
constexpr std::size_t apple = 1;

}  // namespace

void Form1::Form_Load() {
    Timer3.turn_off();
    BlastIndex = 0;
    Image9.Tag = std::to_string(0);  // a plain "0" draws a false warning from GCC 12
    Image9.visible = false;
    Label4.visible = false;
    Label5.visible = false;

    switch (Level) {
        case built_in_level: lay_out_built_in_level(); break;
        case end_of_demo_level: lay_out_end_of_demo(); break;
        default: lay_out_level_file(); break;
    }
}

void Form1::lay_out_built_in_level() {
    begin_board(26);
    place(P[0], {6, 1});
    for (const int row : {10, 8, 6, 4}) {
        for (const int column : {2, 4, 6, 8, 10}) {
            add_item({row, column}, apple);
        }
    }
    finish_board();
}

void Form1::lay_out_level_file() {
    const LevelFile file(Level);
    begin_board(file.gate_index());
    for (int number = 1; number <= file.record_count(); ++number) {
        const Record record = file.record(number);
        switch (record.RecordKind) {
            case Record::wall: add_wall(record.cell()); break;
            case Record::locomotive: place(P[0], record.cell()); break;
            default: add_item(record.cell(), record.item_kind()); break;
        }
    }
    finish_board();
}

void Form1::lay_out_end_of_demo() {
    show_centred(Label4, Label4.width());
    show_centred(Label5, Label5.width(), 1000);
    Timer1[0].turn_off();
}

/// Level cannot tell: F6 changes the number and leaves the screen as it is.
bool Form1::end_of_demo_stands() const {
    return Label4.visible;
}

/// Sizes the window and builds the ring.
void Form1::begin_board(int gate_index) {
    const toolkit::Size cell = P[0].size;
    set_outer_size({18 * cell.width, 16 * cell.height});  // one row is for the caption

    GateIndex = gate_index;
    place(Z[0], ring_cell(0));
    for (int index = 1; index <= last_ring_block; ++index) {
        add_wall(ring_cell(index));
    }
}

void Form1::finish_board() {
    if (const auto level = static_cast<std::size_t>(Level); level < LevelCodes.size()) {
        Label2.caption = LevelCodes[level];
    }
    Timer1[0].turn_on();
}

void Form1::add_wall(Cell cell) {
    toolkit::Sprite& block = Z.add();
    ++LastWall;
    if (LastWall == GateIndex) {
        block.picture = Image2.picture;
    }
    place(block, cell);
}

void Form1::add_item(Cell cell, std::size_t kind) {
    ++LastItem;
    toolkit::Sprite& item = LastItem == 0 ? V[0] : V.add();
    item.picture = vc.at(kind).picture;
    place(item, cell);
}

/// Centred across the window, with its top edge `drop` below half the window's outer height.
void Form1::show_centred(toolkit::Control& control, toolkit::Twips width, toolkit::Twips drop) {
    const toolkit::Size window = outer_size();
    control.position = {window.width / 2 - width / 2, window.height / 2 + drop};
    control.visible = true;
}

}  // namespace board
