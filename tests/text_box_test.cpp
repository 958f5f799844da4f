/*
 * Tests the text box by itself in a blank window, without the game. Keys and text go straight to
 * the box, and the results are read from its text or from the strokes it draws. Every byte is 100
 * wide, so caret positions can be worked out by counting letters.
 */
#include "toolkit/text_box.hpp"

#include <gtest/gtest.h>

#include "tests/blank_window.hpp"
#include "tests/stage.hpp"

namespace tests {
namespace {

// Stage is a base class, so the application exists before the window, and the window before the
// box that needs it.
struct TextBox : testing::Test, Stage {
    BlankWindow& window = application.show<BlankWindow>();
    toolkit::TextBox box{window, {0, 0}, {1090, 285}, toolkit::shown, [](Key) {}};

    toolkit::TextStroke drawn_text() const { return strokes<toolkit::TextStroke>(window).back(); }
    toolkit::Twips caret() const {
        return strokes<toolkit::FillStroke>(window).back().area.position.left;
    }
};

TEST_F(TextBox, EditsWholeCharactersAtTheCaret) {
    const std::vector<std::pair<std::vector<Key>, std::string>> cases{
        {{}, "žák€|"},
        {{Key::backspace, Key::backspace, Key::backspace}, "ž|"},
        {{Key::left, Key::left, Key::left}, "ž|ák€"},
        {{Key::home, Key::left, Key::backspace}, "|žák€"},
        {{Key::home, Key::right, Key::del}, "ž|k€"},
        {{Key::home, Key::end, Key::right, Key::del}, "žák€|"}};
    for (const auto& [keys, expected] : cases) {
        box.clear();
        box.type("žák€");
        for (const Key key : keys) {
            box.key_down(key);
        }
        // A control character must leave no trace. The bar typed after it then marks where the
        // caret stands.
        box.type("\x1B");
        box.type("|");
        EXPECT_EQ(box.text(), expected);
    }
}

TEST_F(TextBox, ScrollsJustEnoughToKeepTheCaretInSight) {
    const toolkit::Twips left_end = caret();
    const toolkit::Twips right_end = left_end + 10 * letter_width;

    box.type("fifteen letters");
    EXPECT_EQ(caret(), right_end);
    // Ten of the 15 letters fit, so the text has moved left by five.
    EXPECT_EQ(drawn_text().position.left, left_end - 5 * letter_width);

    box.key_down(Key::backspace);
    EXPECT_EQ(caret(), right_end);
    box.key_down(Key::left);
    EXPECT_EQ(caret(), right_end - letter_width);

    box.key_down(Key::home);
    EXPECT_EQ(caret(), left_end);
    EXPECT_EQ(drawn_text().position.left, left_end);
}

}  // namespace
}  // namespace tests
