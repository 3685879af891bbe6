// Finding the player: the last start object or player in row order gives the position.

#include "testgame.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace {

// One case: a cave drawn row by row, the 1-based column and row where findPlayer should leave the
// player, and whether the player should count as alive.
struct FindCase {
    const char* name;
    std::vector<std::string> cave;
    int x, y;
    bool alive;
};

class FindPlayer : public testing::TestWithParam<FindCase> {};

TEST_P(FindPlayer, LastInRowOrderWins) {
    const FindCase& c = GetParam();
    TestGame game(c.cave);
    // Presetting 9, 9 lets the case without a start or player show that the old position is kept.
    game.state().playerX = 9;
    game.state().playerY = 9;
    engine::findPlayer(game.level());
    EXPECT_EQ(game.state().playerX, c.x);
    EXPECT_EQ(game.state().playerY, c.y);
    EXPECT_EQ(game.state().playerAlive, c.alive);
}

// A start alone leaves playerAlive false, while any player makes it true. In on_the_border the
// start in row 3 beats the player in the top row because it comes later.
INSTANTIATE_TEST_SUITE_P(Cave, FindPlayer, testing::Values(
    FindCase{"player_in_a_later_row", {"#####", "#  S#", "#P  #", "#####"}, 2, 3, true},
    FindCase{"start_in_a_later_row", {"#####", "#P  #", "#  S#", "#####"}, 4, 3, true},
    FindCase{"start_later_in_the_same_row", {"#####", "#P S#", "#   #", "#####"}, 4, 2, true},
    FindCase{"player_later_in_the_same_row", {"#####", "#S P#", "#   #", "#####"}, 4, 2, true},
    FindCase{"only_a_start", {"#####", "#   #", "# S #", "#####"}, 3, 3, false},
    FindCase{"on_the_border", {"##P##", "#   #", "#S  #", "#####"}, 2, 3, true},
    FindCase{"neither_keeps_the_last_position", {"#####", "#   #", "#####"}, 9, 9, false}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

} // namespace
