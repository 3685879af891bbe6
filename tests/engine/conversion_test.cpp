// Transformers, converters and respawners: objects that turn other objects into new ones.

#include "testgame.h"

#include "gemtrove/engine/behaviours.h"

#include <gtest/gtest.h>

#include <functional>

using namespace enginetest;
using engine::Motion;

namespace {

// A boulder two cells above a transformer; the cells below it are free unless a case fills one.
const std::vector<std::string> kDrop = {"#####", "# o #", "#   #", "# T #", "#   #", "#   #", "#####"};

struct TransformCase {
    const char* name;
    std::vector<std::string> cave;
    std::function<void(TestGame&)> setup;
    std::vector<std::string> after; // two steps: the boulder falls, then lands in the transformer
    bool on;
    std::vector<std::string> sounds;
};

class Transformer : public testing::TestWithParam<TransformCase> {};

TEST_P(Transformer, SwallowsWhatFallsIn) {
    const TransformCase& c = GetParam();
    TestGame game(c.cave);
    if (c.setup)
        c.setup(game);
    game.steps(2);
    EXPECT_EQ(game.cave(), rows(c.after));
    EXPECT_EQ(game.object('T').isOn, c.on);
    EXPECT_EQ(game.queuedSounds(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Transformers, Transformer, testing::Values(
    // Column 3 lies 8 columns left of the camera's centre: pan -40.
    TransformCase{"first_fall_switches_it_on_and_comes_out_converted", kDrop, {},
                  {"#####", "#   #", "#   #", "# T #", "#   #", "# * #", "#####"}, true,
                  {"swallow1@-40", "hum1@-40"}},
    TransformCase{"off_destroys", kDrop, [](TestGame& g) { g.object('T').activeOnFall = false; },
                  {"#####", "#   #", "#   #", "# T #", "#   #", "#   #", "#####"}, false, {}},
    TransformCase{"blocked_below_destroys", {"#####", "# o #", "#   #", "# T #", "# . #", "#   #", "#####"}, {},
                  {"#####", "#   #", "#   #", "# T #", "# . #", "#   #", "#####"}, true, {"hum1@-40"}},
    TransformCase{"expired_destroys", kDrop, [](TestGame& g) { g.object('T').expired = true; },
                  {"#####", "#   #", "#   #", "# T #", "#   #", "#   #", "#####"}, false, {}},
    TransformCase{"resting_objects_are_not_taken", {"#####", "#   #", "# o #", "# T #", "#   #", "#   #", "#####"}, {},
                  {"#####", "#   #", "# o #", "# T #", "#   #", "#   #", "#####"}, false, {}}),
    [](const testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST(Transformers, ExpireTransformDelayUnitsAfterSwitchingOn) {
    TestGame game(kDrop); // time 100, delay 20
    game.steps(2);
    ASSERT_TRUE(game.object('T').isOn);
    EXPECT_EQ(game.object('T').deadline, 80);
    game.cell(3, 4).aniFrame = 3;
    game.state().timeRemaining = 80;
    game.step();
    EXPECT_TRUE(game.object('T').isOn);
    game.state().timeRemaining = 79;
    game.step();
    EXPECT_FALSE(game.object('T').isOn);
    EXPECT_TRUE(game.object('T').expired);
    EXPECT_EQ(game.cell(3, 4).aniFrame, 1);

    // For good: a boulder falling in now vanishes.
    game.setCave(kDrop);
    game.object('T').expired = true;
    game.steps(2);
    EXPECT_EQ(game.cave(), rows({"#####", "#   #", "#   #", "# T #", "#   #", "#   #", "#####"}));
    EXPECT_FALSE(game.object('T').isOn);
}

TEST(Transformers, SwitchedOnByAPickupCollectedInTheSameStep) {
    for (bool onPickup : {true, false}) {
        TestGame game({"#######", "#PK T #", "#######"});
        game.object('T').activeOnFall = false;
        game.object('T').activeOnPickup = onPickup;
        game.object('K').activate = TestGame::number('T');
        game.step(right());
        EXPECT_TRUE(game.object('T').activated);
        EXPECT_EQ(game.object('T').isOn, onPickup);
        EXPECT_EQ(game.object('T').deadline, onPickup ? 80 : 0);
    }
}

TEST(Transformers, EnemiesComeOutWalkingLeft) {
    TestGame game({"#####", "# o #", "# T #", "#   #", "#####"});
    game.object('o').transform = TestGame::number('>');
    game.object('T').isOn = true;
    game.cell(3, 2).motion = Motion::getme;
    game.cell(3, 4).offsetX = 12;
    engine::transformerTurn(game.play().context(), 3, 3);
    EXPECT_EQ(game.cave(), rows({"#####", "#   #", "# T #", "# > #", "#####"}));
    EXPECT_EQ(game.cell(3, 4).motion, Motion::left);
    EXPECT_EQ(game.cell(3, 4).offsetX, 0);
    EXPECT_FALSE(game.cell(3, 4).arrived);
}

TEST(Converters, TurnEveryEnemyNextToThemIntoItsTransform) {
    TestGame game({"#####", "#.<.#", "#<u>#", "#.X.#", "#####"});
    game.object('X').transform = TestGame::number('o');
    game.object('<').movingType = "none"; // keep them in place
    game.object('>').movingType = "none";
    game.refresh();
    game.cell(2, 3).motion = Motion::up;
    game.step();
    EXPECT_EQ(game.cave(), rows({"#####", "#.*.#", "#*u*#", "#.o.#", "#####"}));
    // The cell keeps everything but the object and its picture (this one was treated before
    // the converter; the others rested as diamonds and boulders after it).
    EXPECT_EQ(game.cell(2, 3).motion, Motion::up);
    EXPECT_EQ(game.queuedSounds(), std::vector<std::string>{"convert1@0"});
}

TEST(Converters, CatchAnEnemyThatArrivedEarlierInTheStep) {
    // A "left" walker going left moves down first, next to the converter treated after it.
    TestGame game({"######", "#    #", "#  < #", "#   u#", "######"});
    game.step();
    EXPECT_EQ(game.cave(), rows({"######", "#    #", "#    #", "#  *u#", "######"}));
}

struct RespawnCase {
    const char* name;
    std::vector<std::string> cave; // the player collects the key on its right
    std::vector<std::string> afterFirstStep, afterSecondStep;
};

class Respawner : public testing::TestWithParam<RespawnCase> {};

TEST_P(Respawner, FiresOnceActivated) {
    const RespawnCase& c = GetParam();
    TestGame game(c.cave);
    game.object('R').spawn = static_cast<std::int8_t>(TestGame::number('w'));
    game.step(right());
    EXPECT_EQ(game.cave(), rows(c.afterFirstStep));
    game.step();
    EXPECT_EQ(game.cave(), rows(c.afterSecondStep));
}

// The collect sets the activation during the player's turn: a respawner scanned after the
// player's cell fires in the same step, one scanned before it in the next.
INSTANTIATE_TEST_SUITE_P(Respawners, Respawner, testing::Values(
    RespawnCase{"scanned_after_the_player_fires_in_the_same_step", {"######", "#PK  #", "#  R #", "######"},
                {"######", "# P  #", "#  w #", "######"}, {"######", "# P  #", "#  w #", "######"}},
    RespawnCase{"scanned_before_the_player_fires_a_step_later", {"######", "#  R #", "#PK  #", "######"},
                {"######", "#  R #", "# P  #", "######"}, {"######", "#  w #", "# P  #", "######"}},
    RespawnCase{"all_respawners_of_the_number_fire", {"######", "#R  R#", "#PK  #", "#R  R#", "######"},
                {"######", "#R  R#", "# P  #", "#w  w#", "######"}, {"######", "#w  w#", "# P  #", "#w  w#", "######"}}),
    [](const testing::TestParamInfo<RespawnCase>& info) { return std::string(info.param.name); });

TEST(Respawners, WaitUntilActivatedAndSpawnEnemiesWalkingLeft) {
    TestGame game({"#####", "##R##", "#####"});
    game.object('R').spawn = static_cast<std::int8_t>(TestGame::number('>'));
    game.steps(3);
    EXPECT_EQ(game.cave(), rows({"#####", "##R##", "#####"}));
    game.object('R').activated = true;
    game.step();
    EXPECT_EQ(game.cave(), rows({"#####", "##>##", "#####"}));
    EXPECT_EQ(game.cell(3, 2).motion, Motion::left);
    EXPECT_EQ(game.queuedSounds(), std::vector<std::string>{"respawn1@-40"});
}

} // namespace
