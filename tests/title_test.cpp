/*
 * Runs the title screen up to the game and checks both ways out of it, the timer and a typed
 * character. The fixture wires the title to the game and reads the pictures from the strokes of
 * the window shown last. It takes the hand-over as done when a single window is left and the
 * game's text is on show.
 */
#include <gtest/gtest.h>

#include "board/form1.hpp"
#include "tests/stage.hpp"
#include "title/form2.hpp"

namespace tests {
namespace {

struct Title : testing::Test, Stage {
    Title() {
        application.show<title::Form2>([this] { application.show<board::Form1>(); });
    }

    /// The files on show, back to front.
    Lines pictures() const {
        Lines found;
        for (const auto& stroke : strokes<toolkit::PictureStroke>(*application.windows().back())) {
            for (const std::string file :
                 {"logo.gif", "presents.gif", "title.gif", "gate.bmp", "wall-block.bmp",
                  "apple.bmp", "wall-with-apples.bmp", "locomotive.bmp"}) {
                if (is_drawing(stroke.picture, "title/" + file)) {
                    found.push_back(file);
                }
            }
        }
        return found;
    }

    bool only_the_game_is_open() const {
        return application.running() && application.windows().size() == 1 && shows_text("MALFU");
    }
};

TEST_F(Title, ChangesAtSixAndNineSecondsAndHandsOverAtTwelve) {
    // The times are how long each set stays, so the changes fall at 6, 9 and 12 s. The last set is
    // the reverse of the order in which Form2 declares its pictures.
    const std::vector<std::pair<std::chrono::milliseconds, Lines>> sets{
        {6s, {"logo.gif"}},
        {3s, {"presents.gif"}},
        {3s,
         {"locomotive.bmp", "wall-with-apples.bmp", "apple.bmp", "wall-block.bmp", "gate.bmp",
          "title.gif"}}};
    for (const auto& [time, set] : sets) {
        EXPECT_EQ(pictures(), set);
        pass(time - 1ms);
        EXPECT_EQ(pictures(), set);
        pass(1ms);
    }
    EXPECT_TRUE(only_the_game_is_open());
}

TEST_F(Title, OnlyAKeyWithACharacterSkipsItAndOnlyOnce) {
    for (const Key key : {Key::left, Key::f10, Key::other}) {
        press(key);
    }
    EXPECT_EQ(pictures(), Lines{"logo.gif"});

    type("a");
    EXPECT_TRUE(only_the_game_is_open());
    type("a");
    // This goes past the 12 s of the title's own hand-over, which must not open a second game.
    pass(20s);
    EXPECT_TRUE(only_the_game_is_open());
}

}  // namespace
}  // namespace tests
