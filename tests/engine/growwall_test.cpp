// Growing walls: their directions, never into anything but empty cells, once a step, and never
// into the cell the player has just left on their left or upper side.

#include "testgame.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace {

// One case of the GrowingWall suite. Each entry in `inputs` drives one step, so the number of
// inputs is the number of steps.
struct GrowCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<engine::InputState> inputs; // one step each
    std::vector<std::string> after;
};

class GrowingWall : public testing::TestWithParam<GrowCase> {};

// The whole cave is compared after all the steps, which also catches growth into cells the case
// does not mention.
TEST_P(GrowingWall, Grows) {
    const GrowCase& c = GetParam();
    TestGame game(c.before);
    for (const engine::InputState& input : c.inputs)
        game.step(input);
    EXPECT_EQ(game.cave(), rows(c.after));
}

// Value-initialised, so no direction and no fire are held and a player in the cave stands still.
const engine::InputState kStill{};

// In after_the_player_going_right_one_step_later, step one moves the player from column 5 to 6 and
// the wall grows only left, to column 3. Step two moves the player to column 7 and lets the wall
// fill columns 5 and 2, giving "gggg" in columns 2 to 5.
INSTANTIATE_TEST_SUITE_P(GrowingWalls, GrowingWall, testing::Values(
    GrowCase{"sideways_one_cell_a_step", {"#########", "#   g   #", "#########"}, {kStill},
             {"#########", "#  ggg  #", "#########"}},
    GrowCase{"sideways_two_steps", {"#########", "#   g   #", "#########"}, {kStill, kStill},
             {"#########", "# ggggg #", "#########"}},
    GrowCase{"sideways_not_into_earth_or_up", {"#####", "#   #", "#.g #", "#   #", "#####"}, {kStill},
             {"#####", "#   #", "#.gg#", "#   #", "#####"}},
    GrowCase{"up_and_down", {"#####", "#   #", "#   #", "# | #", "#   #", "#####"}, {kStill},
             {"#####", "#   #", "# | #", "# | #", "# | #", "#####"}},
    GrowCase{"all_four", {"#####", "#   #", "# + #", "#   #", "#####"}, {kStill},
             {"#####", "# + #", "#+++#", "# + #", "#####"}},
    GrowCase{"not_behind_the_player_going_left", {"########", "#  Pg  #", "########"}, {enginetest::left()},
             {"########", "# P gg #", "########"}},
    GrowCase{"not_behind_the_player_going_up", {"#####", "#   #", "# P #", "# | #", "#   #", "#####"}, {enginetest::up()},
             {"#####", "# P #", "#   #", "# | #", "# | #", "#####"}},
    GrowCase{"after_the_player_going_right_one_step_later", {"########", "#  gP  #", "########"},
             {enginetest::right(), enginetest::right()}, {"########", "#gggg P#", "########"}}),
    [](const testing::TestParamInfo<GrowCase>& info) { return std::string(info.param.name); });

// Only the two cells the wall grew into carry the grown mark. Both growths together queue a single
// sound with pan 0.
TEST(GrowingWalls, GrowthIsSeenAndHeardInTheNewCell) {
    TestGame game({"#####", "#   #", "# g #", "#####"});
    game.step();
    EXPECT_TRUE(game.cell(2, 3).grown);
    EXPECT_TRUE(game.cell(4, 3).grown);
    EXPECT_FALSE(game.cell(3, 3).grown);
    EXPECT_EQ(game.queuedSounds(), std::vector<std::string>{"wallgrow1@0"}); // two places: centred
}

} // namespace
