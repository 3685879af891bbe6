// Slime: loose objects seep through at random into an empty cell below and fall on.

#include "testgame.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace {

TEST(Slime, Permanibility0LetsEveryObjectThroughAtOnce) {
    TestGame game({"#####", "# o #", "# s #", "#   #", "#   #", "#####"});
    game.object('s').permanibility = 0;
    game.step();
    // It came out below the slime and fell on in the same step.
    EXPECT_EQ(game.cave(), rows({"#####", "#   #", "# s #", "#   #", "# o #", "#####"}));
    EXPECT_EQ(game.queuedSounds(), std::vector<std::string>{"seep1@-50"}); // panned by the column left of it
}

TEST(Slime, NothingPassesIntoAnOccupiedCell) {
    TestGame game({"#####", "# o #", "# s #", "# . #", "#####"});
    game.object('s').permanibility = 0;
    game.steps(5);
    EXPECT_EQ(game.cave(), rows({"#####", "# o #", "# s #", "# . #", "#####"}));
}

TEST(Slime, AnObjectArrivingOnTheSlimePassesAStepLater) {
    TestGame game({"#####", "# o #", "#   #", "# s #", "#   #", "#   #", "#####"});
    game.object('s').permanibility = 0;
    game.step();
    EXPECT_EQ(game.cave(), rows({"#####", "#   #", "# o #", "# s #", "#   #", "#   #", "#####"}));
    game.step();
    EXPECT_EQ(game.cave(), rows({"#####", "#   #", "#   #", "# s #", "#   #", "# o #", "#####"}));
}

TEST(Slime, Permanibility1PassesAfterTwentyStepsOnAverage) {
    TestGame game({"#####", "# o #", "# s #", "#   #", "#####"}, 1, 0, 77);
    constexpr int kTrials = 300;
    long total = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        game.setCave({"#####", "# o #", "# s #", "#   #", "#####"});
        int steps = 0;
        while (game.cell(3, 4).objectNumber == 0 && steps < 1000) {
            game.step();
            ++steps;
        }
        total += steps;
    }
    const double average = static_cast<double>(total) / kTrials;
    EXPECT_GT(average, 16.0);
    EXPECT_LT(average, 24.0);
}

TEST(Slime, OnlyLooseBlocksAndPickupsPass) {
    TestGame game({"#######", "#.wh* #", "#sssss#", "#     #", "#######"});
    game.object('s').permanibility = 0;
    game.step();
    // Earth, the fixed wall and the heavy box stay; the diamond passes.
    EXPECT_EQ(game.cave(), rows({"#######", "#.wh  #", "#sssss#", "#   * #", "#######"}));
}

} // namespace
