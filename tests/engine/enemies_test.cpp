// Enemies: wall-following paths in open space, corridors and boxes, not following another
// enemy, and the converter wait.

#include "testgame.h"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::Motion;

namespace {

// The cell of the one enemy of kind `legend` as "x,y".
std::string enemyAt(TestGame& game, char legend) {
    for (int y = 1; y <= game.level().height(); ++y)
        for (int x = 1; x <= game.level().width(); ++x)
            if (game.cell(x, y).objectNumber == TestGame::number(legend))
                return std::to_string(x) + "," + std::to_string(y);
    return "gone";
}

const std::vector<std::string> kOpen = {"#######", "#     #", "#     #", "#     #", "#     #", "#     #", "#######"};

struct PathCase {
    const char* name;
    std::vector<std::string> cave;
    char enemy;
    int x, y;            // where it starts
    Motion motion;       // its direction at the start
    std::vector<std::string> path; // its cell after each step
};

class EnemyPath : public testing::TestWithParam<PathCase> {};

TEST_P(EnemyPath, FollowsTheWall) {
    const PathCase& c = GetParam();
    TestGame game(c.cave);
    game.cell(c.x, c.y).objectNumber = TestGame::number(c.enemy);
    game.cell(c.x, c.y).motion = c.motion;
    std::vector<std::string> path;
    for (std::size_t i = 0; i < c.path.size(); ++i) {
        game.step();
        path.push_back(enemyAt(game, c.enemy));
    }
    EXPECT_EQ(path, c.path);
}

INSTANTIATE_TEST_SUITE_P(Enemies, EnemyPath, testing::Values(
    PathCase{"left_walker_circles_down_right_up_left", kOpen, '<', 4, 4, Motion::left,
             {"4,5", "5,5", "5,4", "4,4", "4,5"}},
    PathCase{"right_walker_circles_up_right_down_left", kOpen, '>', 4, 4, Motion::left,
             {"4,3", "5,3", "5,4", "4,4", "4,3"}},
    PathCase{"right_walker_from_the_map_starts_down", kOpen, '>', 4, 4, Motion::down,
             {"3,4", "3,3", "4,3", "4,4"}},
    PathCase{"left_walker_turns_round_at_corridor_ends", {"######", "#    #", "######"}, '<', 2, 2, Motion::left,
             {"2,2", "3,2", "4,2", "5,2", "5,2", "5,2", "4,2", "3,2"}},
    PathCase{"left_walker_follows_a_wall_round_a_corner", {"######", "#    #", "#### #", "#### #", "######"}, '<', 2, 2,
             Motion::right, {"3,2", "4,2", "5,2", "5,2", "5,3", "5,4", "5,4", "5,3"}},
    PathCase{"walker_does_not_enter_earth", {"#####", "#...#", "#. .#", "#...#", "#####"}, '<', 3, 3, Motion::left,
             {"3,3", "3,3", "3,3"}}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(Enemies, BoxedInTurnsEveryStepAndNeverMoves) {
    struct Case {
        char enemy;
        std::vector<Motion> turns;
    };
    // A "left" walker turning from "left" to "up" tries "up" at once; a "right" walker does so
    // turning from "left" to "down", "down" to "right" and "right" to "up".
    const Case cases[] = {
        {'<', {Motion::right, Motion::down, Motion::left, Motion::right}},
        {'>', {Motion::left, Motion::left, Motion::left}},
    };
    for (const Case& c : cases) {
        TestGame game({"#####", "#####", "## ##", "#####"});
        game.cell(3, 3).objectNumber = TestGame::number(c.enemy);
        game.cell(3, 3).motion = Motion::left;
        for (Motion expected : c.turns) {
            game.step();
            EXPECT_EQ(enemyAt(game, c.enemy), "3,3");
            EXPECT_EQ(game.cell(3, 3).motion, expected) << c.enemy;
            EXPECT_EQ(game.cell(3, 3).moveDir, engine::MoveDir::none);
        }
    }
}

TEST(Enemies, NeverFollowsAnotherIntoTheCellItJustLeft) {
    TestGame game({"#######", "# <<  #", "#######"});
    game.step();
    EXPECT_EQ(game.cave(), rows({"#######", "#< <  #", "#######"}));
    EXPECT_EQ(game.cell(4, 2).motion, Motion::right); // turned round instead
    EXPECT_EQ(game.cell(2, 2).moveDir, engine::MoveDir::left);
    EXPECT_TRUE(game.cell(3, 2).vacatedByEnemy);
}

TEST(Enemies, OtherMovingTypesStandStill) {
    TestGame game(kOpen);
    game.object('<').movingType = "up";
    game.refresh();
    game.cell(4, 4).objectNumber = TestGame::number('<');
    game.steps(3);
    EXPECT_EQ(enemyAt(game, '<'), "4,4");
}

TEST(Enemies, MovingUpBesideAConverterWaitsEveryOtherMove) {
    const std::vector<std::string> cave = {"#####", "#   #", "# >u#", "#   #", "#####"};
    {
        // The wait gives the converter, treated after the enemy, its turn: a diamond.
        TestGame game(cave);
        game.cell(3, 3).motion = Motion::up;
        game.step();
        EXPECT_EQ(game.cave(), rows({"#####", "#   #", "# *u#", "#   #", "#####"}));
        EXPECT_TRUE(game.state().converterWait);
    }
    {
        // The toggle already set: the enemy moves on and clears it.
        TestGame game(cave);
        game.cell(3, 3).motion = Motion::up;
        game.state().converterWait = true;
        game.step();
        EXPECT_EQ(game.cave(), rows({"#####", "# > #", "#  u#", "#   #", "#####"}));
        EXPECT_FALSE(game.state().converterWait);
    }
    {
        // Any move of an enemy going up clears it, converter or not.
        TestGame game({"#####", "#   #", "# > #", "#   #", "#####"});
        game.cell(3, 3).motion = Motion::up;
        game.state().converterWait = true;
        game.step();
        EXPECT_FALSE(game.state().converterWait);
        EXPECT_EQ(enemyAt(game, '>'), "4,3");
    }
}

} // namespace
