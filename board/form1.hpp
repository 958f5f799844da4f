#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/cell.hpp"
#include "toolkit/label.hpp"
#include "toolkit/shape.hpp"
#include "toolkit/sprite_array.hpp"
#include "toolkit/text_box.hpp"
#include "toolkit/timer.hpp"
#include "toolkit/window.hpp"

namespace board {

/// The game window. Its sprites are the state of the board: a hidden wall block is the open gate,
/// a hidden item has been collected, and an item's kind is the picture that it shows.
class Form1 : public toolkit::Window {
public:
    explicit Form1(toolkit::Application& application);

    // What the player sees, front first. Sprites added during play go behind all of these.
    toolkit::TextBox Text1;  ///< the level-code box
    toolkit::Label Label6;   ///< "press any key", after a crash
    toolkit::Sprite Image9;  ///< the explosion; its Tag counts the frames shown on one element
    toolkit::Label Label5;   ///< end of the demo: the request to quit
    toolkit::Label Label4;   ///< end of the demo: the congratulation
    toolkit::Label Label3;   ///< status line: the F3 hint
    toolkit::Label Label2;   ///< status line: the code of the level laid out last
    toolkit::Label Label1;   ///< status line: the score
    toolkit::Shape Shape1;   ///< the black strip under the status line
    toolkit::SpriteArray V;  ///< the items
    toolkit::SpriteArray Z;  ///< the wall blocks: 0 to 61 the ring, then the inner walls
    toolkit::SpriteArray P;  ///< the train: 0 the locomotive, then the wagons from front to tail

    // Picture stores: sprites that are never shown and only lend their pictures.
    const std::array<toolkit::Sprite, 4> vc;    ///< the items, by kind
    const std::array<toolkit::Sprite, 4> vg;    ///< the loaded wagons, by kind
    const toolkit::Sprite Image2;               ///< the gate
    const toolkit::Sprite Image3;               ///< the locomotive facing down
    const toolkit::Sprite Image4;               ///< the locomotive facing up
    const toolkit::Sprite Image5;               ///< the locomotive facing left
    const toolkit::Sprite Image6;               ///< the locomotive facing right
    const std::array<toolkit::Sprite, 17> bum;  ///< the frames of the explosion

    std::array<toolkit::Timer, 1> Timer1;  ///< the step timer
    toolkit::Timer Timer3;                 ///< the explosion timer

    int Level = 0;                ///< the level that the next lay-out builds
    std::string Direction;        ///< "H" up, "D" down, "L" left, "P" right; empty: standing
    std::int16_t Score = 0;       ///< the points; never reset
    int WagonCount = 0;           ///< the highest index in P
    int LastItem = -1;            ///< the highest index in V; -1 while there is no item
    int LastWall = 0;             ///< the highest index in Z
    int GateIndex = 0;            ///< the gate's index in Z
    bool AwaitingKey = false;     ///< after a crash: the next key lays the level out anew
    std::int16_t BlastIndex = 0;  ///< the index in P of the element that is exploding

private:
    // lay_out.cpp
    void Form_Load() override;
    void lay_out_built_in_level();
    void lay_out_level_file();
    void lay_out_end_of_demo();
    bool end_of_demo_stands() const;
    void begin_board(int gate_index);
    void finish_board();
    void add_wall(Cell cell);
    void add_item(Cell cell, std::size_t kind);
    void show_centred(toolkit::Control& control, toolkit::Twips width, toolkit::Twips drop = 0);

    // step.cpp
    void Timer1_Timer();
    void move_locomotive(int cells);
    bool meet_wall();
    bool meet_wagon();
    void pull_wagons();
    void collect_items();
    void couple_wagon_for(const toolkit::Sprite& item);
    void add_points(int points);
    void open_gate_when_done();

    // crash.cpp
    void CrashTrain();
    void Timer3_Timer();
    void pass_explosion_on();

    // restart.cpp
    void RestartLevel();
    void NextLevel();
    void clear_board();

    // keys.cpp
    void Form_KeyDown(toolkit::Key key) override;
    void steer(const char* direction, const toolkit::Sprite& facing);

    // code_box.cpp
    void open_code_box();
    void Text1_KeyDown(toolkit::Key key);
};

}  // namespace board
