// The contact scan: which enemies, allies and players explode because of what touches them.

#include "testgame.h"

#include "gemtrove/engine/behaviours.h"

#include <gtest/gtest.h>

#include <functional>

using namespace enginetest;
using engine::Motion;

namespace {

// One case: a cave, an optional change to objects or cells made before the scan, and the cell
// whose explosion order is checked.
struct ContactCase {
    const char* name;
    std::vector<std::string> cave;
    std::function<void(TestGame&)> setup;
    int x, y;          // the cell looked at
    bool explodes;     // an explosion is ordered for it
};

class Contact : public testing::TestWithParam<ContactCase> {};

TEST_P(Contact, OrdersTheExplosion) {
    const ContactCase& c = GetParam();
    TestGame game(c.cave);
    if (c.setup)
        c.setup(game);
    game.refresh();
    // The scan is called once, directly rather than through a step, so nothing moves and only the
    // explosion orders are checked.
    engine::contactScan(game.play().context());
    EXPECT_EQ(game.level().explosions.at(c.x, c.y).pending, c.explodes);
}

// Marks a cell as falling. Only a falling boulder kills what lies directly below it.
void falling(TestGame& g, int x, int y) { g.cell(x, y).motion = Motion::falling; }

// Enemies explode when they touch the player or something explosive side by side, or when a
// falling boulder is directly above. Deadly neighbours, resting boulders, falling diamonds, a
// falling boulder beside them and a player two cells away leave them alone. The player dies under
// a falling boulder, beside something deadly but not diagonal to it, and on a kill request only
// while alive. Allies die as the player does, but touching the player is harmless.
INSTANTIATE_TEST_SUITE_P(ContactScan, Contact, testing::Values(
    // Enemies
    ContactCase{"enemy_beside_the_player", {"#####", "#X P#", "#  P#", "#####"}, {}, 2, 2, false},
    ContactCase{"enemy_touching_the_player", {"#####", "# XP#", "#   #", "#####"}, {}, 3, 2, true},
    ContactCase{"enemy_below_the_player", {"#####", "# P #", "# X #", "#####"}, {}, 3, 3, true},
    ContactCase{"enemy_next_to_something_explosive", {"#####", "# Xh#", "#   #", "#####"},
                [](TestGame& g) { g.object('h').explosive = true; }, 3, 2, true},
    ContactCase{"enemy_not_killed_by_deadly_neighbours", {"#####", "# Xh#", "#   #", "#####"},
                [](TestGame& g) { g.object('h').deathOnContact = true; }, 3, 2, false},
    ContactCase{"enemy_under_a_falling_boulder", {"#####", "# o #", "# X #", "#####"},
                [](TestGame& g) { falling(g, 3, 2); }, 3, 3, true},
    ContactCase{"enemy_under_a_resting_boulder", {"#####", "# o #", "# X #", "#####"}, {}, 3, 3, false},
    ContactCase{"enemy_under_a_falling_harmless_object", {"#####", "# * #", "# X #", "#####"},
                [](TestGame& g) { falling(g, 3, 2); }, 3, 3, false},
    ContactCase{"enemy_beside_a_falling_boulder", {"#####", "# oX#", "#   #", "#####"},
                [](TestGame& g) { falling(g, 3, 2); }, 4, 2, false},
    ContactCase{"still_enemy_explodes_too", {"#####", "# <P#", "#   #", "#####"},
                [](TestGame& g) { g.object('<').movingType = "none"; }, 3, 2, true},
    // The player
    ContactCase{"player_under_a_falling_boulder", {"#####", "# o #", "# P #", "#####"},
                [](TestGame& g) { falling(g, 3, 2); }, 3, 3, true},
    ContactCase{"player_under_a_resting_boulder", {"#####", "# o #", "# P #", "#####"}, {}, 3, 3, false},
    ContactCase{"player_next_to_something_deadly", {"#####", "#hP #", "#   #", "#####"},
                [](TestGame& g) { g.object('h').deathOnContact = true; }, 3, 2, true},
    ContactCase{"player_diagonal_to_something_deadly", {"#####", "#h  #", "# P #", "#####"},
                [](TestGame& g) { g.object('h').deathOnContact = true; }, 3, 3, false},
    ContactCase{"player_next_to_something_explosive", {"#####", "#hP #", "#   #", "#####"},
                [](TestGame& g) { g.object('h').explosive = true; }, 3, 2, false},
    ContactCase{"player_with_a_kill_request", {"#####", "# P #", "#   #", "#####"},
                [](TestGame& g) { g.state().killRequest = true; }, 3, 2, true},
    ContactCase{"kill_request_needs_the_player_alive", {"#####", "# P #", "#   #", "#####"},
                [](TestGame& g) { g.state().killRequest = true; g.state().playerAlive = false; }, 3, 2, false},
    // Allies
    ContactCase{"ally_under_a_falling_boulder", {"#####", "# o #", "# y #", "#####"},
                [](TestGame& g) { falling(g, 3, 2); }, 3, 3, true},
    ContactCase{"ally_next_to_something_deadly", {"#####", "# yh#", "#   #", "#####"},
                [](TestGame& g) { g.object('h').deathOnContact = true; }, 3, 2, true},
    ContactCase{"ally_next_to_the_player", {"#####", "# yP#", "#   #", "#####"}, {}, 3, 2, false}),
    [](const testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

TEST(ContactScan, BorderCellsAreNotScanned) {
    // The enemy sits in the leftmost, border column with the player right next to it. Although
    // they touch, the border cell gets no explosion order.
    TestGame game({"#####", "X P #", "#   #", "#####"});
    game.cell(1, 2).objectNumber = TestGame::number('X');
    game.cell(2, 2).objectNumber = TestGame::number('P');
    engine::contactScan(game.play().context());
    EXPECT_FALSE(game.level().explosions.at(1, 2).pending);
}

TEST(ContactScan, ABoulderFallingOntoAnEnemyKillsItAtTheNextStep) {
    TestGame game({"#######", "#  o  #", "#     #", "#  X  #", "#.....#", "#######"});
    game.step(); // the boulder falls into the cell above the enemy
    EXPECT_FALSE(game.level().explosions.at(4, 4).pending);
    // In this second step the boulder, now directly above the enemy and falling, makes the scan
    // order the explosion.
    game.step();
    EXPECT_TRUE(game.level().explosions.at(4, 4).pending);
    // Forty ticks give the explosion time to run its course before the cave is compared.
    game.ticks(40);
    // The enemy's explosion (radius 2, spawn 0) leaves the boulder, which is not destroyable,
    // and clears the earth below; the boulder falls on into the hole.
    EXPECT_EQ(game.cave(), rows({"#######", "#     #", "#     #", "#     #", "#. o .#", "#######"}));
}

} // namespace
