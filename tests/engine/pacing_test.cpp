// Pacing: step length, quarter points, time units, the prestart wait, finetuning above 3, and
// the frame-rate adaptation.

#include "testgame.h"

#include "gemtrove/engine/framerate.h"
#include "gemtrove/engine/pacing.h"

#include <gtest/gtest.h>

#include <array>

using namespace enginetest;
using engine::GameState;

namespace {

const std::vector<std::string> kSmallCave = {"#####", "#P  #", "#   #", "#####"};

// speed and finetuning go in. The other fields are what must come out: ticks per step, the phases
// of the four quarter points, ticks between time-unit decrements, and ticks spent in prestart.
struct PaceCase {
    int speed, finetuning;
    int stepLength;
    std::array<int, 4> quarters;
    int timeUnitTicks;
    int prestartTicks;
};

class Pacing : public testing::TestWithParam<PaceCase> {};

// Across the table, step length is 4 × speed + finetuning, a time unit is 10 × step length − 1
// ticks, and prestart lasts 40 × step length + 1 ticks. For speed 2 and finetuning 2 that gives
// 10, 99 and 401.
TEST_P(Pacing, StepQuartersTimeAndPrestart) {
    const PaceCase& c = GetParam();
    TestGame game(kSmallCave, c.speed, c.finetuning);
    EXPECT_EQ(game.level().stepLength(), c.stepLength);

    // The phase runs 0 .. step length - 1; the quarter points fall where the table says.
    std::vector<int> quarters;
    // Two whole steps are run so the phase is also checked to wrap back to 0 after step length −
    // 1. Quarter points are collected only during the first step.
    for (int tick = 0; tick < 2 * c.stepLength; ++tick) {
        const int phase = game.state().phase;
        if (tick < c.stepLength) {
            ASSERT_EQ(phase, tick);
            if (engine::quarterAt(game.state(), phase) >= 0)
                quarters.push_back(phase);
        } else {
            ASSERT_EQ(phase, tick - c.stepLength);
        }
        game.tick();
    }
    EXPECT_EQ(quarters, std::vector<int>(c.quarters.begin(), c.quarters.end()));

    // Time units, counted in "death" where time runs without a player.
    TestGame timed({"#####", "#   #", "#####"}, c.speed, c.finetuning);
    timed.state().gameState = GameState::death;
    std::vector<int> decrements;
    // Records the tick numbers at which timeRemaining drops, and stops after two drops or 2000
    // ticks. Expecting the unit and twice the unit shows the first time unit is as long as the
    // ones after it (for speed 1, ticks 39 and 78).
    for (int tick = 1; decrements.size() < 2 && tick < 2000; ++tick) {
        const int before = timed.state().timeRemaining;
        timed.tick();
        if (timed.state().timeRemaining != before)
            decrements.push_back(tick);
    }
    EXPECT_EQ(decrements, (std::vector<int>{c.timeUnitTicks, 2 * c.timeUnitTicks}));

    // The prestart wait.
    TestGame waiting({"#####", "#S  #", "#####"}, c.speed, c.finetuning);
    waiting.state().gameState = GameState::prestart;
    int ticks = 0;
    // Counts ticks until the state leaves prestart, giving up at 5000. The state it must reach is
    // bald.
    while (waiting.state().gameState == GameState::prestart && ticks < 5000) {
        waiting.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, c.prestartTicks);
    EXPECT_EQ(waiting.state().gameState, GameState::bald);
}

INSTANTIATE_TEST_SUITE_P(Engine, Pacing, testing::Values(
    PaceCase{1, 0, 4, {0, 1, 2, 3}, 39, 161},
    PaceCase{1, 3, 7, {0, 2, 4, 6}, 69, 281},
    PaceCase{2, 2, 10, {0, 3, 5, 8}, 99, 401},
    PaceCase{3, 1, 13, {0, 3, 6, 10}, 129, 521},
    PaceCase{5, 3, 23, {0, 6, 12, 18}, 229, 921},
    PaceCase{2, 5, 8, {0, 2, 4, 6}, 79, 321})); // finetuning above 3 plays as 0

// The first tick is at phase 0 and already moves the boulder down a row. The next eight ticks
// (phases 1 to 8) leave it there, and the tenth, back at phase 0, moves it again.
TEST(Pacing, SimulationStepRunsAtPhaseZeroOnly) {
    TestGame game({"#####", "# o #", "#   #", "#   #", "#   #", "#####"}, 2, 1); // 9 ticks a step
    game.ticks(1);
    EXPECT_EQ(game.cell(3, 3).objectNumber, TestGame::number('o'));
    game.ticks(8);
    EXPECT_EQ(game.cell(3, 3).objectNumber, TestGame::number('o'));
    game.ticks(1);
    EXPECT_EQ(game.cell(3, 4).objectNumber, TestGame::number('o'));
}

// Each measurement feeds 321 calls with the same rate. A rate of 91 skips no frames, 62 skips one
// after both measurements, and 55 skips one after the first measurement and two after the second.
TEST(FrameRate, SlowMachinesSkipFrames) {
    struct Case {
        int rate;
        int skipAfterFirst, skipAfterSecond;
    };
    for (const Case c : {Case{91, 0, 0}, Case{62, 1, 1}, Case{55, 1, 2}}) {
        engine::PlayState s;
        for (int i = 0; i < 321; ++i)
            engine::adaptFrameRate(s, c.rate);
        EXPECT_TRUE(s.firstRateDone);
        EXPECT_EQ(s.frameSkip, c.skipAfterFirst) << c.rate;
        for (int i = 0; i < 321; ++i)
            engine::adaptFrameRate(s, c.rate);
        EXPECT_FALSE(s.secondRateRunning);
        EXPECT_EQ(s.frameSkip, c.skipAfterSecond) << c.rate;
    }
}

TEST(FrameRate, SkippedFramesAreNotDrawn) {
    TestGame game(kSmallCave);
    // With frameSkip 2, one tick in three is drawn: 9 ticks give 3 frames.
    game.state().frameSkip = 2;
    game.ticks(9);
    EXPECT_EQ(game.host().frames, 3);
}

} // namespace
