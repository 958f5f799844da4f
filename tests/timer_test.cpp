/*
 * Checks when a 200 ms timer ticks if its ticks are handled late, if it is switched while running,
 * and after a long stall.
 */
#include "toolkit/timer.hpp"

#include <gtest/gtest.h>

#include "tests/blank_window.hpp"
#include "tests/stage.hpp"

namespace tests {
namespace {

struct Timer : testing::Test, Stage {
    int ticks = 0;
    toolkit::Timer timer{application.show<BlankWindow>(), 200ms, [this] { ++ticks; }};
};

TEST_F(Timer, KeepsItsBeatThoughEveryTickIsHandledLate) {
    timer.turn_on();
    stall(30ms);
    for (int beat = 1; beat <= 50; ++beat) {
        stall(200ms);
        application.tick();
    }
    // Every tick was handled 30 ms late, the last at 10,030 ms, yet the next is still due at
    // 10,200 ms.
    EXPECT_EQ(ticks, 50);
    pass(170ms);
    EXPECT_EQ(ticks, 51);
}

TEST_F(Timer, TurningOnStartsAFullIntervalOnlyIfItWasOff) {
    timer.turn_on();
    pass(150ms);
    timer.turn_on();
    pass(50ms);
    EXPECT_EQ(ticks, 1);

    pass(150ms);
    // Restarting at 350 ms moves the next tick from 400 to 550 ms.
    timer.turn_off();
    timer.turn_on();
    pass(199ms);
    EXPECT_EQ(ticks, 1);
    pass(1ms);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timer, GivesOneTickAfterAStallAndThenAFullInterval) {
    timer.turn_on();
    for (const auto length : {390ms, 60'000ms}) {
        ticks = 0;
        stall(length);
        // After the 390 ms stall one tick makes up for the beat at 200 ms, and the next comes at
        // 590 ms, not 400 ms.
        pass(199ms);
        EXPECT_EQ(ticks, 1);
        pass(1ms);
        EXPECT_EQ(ticks, 2);
    }
}

}  // namespace
}  // namespace tests
