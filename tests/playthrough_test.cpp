/*
 * Plays the shipped levels in order, from 0 to the end of the demo, by the routes in
 * solutions.txt. It is one game without codes or restarts: the last step of a route goes through
 * the gate into the next level, and the score adds up throughout. Hence the ASSERTs, as a level
 * that fails spoils those after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/game.hpp"

namespace tests {
namespace {

/// The train starts facing right.
void expect_fair(const std::string& route, bool may_turn_twice_running) {
    // Holds the pairs HD, DH, LP and PL; the space keeps H and L from forming one.
    const std::string opposites = "HDH LPL";
    char heading = 'P';
    bool has_just_turned = false;
    for (const char letter : route) {
        EXPECT_EQ(opposites.find({heading, letter}), std::string::npos) << "turns straight back";
        const bool turns = letter != heading;
        EXPECT_FALSE(turns && has_just_turned && !may_turn_twice_running) << "turns twice running";
        heading = letter;
        has_just_turned = turns;
    }
}

TEST(Playthrough, TheShippedLevelsCanAllBeWonFairly) {
    const Lines codes{"MALFU", "TROKE", "DUBLI", "CAMRE", "FINOG", "HURBA", "GEPTO",
                      "SOLMI", "BARDU", "KEFTA", "LOMIR", "PUCHA", "RIVEN", "DESKU",
                      "TILOM", "ZEBRI", "MUNGA", "WOPRA", "NAFLI", "GRUSE", "BLAVO"};
    constexpr std::size_t pyramid = 11;
    constexpr std::size_t organ = 15;

    Game game;
    std::filesystem::copy(SOURCE_DIR "/levels", ".");
    std::ifstream solutions(SOURCE_DIR "/tests/solutions.txt");

    for (std::size_t level = 0; level < codes.size(); ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        std::size_t number = 0;
        std::string route;
        ASSERT_TRUE(solutions >> number >> route && number == level);
        expect_fair(route, level == pyramid || level == organ);

        // Stops one step short, because the last step replaces the code that is checked here.
        game.drive(route.substr(0, route.size() - 1));
        ASSERT_FALSE(game.crashed());
        ASSERT_EQ(game.code(), codes[level]);
        game.drive(route.substr(route.size() - 1));
    }
    EXPECT_TRUE(game.shows_text(congratulation));
    EXPECT_EQ(game.score(), "Body: 1132");
}

}  // namespace
}  // namespace tests
