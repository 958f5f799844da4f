/*
 * Checks single steps of the train: timing, collecting, crashing, the gate and the score. Boards
 * and expected views use the same signs, so a test reads as a row of pictures. drive() presses an
 * arrow and passes 200 ms, one step for each letter.
 */
#include <gtest/gtest.h>

#include "tests/game.hpp"

namespace tests {
namespace {

TEST(Step, TheTrainMovesOneCellEvery200Milliseconds) {
    Game game;
    game.lay_out({">..4"});
    game.press(Key::right);

    game.pass(199ms);
    EXPECT_EQ(game.view(), Lines{">..4"});
    game.pass(1ms);
    EXPECT_EQ(game.view(), Lines{".>.4"});
    game.pass(200ms);
    EXPECT_EQ(game.view(), Lines{"..>4"});
}

TEST(Step, EachItemScoresAndBecomesAWagonAtTheTail) {
    Game game;
    game.lay_out({">4123.."});

    // The first wagon rides under the locomotive, and a new one shows only a step later.
    const std::vector<std::pair<std::string, std::string>> steps{
        {".>123..", "Body: 4"},  {"..>23..", "Body: 5"},  {"..a>3..", "Body: 7"},
        {"..ba>..", "Body: 10"}, {"..cba>.", "Body: 10"}, {"...cba>", "Body: 10"}};
    for (const auto& [view, score] : steps) {
        game.drive("P");
        EXPECT_EQ(game.view(), Lines{view});
        EXPECT_EQ(game.score(), score);
    }
}

TEST(Step, TheTrainCrashesIntoWallsAndWagons) {
    struct Case {
        std::string what;
        Lines board;
        std::string route;
        bool crashes;
    };
    // With one wagon the cell behind is free. In the square, three wagons leave one of the four
    // cells empty; four fill it, and the tail's cell still counts as taken.
    const std::vector<Case> cases{
        {"the ring", {">."}, "H", true},
        {"an inner wall", {">#"}, "P", true},
        {"the shut gate", {">G1"}, "P", true},
        {"turning back with one wagon", {">1."}, "PPL", false},
        {"turning back just after the second", {">11"}, "PPL", false},
        {"turning back with two", {">11."}, "PPPL", true},
        {"three wagons in a square", {">111.", "....."}, "PPPPDLHPDLHP", false},
        {"four meet the cell that the tail is leaving", {">1111.", "......"}, "PPPPPDLH", true},
    };
    for (const auto& [what, board, route, crashes] : cases) {
        Game game;
        game.lay_out(board);
        // All but the last step must pass without a crash, so that the result belongs to the last
        // one.
        game.drive(route.substr(0, route.size() - 1));
        EXPECT_FALSE(game.crashed()) << what;
        game.drive(route.substr(route.size() - 1));
        EXPECT_EQ(game.crashed(), crashes) << what;
    }
}

TEST(Step, TheLastItemOpensTheGateToTheNextLevel) {
    Game game;
    Game::write_level(2, Game::level_text({"3.>.."}));
    game.lay_out({"G12>."});

    game.drive("L");
    EXPECT_EQ(game.view(), Lines{"G1<.."});
    game.drive("L");
    // The gate has vanished in the same step that took the last item.
    EXPECT_EQ(game.view(), Lines{".<..."});
    game.drive("L");
    game.pass(1s);
    EXPECT_EQ(game.view(), Lines{"3.>.."});
    EXPECT_EQ(game.texts(), (Lines{"Body: 3", "DUBLI", "Změna úrovně F3"}));
}

TEST(Step, AnItemIsCollectedOnceAndTwoOnOneCellTogether) {
    Game game;
    // Two items share row 1, column 2: one worth 1 and one worth 4.
    Game::write_level(1, "00301010110102201025");
    game.enter_code("TROKE");

    game.drive("P");
    EXPECT_EQ(game.score(), "Body: 5");
    // Goes round a square and back onto the cell where the items were.
    game.drive("DPHL");
    EXPECT_EQ(game.score(), "Body: 5");
    EXPECT_EQ(game.whole_view()[1].substr(0, 5), "..<d.");
}

TEST(Step, TheScoreGrowsOnReplayAndStopsAtItsTop) {
    Game game;
    // Two more items worth 4 would give 32769, but the score stops at 32767. Laying the level out
    // again does not reset it.
    game.form.Score = 32761;
    for (const char* score : {"Body: 32765", "Body: 32767", "Body: 32767"}) {
        game.lay_out({">4"});
        game.drive("P");
        EXPECT_EQ(game.score(), score);
    }
}

}  // namespace
}  // namespace tests
