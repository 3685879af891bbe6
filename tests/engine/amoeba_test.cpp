// Amoeba: growth by its ratio, into empty cells and earth only; conversion when enclosed and
// when overdue, all cells of one amoeba in the same step; one "existing" sound per step.

#include "testgame.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace enginetest;
using engine::Motion;

namespace {

int count(const std::string& cave, char legend) { return static_cast<int>(std::ranges::count(cave, legend)); }

TEST(Amoeba, Ratio4GrowsFromEveryCellEachStep) {
    for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
        TestGame game({"#######", "#     #", "#     #", "#  a  #", "#     #", "#     #", "#######"}, 1, 0, seed);
        game.step();
        EXPECT_EQ(count(game.cave(), 'a'), 2) << seed;
        int grown = 0;
        for (auto [x, y] : {std::pair{3, 4}, {5, 4}, {4, 3}, {4, 5}})
            grown += game.cell(x, y).objectNumber == TestGame::number('a') && game.cell(x, y).grown;
        EXPECT_EQ(grown, 1) << seed;
    }
}

TEST(Amoeba, Ratio2GrowsOnlyLeftAndRight) {
    TestGame game({"#########", "#       #", "#   a   #", "#       #", "#########"}, 1, 0, 9);
    game.object('a').growingRatio = 2;
    game.steps(4);
    const std::string cave = game.cave();
    EXPECT_GT(count(cave, 'a'), 1);
    EXPECT_EQ(rows({"#########", "#       #"}), cave.substr(0, 19)) << cave;
    EXPECT_EQ(cave.substr(cave.size() - 19), rows({"#       #", "#########"})) << cave;
}

TEST(Amoeba, GrowsIntoEarthAndEnclosedTurnsIntoItsClosedSpawn) {
    // Ratio 1 always draws 0: grow left.
    TestGame game({"########", "########", "#....a*#", "########"});
    game.object('a').growingRatio = 1;
    const std::vector<std::string> expected = {
        "#...aa*#", "#..aaa*#", "#.aaaa*#", "#aaaaa*#",
        "#aaaaa*#", // no cell had room in this step
        "#******#", // so every cell turns into a diamond in the next
    };
    for (const std::string& row : expected) {
        game.step();
        EXPECT_EQ(game.cave(), rows({"########", "########", row, "########"}));
    }
    EXPECT_EQ(game.object('a').deadline, -1);
    EXPECT_FALSE(game.object('a').timerStarted);
}

TEST(Amoeba, NeverGrowsIntoOtherObjects) {
    TestGame game({"#####", "#####", "#*a*#", "#####"}, 1, 0, 3);
    game.step();
    EXPECT_EQ(game.cave(), rows({"#####", "#####", "#*a*#", "#####"}));
    game.step();
    EXPECT_EQ(game.cave(), rows({"#####", "#####", "#***#", "#####"}));
}

TEST(Amoeba, EnclosedAmoebaConvertsOneStepAfterItFilledItsBox) {
    // Random growth (ratio 4, a fixed seed) fills a box of steel; both parts of the amoeba,
    // though apart, convert in the same step, two steps after the last cell was filled.
    TestGame game({"#########", "#a  #  a#", "#   #   #", "#########"}, 1, 0, 21);
    int filledAt = -1, convertedAt = -1;
    for (int step = 1; step <= 60 && convertedAt < 0; ++step) {
        game.step();
        const std::string cave = game.cave();
        if (filledAt < 0 && count(cave, ' ') == 0)
            filledAt = step;
        if (count(cave, 'a') == 0) {
            convertedAt = step;
            EXPECT_EQ(count(cave, '*'), 12);
        } else {
            EXPECT_EQ(count(cave, '*'), 0);
        }
    }
    ASSERT_GT(filledAt, 0);
    EXPECT_EQ(convertedAt, filledAt + 2);
}

TEST(Amoeba, OverdueAmoebaTurnsIntoItsOpenedSpawn) {
    // Full number 5: first met at time 100, it is overdue once the time is below 95.
    TestGame game({"#########", "#a     a#", "#       #", "#########"}, 1, 0, 5);
    game.object('a').growingRatio = 1000; // hardly grows
    game.step();
    EXPECT_EQ(game.object('a').deadline, 95);
    game.state().timeRemaining = 95;
    game.step();
    EXPECT_EQ(count(game.cave(), 'o'), 0);
    game.state().timeRemaining = 94;
    game.play().soundQueue().clear();
    game.step();
    // Both cells turned into boulders, which fall at once (gravity follows in the cell's turn).
    EXPECT_EQ(game.cave(), rows({"#########", "#       #", "#o     o#", "#########"}));
    EXPECT_EQ(game.queuedSounds(), std::vector<std::string>{"opened1@0"}); // from two places: centred

    // An amoeba of that number showing up later starts a fresh timer.
    game.cell(4, 3).objectNumber = TestGame::number('a');
    game.object('a').canGrow = true;
    game.step();
    EXPECT_EQ(game.object('a').deadline, 89);
    EXPECT_EQ(game.cell(4, 3).objectNumber, TestGame::number('a'));
}

TEST(Amoeba, ConvertedEnemiesWalkLeft) {
    TestGame game({"#####", "#####", "##a##", "#####"});
    game.object('a').closedSpawn = TestGame::number('>');
    game.steps(2);
    EXPECT_EQ(game.cell(3, 3).objectNumber, TestGame::number('>'));
    EXPECT_EQ(game.cell(3, 3).motion, Motion::left);
}

TEST(Amoeba, OneExistingSoundPerAmoebaAndStep) {
    TestGame game({"#########", "#a     a#", "#       #", "#########"}, 1, 0, 5);
    game.object('a').growingRatio = 1000;
    game.step();
    // Queued once, by the first cell (column 2, 9 left of the camera's centre): not centred.
    const auto sounds = game.queuedSounds();
    EXPECT_EQ(std::ranges::count(sounds, std::string("blob1@-50")), 1);
}

} // namespace
