/*
 * Checks whole screens: the opening level, the numbering of the ring and the end of the demo. The
 * end is reached by winning level 20, or by a restart once F6 has raised the number past it. The
 * tests compare the grid, the list of texts or the entire scene, so a leftover picture or message
 * shows up as a difference.
 */
#include <gtest/gtest.h>

#include "tests/game.hpp"

namespace tests {
namespace {

using toolkit::Point;
using toolkit::Size;

const Lines nothing(15, std::string(18, '.'));

/// Makes level 20 a board that one step to the right wins, and goes there.
void go_to_last_level(Game& game) {
    Game::write_level(20, Game::level_text({">G"}));
    game.enter_code("BLAVO");
    // The board has no items, so the gate opens without one being collected. One step's time goes
    // by before a test drives at it.
    game.pass(200ms);
}

TEST(LayOut, TheGameOpensOnTheBuiltInLevelWithTheTrainStanding) {
    Game game;
    // Ten steps' worth of time, in which the train must not move before the first arrow.
    game.pass(2s);

    EXPECT_EQ(game.whole_view(), (Lines{"##################",  //
                                        "#................#",  //
                                        "#................#",  //
                                        "#................#",  //
                                        "#.2.2.2.2.2......#",  //
                                        "#................#",  //
                                        "#>2.2.2.2.2......#",  //
                                        "#................#",  //
                                        "#.2.2.2.2.2......#",  //
                                        "#................#",  //
                                        "#.2.2.2.2.2......#",  //
                                        "#................#",  //
                                        "#................#",  //
                                        "#................#",  //
                                        "############G#####"}));
    EXPECT_EQ(game.texts(), (Lines{"Body: 0", "MALFU", "Změna úrovně F3"}));
    EXPECT_EQ(game.form.outer_size(), (Size{9990, 7680}));
    // The width of 9990 is also 18 cells of 555, and 15 rows of 480 make the height of 7200.
    EXPECT_EQ(game.form.client_size(), (Size{666 * 15, 480 * 15}));
}

TEST(LayOut, TheRingIsNumberedAnticlockwiseFromTheTopLeftCorner) {
    struct Case {
        std::string gate;
        std::size_t row, column;
    };
    // Down the left side to the corner at 14, along the bottom to 31, up to 45 and back along the
    // top to 61, next to the corner where the count began.
    const std::vector<Case> cases{{"01", 1, 0},   {"14", 14, 0}, {"15", 14, 1}, {"31", 14, 17},
                                  {"32", 13, 17}, {"45", 0, 17}, {"46", 0, 16}, {"61", 0, 1}};
    for (const auto& [gate, row, column] : cases) {
        Game game;
        Game::write_level(1, "000" + gate);
        game.enter_code("TROKE");
        // No time has passed since the code was entered, so the gate is still drawn although the
        // level has no items.
        EXPECT_EQ(game.whole_view()[row][column], 'G') << gate;
    }
}

TEST(EndOfDemo, FollowsLevel20WithTwoCentredMessagesAndNoBoard) {
    Game game;
    go_to_last_level(game);
    game.drive("P");

    EXPECT_EQ(game.whole_view(), nothing);
    EXPECT_EQ(game.texts(), (Lines{"Body: 0", "BLAVO", "Změna úrovně F3", congratulation,
                                   "Nyní skončete klávesou F10 "}));
    EXPECT_EQ(game.form.Label4.position, (Point{4995 - game.form.Label4.width() / 2, 3840}));
    EXPECT_EQ(game.form.Label5.position, (Point{4995 - game.form.Label5.width() / 2, 4840}));
}

TEST(EndOfDemo, StandsStillAfterF6AndATextThatIsNoCode) {
    Game game;
    go_to_last_level(game);
    game.drive("P");
    const toolkit::Scene end_screen = game.form.scene();

    game.press(Key::f6);
    game.enter_code("nothing");
    game.drive("HLL");  // would take the hidden locomotive to the hidden corner block

    EXPECT_EQ(game.form.scene(), end_screen);
    // A failed attempt to load a level would be logged, and level 20 is the only file there is.
    EXPECT_EQ(game.error_log, Lines{});
}

TEST(EndOfDemo, SurvivesTheKeyThatACrashStillAwaits) {
    Game game;
    go_to_last_level(game);
    // Raises the number to 21, so the restart after the crash brings the end of the demo instead
    // of a board. The explosion takes 1.7 s, and the crash message outlasts it.
    game.press(Key::f6);
    game.drive("H");
    game.pass(2s);
    ASSERT_TRUE(game.shows_text(congratulation) && game.crashed());

    game.press(Key::other);
    EXPECT_TRUE(game.shows_text(congratulation));
    EXPECT_FALSE(game.crashed());
    EXPECT_EQ(game.whole_view(), nothing);
}

TEST(EndOfDemo, ALevelCodeTakesTheMessagesAway) {
    Game game;
    const Lines level_0 = game.whole_view();
    go_to_last_level(game);
    game.drive("P");

    game.enter_code("MALFU");
    EXPECT_EQ(game.whole_view(), level_0);
    game.drive("P");
    // The locomotive starts right beside an apple worth 2, and level 20 had nothing to score.
    EXPECT_EQ(game.texts(), (Lines{"Body: 2", "MALFU", "Změna úrovně F3"}));
}

}  // namespace
}  // namespace tests
