/*
 * Checks what follows a crash: the locomotive stays in its cell, a message asks for a key, and an
 * explosion runs along the train before the level starts over. Each test lays out a small board,
 * drives into the wall at its end and moves the clock in 100 ms ticks. The crash falls on the last
 * step of drive(), so ticks count from its return.
 */
#include <gtest/gtest.h>

#include "tests/game.hpp"

namespace tests {
namespace {

TEST(Crash, PutsTheLocomotiveBackAndAsksForAKey) {
    const Lines walled_in{".#.", "#>#", ".#."};
    for (const auto& [direction, row] :
         {std::pair{"H", "#^#"}, {"D", "#v#"}, {"L", "#<#"}, {"P", "#>#"}}) {
        Game game;
        game.lay_out(walled_in);
        game.drive(direction);

        EXPECT_EQ(game.view(), (Lines{".#.", row, ".#."}));
        EXPECT_TRUE(game.crashed());
        EXPECT_EQ(game.form.Label6.position,
                  (toolkit::Point{4995 - game.form.Label6.width() / 2, 3840}));
    }
}

// The first wagon is hidden under the locomotive, so the cells of locomotive, b and c burn for 17
// ticks each, and at tick 51 the board is back. Ticks 17 and 34 show the last frame already moved
// on to the next cell.
TEST(Explosion, RunsFromTheLocomotiveToTheTail) {
    struct Moment {
        int tick;
        std::string view;
        std::string frame;
    };
    const std::vector<Moment> moments{
        {1, "..cb*#", "00"},  {2, "..cb*#", "01"},  {16, "..cb*#", "15"}, {17, "..c*.#", "16"},
        {18, "..c*.#", "00"}, {33, "..c*.#", "15"}, {34, "..c..#", "16"}, {35, "..*..#", "00"},
        {50, "..*..#", "15"}, {51, ">123.#", "16"}};
    Game game;
    game.lay_out({">123.#"});
    game.drive("PPPPP");

    int now = 0;
    for (const auto& [tick, view, frame] : moments) {
        // Turns absolute ticks into waiting time: from tick 2 to tick 16 it passes 14 times 100
        // ms.
        game.pass((tick - std::exchange(now, tick)) * 100ms);
        EXPECT_EQ(game.view(), Lines{view}) << "tick " << tick;
        EXPECT_TRUE(is_drawing(game.form.Image9.picture, "board/explosion-" + frame + ".bmp"))
            << "tick " << tick;
    }
}

TEST(Explosion, Takes17TicksForEachElementThatCanBeSeen) {
    for (const auto& [board, ticks] : {std::pair{">...#", 17}, {">1..#", 17}, {">11.#", 34}}) {
        Game game;
        game.lay_out({board});
        game.drive("PPPP");

        game.pass(ticks * 100ms - 1ms);
        EXPECT_NE(game.view(), Lines{board});
        game.pass(1ms);
        EXPECT_EQ(game.view(), Lines{board});
    }
}

TEST(Explosion, LeavesTheMessageUpSoThatTheNextKeyOnlyClearsIt) {
    Game game;
    game.lay_out({">.#"});
    game.drive("PP");
    game.pass(5s);
    EXPECT_TRUE(game.crashed());

    game.drive("P");
    EXPECT_FALSE(game.crashed());
    EXPECT_EQ(game.view(), Lines{">.#"});
    game.drive("P");
    EXPECT_EQ(game.view(), Lines{".>#"});
}

// Two visible elements burn for 3.4 s, so the key after 2 s comes midway.
TEST(Explosion, IsCutShortByAKeyAndStartsAfreshAtTheNextCrash) {
    Game game;
    game.lay_out({">11.#"});
    game.drive("PPPP");
    game.pass(2s);

    game.press(Key::other);
    game.pass(1s);
    EXPECT_EQ(game.view(), Lines{">11.#"});

    game.drive("PPPP");
    game.pass(100ms);
    EXPECT_EQ(game.view(), Lines{"..a*#"});
    EXPECT_TRUE(is_drawing(game.form.Image9.picture, "board/explosion-00.bmp"));
}

}  // namespace
}  // namespace tests
