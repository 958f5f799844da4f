/*
 * Checks the keys during play, after a crash and while the code box is open. Arrows turn the
 * train, F6 raises the level number, F3 opens the box and F10 ends the program. The tests watch
 * the level code shown, the board and the clock to see when a key takes effect.
 */
#include <gtest/gtest.h>

#include "tests/game.hpp"

namespace tests {
namespace {

TEST(Keys, AnArrowTurnsTheLocomotiveAtOnceAndTheLastOneCounts) {
    Game game;
    game.lay_out({"..", ".>"});

    game.press(Key::left);
    EXPECT_EQ(game.view(), (Lines{"..", ".<"}));
    game.press(Key::up);
    game.type("x ");
    game.press(Key::enter);
    // No time has passed since the first key, so this is a single step, in the direction of the
    // last arrow.
    game.pass(200ms);
    EXPECT_EQ(game.view(), (Lines{".^", ".."}));
}

TEST(Keys, F6TakesEffectAtTheNextLayOut) {
    // Through the gate, which adds one more, or into a wall.
    for (const auto& [route, code] : {std::pair{"PP", "FINOG"}, {"H", "CAMRE"}}) {
        Game game;
        Game::write_level(3, Game::level_text({">"}));
        Game::write_level(4, Game::level_text({">"}));
        game.lay_out({">1G"});

        game.press(Key::f6);
        // The number goes from 1 to 3 while level 1 stays on the board. A crash restarts as level
        // 3, CAMRE; the gate leads to level 4, FINOG.
        game.press(Key::f6);
        EXPECT_EQ(game.code(), "TROKE");
        game.drive(route);
        game.pass(2s);
        EXPECT_EQ(game.code(), code);
    }
}

TEST(Keys, F6RunsPastTheEndOfTheDemo) {
    Game game;
    Game::write_level(20, Game::level_text({">1G"}));
    Game::write_level(22, Game::level_text({"44>"}));
    game.enter_code("BLAVO");

    game.press(Key::f6);
    // F6 makes 20 into 21 and the gate adds one, so level 22 is laid out and the end of the demo
    // at 21 is skipped.
    game.drive("PP");
    EXPECT_EQ(game.whole_view()[1].substr(1, 3), "44>");
    EXPECT_EQ(game.code(), "BLAVO");
}

TEST(Keys, F10EndsTheProgramWithoutTheRestartThatACrashAwaits) {
    Game game;
    game.press(Key::f6);  // a restart would now fail: there is no level file
    game.drive("L");

    game.press(Key::f10);
    game.pass(5s);
    EXPECT_FALSE(game.application.running());
    EXPECT_EQ(game.application.exit_status(), 0);
}

TEST(CodeBox, PausesTheGameAndTakesAllKeysUntilEnter) {
    Game game;
    game.lay_out({">..."});
    game.drive("P");
    game.pass(150ms);

    game.press(Key::f3);
    EXPECT_EQ(game.form.Text1.position, (toolkit::Point{4267.5, 3840}));
    game.type("abc");
    for (const Key key : {Key::left, Key::f3, Key::f6, Key::f10}) {
        game.press(key);
    }
    game.pass(5s);
    EXPECT_TRUE(game.shows_text("abc"));
    EXPECT_EQ(game.form.Level, 1);

    game.press(Key::enter);
    EXPECT_FALSE(game.form.Text1.visible);
    EXPECT_EQ(game.form.Text1.text(), "");
    // The 150 ms before F3 are not carried over: the step comes a full 200 ms after Enter.
    game.pass(199ms);
    EXPECT_EQ(game.view(), Lines{".>.."});
    game.pass(1ms);
    EXPECT_EQ(game.view(), Lines{"..>."});
}

TEST(CodeBox, TakesAWholeCodeInEitherCaseAndNothingElse) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"TROKE", true},   {"troke", true}, {"tRoKe", true},  {" TROKE", false}, {"TROKE ", false},
        {"TROKES", false}, {"TROK", false}, {"TRÓKE", false}, {"", false}};
    for (const auto& [text, is_code] : cases) {
        Game game;
        Game::write_level(1, Game::level_text({">"}));
        game.press(Key::f3);
        // Sent in one piece, because type() sends single bytes and would split the two-byte Ó.
        game.application.key_press(text);
        game.press(Key::enter);
        EXPECT_EQ(game.code(), is_code ? "TROKE" : "MALFU") << text;
    }
}

TEST(CodeBox, OpensOverTheRestartedLevelAfterACrash) {
    Game game;
    game.lay_out({">.#"});
    game.drive("PP");

    // One key does two things here: it clears the crash and opens the box.
    game.press(Key::f3);
    game.pass(1s);
    EXPECT_TRUE(game.form.Text1.visible);
    EXPECT_FALSE(game.crashed());
    EXPECT_EQ(game.view(), Lines{">.#"});
}

}  // namespace
}  // namespace tests
