// One step of the train, five times a second.

#include <algorithm>
#include <limits>
#include <string>

#include "board/form1.hpp"

namespace board {

void Form1::Timer1_Timer() {
    move_locomotive(1);
    if (meet_wall() || meet_wagon()) {
        return;
    }
    pull_wagons();
    collect_items();
    open_gate_when_done();
}

/// Along Direction; a negative number of cells moves it back.
void Form1::move_locomotive(int cells) {
    toolkit::Sprite& locomotive = P[0];
    if (Direction == "H") {
        locomotive.position.top -= cells * locomotive.size.height;
    } else if (Direction == "D") {
        locomotive.position.top += cells * locomotive.size.height;
    } else if (Direction == "L") {
        locomotive.position.left -= cells * locomotive.size.width;
    } else if (Direction == "P") {
        locomotive.position.left += cells * locomotive.size.width;
    }
}

/// A wall block is a crash, the open gate is the next level; either ends the step.
bool Form1::meet_wall() {
    for (int block = 0; block <= LastWall; ++block) {
        if (same_cell(Z[block], P[0])) {
            if (Z[block].visible) {
                CrashTrain();
            } else {
                NextLevel();
            }
            return true;
        }
    }
    return false;
}

/// The wagons have not moved yet, so the cell that the tail is about to leave is still taken.
bool Form1::meet_wagon() {
    for (int wagon = 1; wagon <= WagonCount; ++wagon) {
        if (same_cell(P[wagon], P[0])) {
            CrashTrain();
            return true;
        }
    }
    return false;
}

/// The locomotive has moved already, so wagon 1 always ends up out of sight beneath it.
void Form1::pull_wagons() {
    for (int wagon = WagonCount; wagon >= 1; --wagon) {
        P[wagon].position = P[wagon - 1].position;
    }
}

void Form1::collect_items() {
    for (int item = 0; item <= LastItem; ++item) {
        if (V[item].visible && same_cell(V[item], P[0])) {
            V[item].visible = false;
            couple_wagon_for(V[item]);
        }
    }
}

/// The new wagon starts on the tail's cell and falls in behind it at the next step.
void Form1::couple_wagon_for(const toolkit::Sprite& item) {
    toolkit::Sprite& wagon = P.add();
    wagon.position = P[WagonCount].position;
    wagon.visible = true;
    ++WagonCount;

    for (std::size_t kind = 0; kind < vc.size(); ++kind) {
        if (item.picture == vc[kind].picture) {
            wagon.picture = vg[kind].picture;
            add_points(static_cast<int>(kind) + 1);
        }
    }
}

void Form1::add_points(int points) {
    constexpr int top_score = std::numeric_limits<decltype(Score)>::max();
    Score = static_cast<std::int16_t>(std::min(Score + points, top_score));
    Label1.caption = "Body: " + std::to_string(Score);
}

void Form1::open_gate_when_done() {
    const bool gate_exists = GateIndex >= 0 && GateIndex <= Z.last_index();
    if (WagonCount == LastItem + 1 && gate_exists) {
        Z[GateIndex].visible = false;
    }
}

}  // namespace board
