// Gravity: falling, rolling left before right, landing sounds, transformers below.

#include "testgame.h"

#include "gemtrove/engine/behaviours.h"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::Motion;
using engine::MoveDir;

namespace {

// One case of the Falling suite: the cave drawn as rows of characters, the number of simulation
// steps to run, and the whole cave expected afterwards. `name` becomes the suffix of the test's
// name.
struct FallCase {
    const char* name;
    std::vector<std::string> before;
    int steps;
    std::vector<std::string> after;
};

class Falling : public testing::TestWithParam<FallCase> {};

// Compares every row of the cave, so a cell changing anywhere else also fails the case.
TEST_P(Falling, CaveAfterSteps) {
    const FallCase& c = GetParam();
    TestGame game(c.before);
    game.steps(c.steps);
    EXPECT_EQ(game.cave(), rows(c.after));
}

// In column_opens_from_the_bottom the diamond drops into the gap, but the boulder above stays
// where it is for that step. In rolls_off_a_diamond_and_falls_on, step one rolls the boulder left
// beside the diamond and step two drops it one row. In border_objects_never_fall, boulders in the
// outer ring stay put although the cells below them are empty.
INSTANTIATE_TEST_SUITE_P(Gravity, Falling, testing::Values(
    FallCase{"one_cell_per_step", {"#####", "# o #", "#   #", "#   #", "#####"}, 1,
             {"#####", "#   #", "# o #", "#   #", "#####"}},
    FallCase{"comes_to_rest", {"#####", "# o #", "#   #", "#   #", "#####"}, 3,
             {"#####", "#   #", "#   #", "# o #", "#####"}},
    FallCase{"column_opens_from_the_bottom", {"#####", "#.o.#", "#.*.#", "#. .#", "#####"}, 1,
             {"#####", "#.o.#", "#. .#", "#.*.#", "#####"}},
    FallCase{"rolls_left_before_right", {"#####", "# o #", "# o #", "#####"}, 1,
             {"#####", "#o  #", "# o #", "#####"}},
    FallCase{"rolls_right_when_left_is_taken", {"#####", "#.o #", "# o #", "#####"}, 1,
             {"#####", "#. o#", "# o #", "#####"}},
    FallCase{"rolls_off_a_diamond_and_falls_on", {"######", "# o  #", "# *  #", "#.#  #", "######"}, 2,
             {"######", "#    #", "#o*  #", "#.#  #", "######"}},
    FallCase{"no_roll_when_diagonal_below_is_taken", {"#####", "# o #", ".#o.#", "#####"}, 2,
             {"#####", "# o #", ".#o.#", "#####"}},
    FallCase{"no_roll_off_a_non_round_object", {"#####", "# o #", "# # #", "#   #", "#####"}, 2,
             {"#####", "# o #", "# # #", "#   #", "#####"}},
    FallCase{"round_wall_lets_objects_roll", {"#####", "# o #", "# w #", "#   #", "#####"}, 1,
             {"#####", "#o  #", "# w #", "#   #", "#####"}},
    FallCase{"border_objects_never_fall", {"#o###", "o   #", "#   #", "#####"}, 3,
             {"#o###", "o   #", "#   #", "#####"}},
    FallCase{"walls_and_earth_stay", {"#####", "# w #", "# . #", "#   #", "#####"}, 2,
             {"#####", "# w #", "# . #", "#   #", "#####"}}),
    [](const testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

// Cells are addressed as cell(column, row), counted from 1 at the top left, so the upper boulder
// starts at (3, 2) and the lower one at (3, 3).
TEST(Gravity, FallAndRollMarks) {
    TestGame game({"######", "# o  #", "# o  #", "#    #", "######"});
    game.step(); // the upper boulder rolls left, the lower one falls
    EXPECT_EQ(game.cell(2, 2).moveDir, MoveDir::sideleft);
    EXPECT_TRUE(game.cell(2, 2).rolledLeft);
    EXPECT_EQ(game.cell(2, 2).motion, Motion::falling);
    EXPECT_EQ(game.cell(3, 4).moveDir, MoveDir::down);
    game.step(); // a fall after a roll is drawn diagonally and ends the roll mark
    EXPECT_EQ(game.cell(2, 3).moveDir, MoveDir::downleft);
    EXPECT_FALSE(game.cell(2, 3).rolledLeft);
    // One step brings the boulder down to row 4 on the floor, and the next finds it resting, which
    // clears both its motion and its direction.
    game.steps(2);
    EXPECT_EQ(game.cell(2, 4).motion, Motion::none);
    EXPECT_EQ(game.cell(2, 4).moveDir, MoveDir::none);
}

// Calls gravityTurn for the upper boulder alone, outside a full step. With only the left cell
// marked as left by an enemy, it rolls right. With both sides marked, it does not roll at all.
TEST(Gravity, NoRollIntoACellAnEnemyLeft) {
    TestGame game({"#####", "# o #", "# o #", "#####"});
    game.cell(2, 2).vacatedByEnemy = true;
    engine::gravityTurn(game.play().context(), 3, 2);
    EXPECT_EQ(game.cave(), rows({"#####", "#  o#", "# o #", "#####"}));
    game.cell(4, 2).vacatedByEnemy = true;
    game.setCave({"#####", "# o #", "# o #", "#####"});
    game.cell(2, 2).vacatedByEnemy = true;
    game.cell(4, 2).vacatedByEnemy = true;
    engine::gravityTurn(game.play().context(), 3, 2);
    EXPECT_EQ(game.cave(), rows({"#####", "# o #", "# o #", "#####"}));
}

// Queued sounds read as name, variant digit, '@' and pan. The first step only moves the objects
// down a row. In the second step all six land at the same moment, and the queue gets one entry per
// kind, rock before ding: one entry for the five boulders across columns 2 to 6, and one for the
// lone diamond in column 7.
TEST(Gravity, LandingIsHeardOncePerObjectKind) {
    // Five boulders and a diamond land in the same step.
    TestGame game({"#########", "#ooooo* #", "#       #", "#########"}, 1, 0, 3);
    game.step();
    EXPECT_TRUE(game.queuedSounds().empty()); // falling is silent
    game.step();
    const auto sounds = game.queuedSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].substr(0, 4), "rock");
    EXPECT_EQ(sounds[0].back(), '0'); // heard from several columns: centred
    EXPECT_EQ(sounds[1].substr(0, 4), "ding");
    EXPECT_NE(sounds[1], "ding1@0"); // one landing alone keeps its column's pan
}

TEST(Gravity, SingleLandingPannedByColumn) {
    // The camera is at column 1, so column 3 lies 8 columns left of its centre: pan -40.
    TestGame game({"#####", "# o #", "#   #", "#####"}, 1, 0, 5);
    // The first step moves the boulder down to row 3, and the second finds it landed on the floor.
    game.steps(2);
    ASSERT_EQ(game.queuedSounds().size(), 1u);
    // Only the part from '@' on is compared, so the check holds whichever variant of the sound was
    // picked.
    EXPECT_EQ(game.queuedSounds()[0].substr(game.queuedSounds()[0].find('@')), "@-40");
}

// The queue is emptied after the landing. Three more steps with the boulder lying still add
// nothing, so a landing is heard only in the step where the fall ends.
TEST(Gravity, RestingObjectMakesNoSound) {
    TestGame game({"#####", "# o #", "#   #", "#####"});
    game.steps(2);
    game.play().soundQueue().clear();
    game.steps(3);
    EXPECT_TRUE(game.queuedSounds().empty());
}

TEST(Gravity, FallingOntoATransformerIsTakenSilently) {
    // The gravity turn alone: the transformer's own turn, later in the step, swallows it.
    TestGame game({"#####", "#   #", "# o #", "# T #", "#   #", "#####"});
    // Motion is set to falling by hand so that gravityTurn treats the boulder as landing on the
    // transformer at (3, 4).
    game.cell(3, 3).motion = Motion::falling;
    engine::gravityTurn(game.play().context(), 3, 3);
    EXPECT_EQ(game.cell(3, 3).motion, Motion::getme);
    EXPECT_TRUE(game.queuedSounds().empty());
    // A resting object put on a transformer is not taken.
    game.setCave({"#####", "#   #", "# o #", "# T #", "#   #", "#####"});
    // After setCave the boulder has no falling motion, so a full step leaves it resting on the
    // transformer.
    game.step();
    EXPECT_EQ(game.cell(3, 3).motion, Motion::none);
}

// 'B' lands on the earth row in the second step. The test requires that no landing sound is queued
// for it.
TEST(Gravity, ObjectThatExplodesOnLandingIsNotHeard) {
    TestGame game({"#####", "# B #", "#   #", "#...#", "#####"});
    game.steps(2);
    EXPECT_TRUE(game.queuedSounds().empty());
}

} // namespace
