// Random play over shipped, damaged and random level files. For another run than the usual one:
//
//     build/sanitize/tests/tobrik_tests --gtest_filter='Abuse.*' --gtest_random_seed=1..99999

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <random>

#include "board/level_codes.hpp"
#include "tests/game.hpp"

namespace tests {
namespace {

class Monkey {
public:
    explicit Monkey(int seed) : random_(static_cast<unsigned>(seed)) {}

    /// Fills the current directory, with some levels beyond the end of the demo for F6 to find.
    void write_levels() {
        for (int level = 1; level <= 24; ++level) {
            const std::size_t fate = below(40);
            if (fate == 0) {
                std::filesystem::create_directory(Game::level_file_name(level));
            } else if (fate < 10) {
                Game::write_level(level, damaged(shipped_level()));
            } else if (fate < 25) {
                Game::write_level(level, random_level());
            } else if (fate < 39) {
                Game::write_level(level, shipped_level());
            }
        }
    }

    /// Causes one event.
    void act(Game& game) {
        // Now and then it keeps its hands off for a while, so that explosions play to their end.
        if (idle_ticks_ > 0) {
            --idle_ticks_;
        } else if (below(30) == 0) {
            idle_ticks_ = below(40);
        }

        const std::size_t roll = below(100);
        if ((roll < 55 || idle_ticks_ > 0) && game.application.next_tick()) {
            game.stall(one_of({200ms, 200ms, 250ms, 5000ms}));
            game.application.tick();
        } else if (roll < 80) {
            game.press(one_of({Key::left, Key::up, Key::right, Key::down}));
        } else if (roll < 96) {
            game.press(one_of({Key::enter, Key::enter, Key::enter, Key::enter, Key::f3, Key::f6,
                               Key::other, Key::backspace, Key::del, Key::home, Key::end}));
        } else if (roll < 98) {
            game.application.key_press(
                one_of({"a", " ", "ě", "€", "\x03", "a text too long to fit"}));
        } else if (!game.form.Text1.visible) {
            game.press(Key::f3);
        } else {  // often the last level, which is the way to the end-of-demo screen
            game.application.key_press(board::LevelCodes[std::min(below(30), std::size_t{20})]);
        }
    }

private:
    std::string shipped_level() {
        return read_file(SOURCE_DIR "/levels/" +
                         Game::level_file_name(static_cast<int>(below(20)) + 1));
    }

    std::string damaged(std::string text) {
        const std::size_t at = below(one_of({std::size_t{5}, text.size()}));
        switch (below(4)) {
            case 0: text.resize(at); break;
            case 1: text.erase(at, 1); break;
            case 2: text[at] = static_cast<char>(below(256)); break;
            default: text[at] = one_of({'0', '1', '5', '9', '-', ' ', '\n'}); break;
        }
        return text;
    }

    /// Crowded into a corner, so that things land on each other, on the ring and outside it, and
    /// so that a train which starts in that corner finds the gate by chance.
    std::string random_level() {
        const std::size_t count = below(one_of({3U, 10U}));
        std::string text = "00";
        text += std::to_string(count);
        text += one_of({"01", "01", "61", "61", "00", "62", "63", "99", "-1"});
        text += one_of({"01011", "01011", ""});
        for (std::size_t record = 0; record < count; ++record) {
            text += one_of({"-1", "00", "01", "01", "02", "02", "03"});
            text += one_of({"-1", "00", "01", "01", "02", "02", "03"});
            text += one_of({'0', '1', '2', '3', '4', '5'});
        }
        return text;
    }

    std::size_t below(std::size_t limit) { return random_() % limit; }

    template <typename Choice>
    Choice one_of(std::initializer_list<Choice> choices) {
        return choices.begin()[below(choices.size())];
    }

    std::mt19937 random_;
    std::size_t idle_ticks_ = 0;
};

TEST(Abuse, TheGameGoesOnOrStopsInGoodOrderAndItsCountersStayTrue) {
    const int seed = GTEST_FLAG_GET(random_seed);
    // Flushed now, because a sanitizer's report ends the run.
    std::cout << "seed " << seed << '\n' << std::flush;
    Monkey monkey(seed);

    for (int events = 0; events < 200'000;) {
        Game game;
        monkey.write_levels();
        const board::Form1& form = game.form;

        for (int turn = 0; turn < 2000 && game.error_log.empty(); ++turn) {
            monkey.act(game);
            ++events;
            ASSERT_TRUE(game.application.running());
            ASSERT_EQ(form.P.last_index(), form.WagonCount);
            ASSERT_EQ(form.V.last_index(), std::max(form.LastItem, 0));
            ASSERT_EQ(form.Z.last_index(), form.LastWall);
            ASSERT_FALSE(form.Label4.visible && game.application.next_tick());
        }
        if (game.error_log.empty()) {
            game.press(Key::enter);  // leaves the box, perhaps for one more faulty level
        }
        const bool failed = !game.error_log.empty();
        ASSERT_EQ(game.shows_text("Program ukončíte klávesou Enter."), failed);
        game.press(failed ? Key::enter : Key::f10);
        ASSERT_FALSE(game.application.running());
        ASSERT_EQ(game.application.exit_status(), failed ? 1 : 0);
    }
}

}  // namespace
}  // namespace tests
