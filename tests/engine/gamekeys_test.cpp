// The game keys: pause with one tick drawn, one step while paused, stop, Escape twice within a
// time unit, and the cheat words typed key by key.

#include "testgame.h"

#include "gemtrove/engine/gamekeys.h"

#include <gtest/gtest.h>

#include <functional>

using namespace enginetest;
using engine::GameKeys;
using engine::GameState;
using engine::TickOutcome;

namespace {

void type(GameKeys& keys, std::string_view letters) {
    for (char c : letters)
        keys.keyPress(c);
}

TEST(GameKeys, PauseDrawsOneTickAndTheSameKeyResumes) {
    TestGame game({"#####", "# o #", "#   #", "#   #", "#####"});
    GameKeys keys(game.play(), &game.host());
    const int timeTicks = game.state().timeTickCounter;

    keys.keyPress('P');
    EXPECT_TRUE(game.state().paused);
    EXPECT_EQ(game.host().timerStops, 1);
    EXPECT_EQ(game.host().frames, 1);
    EXPECT_EQ(game.state().timeTickCounter, timeTicks - 1); // exactly one tick ran

    keys.keyPress('p');
    EXPECT_FALSE(game.state().paused);
    EXPECT_EQ(game.host().timerStarts, 1);
    EXPECT_EQ(game.host().frames, 1);
    EXPECT_EQ(game.state().timeTickCounter, timeTicks - 1);
}

TEST(GameKeys, PauseDrawsItsFrameAlsoWhenFramesAreSkipped) {
    // A slow display skips every second frame; the pause's tick falls on a skipped one.
    TestGame game({"#####", "# o #", "#   #", "#   #", "#####"});
    game.state().frameSkip = 1;
    game.state().skipCounter = 1;
    GameKeys keys(game.play(), &game.host());
    keys.keyPress('p');
    EXPECT_EQ(game.host().frames, 1);
}

TEST(GameKeys, FrameAdvanceRunsOneStepWhilePaused) {
    // Speed 2, finetuning 1: a step is 9 ticks.
    TestGame game({"#####", "# o #", "#   #", "#   #", "#   #", "#####"}, 2, 1);
    GameKeys keys(game.play(), &game.host());
    keys.keyPress('f'); // not paused: nothing
    EXPECT_EQ(game.cave(), rows({"#####", "# o #", "#   #", "#   #", "#   #", "#####"}));

    keys.keyPress('p'); // its tick is at phase 0: a step
    EXPECT_EQ(game.cell(3, 3).objectNumber, TestGame::number('o'));
    const int timeTicks = game.state().timeTickCounter;
    const int phase = game.state().phase;
    keys.keyPress('f');
    EXPECT_EQ(game.cell(3, 4).objectNumber, TestGame::number('o'));
    EXPECT_EQ(game.state().timeTickCounter, timeTicks - 9);
    EXPECT_EQ(game.state().phase, phase);
    keys.keyPress('F');
    EXPECT_EQ(game.cell(3, 5).objectNumber, TestGame::number('o'));
    EXPECT_TRUE(game.state().paused);
    EXPECT_EQ(game.host().timerStarts, 0);
}

TEST(GameKeys, StopEndsTheGameOnlyWhileRunning) {
    TestGame game({"#####", "# P #", "#####"});
    GameKeys keys(game.play(), &game.host());
    keys.keyPress('p');
    EXPECT_EQ(keys.keyPress('s'), TickOutcome::running); // paused: just a typed letter
    EXPECT_EQ(game.host().endings, 0);
    keys.keyPress('p');
    game.recorder().calls.clear();
    EXPECT_EQ(keys.keyPress('S'), TickOutcome::stopped);
    EXPECT_EQ(game.recorder().calls, (std::vector<std::string>{"stop", "musicfree"}));
    EXPECT_EQ(game.host().endings, 1);
}

TEST(GameKeys, EscapeTwiceWithinOneTimeUnitGivesUpTheLife) {
    TestGame game({"#####", "# P #", "#   #", "#####"});
    GameKeys keys(game.play(), &game.host());
    keys.keyPress(engine::kEscapeKey);
    EXPECT_TRUE(game.state().escapeArmed);
    EXPECT_FALSE(game.state().killRequest);

    // A time unit (speed 1: 39 ticks) passes between the presses: no kill.
    game.ticks(40);
    EXPECT_FALSE(game.state().escapeArmed);
    keys.keyPress(engine::kEscapeKey);
    EXPECT_FALSE(game.state().killRequest);
    keys.keyPress(engine::kEscapeKey);
    EXPECT_TRUE(game.state().killRequest);

    game.ticks(4); // the player explodes at the next step
    EXPECT_TRUE(game.level().explosions.at(3, 2).exploding);
}

TEST(GameKeys, EscapeTwiceAsAPersonTypesItGivesUpTheLifeWhereverTheTimeUnitStands) {
    // Speed 1: a time unit is 40 ticks of 11 ms. The second press comes 80 to 250 ms after the
    // first (7 to 23 ticks), the first at every tick of a time unit.
    for (int offset = 0; offset < 40; ++offset) {
        for (int gap : {7, 15, 23}) {
            TestGame game({"#####", "# P #", "#   #", "#####"});
            GameKeys keys(game.play(), &game.host());
            game.ticks(offset);
            keys.keyPress(engine::kEscapeKey);
            game.ticks(gap);
            keys.keyPress(engine::kEscapeKey);
            EXPECT_TRUE(game.state().killRequest) << "first press at tick " << offset << ", second " << gap
                                                  << " ticks later";
        }
    }
}

// A cave of earth with the player in the middle (7, 5); the camera at column 1, row 1.
const std::vector<std::string> kEarth = {
    "#############", "#...........#", "#...........#", "#...........#", "#.....P.....#",
    "#...........#", "#...........#", "#...........#", "#...........#", "#############"};

struct CheatCase {
    const char* name;
    std::function<void(TestGame&)> setup;
    std::string keys; // typed from the running game
    std::function<void(TestGame&, GameKeys&)> check;
    bool scoreReset = true;
};

class CheatWord : public testing::TestWithParam<CheatCase> {};

TEST_P(CheatWord, TypedKeyByKey) {
    const CheatCase& c = GetParam();
    TestGame game(kEarth);
    if (c.setup)
        c.setup(game);
    GameKeys keys(game.play(), &game.host());
    game.state().currentScore = game.state().displayedScore = 50;
    type(keys, c.keys);
    c.check(game, keys);
    EXPECT_EQ(game.state().currentScore, c.scoreReset ? 0 : 50);
    EXPECT_EQ(game.state().displayedScore, c.scoreReset ? 0 : 50);
}

void noPlayer(TestGame& g) {
    g.cell(7, 5).objectNumber = 0;
    g.state().playerAlive = false;
    g.state().gameState = GameState::death;
}

INSTANTIATE_TEST_SUITE_P(GameKeys, CheatWord, testing::Values(
    // "morlup" ends with the "p" that resumes the game.
    CheatCase{"morlup_resumes", {}, "pmorlup",
              [](TestGame& g, GameKeys&) {
                  EXPECT_EQ(g.state().timeRemaining, 999);
                  EXPECT_FALSE(g.state().paused);
              }},
    CheatCase{"morlup_after_other_letters_in_capitals", {}, "pxqMORLUP",
              [](TestGame& g, GameKeys&) { EXPECT_EQ(g.state().timeRemaining, 999); }},
    CheatCase{"fendrak", {}, "pfendrak",
              [](TestGame& g, GameKeys&) {
                  EXPECT_EQ(g.state().diamondsCollected, 999);
                  EXPECT_TRUE(g.state().paused);
              }},
    // "prowsk" begins with the "p" that pauses the game; its "s" is only typed.
    CheatCase{"prowsk_explodes_four_players_two_cells_away", {}, "prowsk",
              [](TestGame& g, GameKeys&) {
                  EXPECT_TRUE(g.state().paused);
                  EXPECT_EQ(g.host().endings, 0);
                  for (auto [x, y] : {std::pair{5, 5}, {9, 5}, {7, 3}, {7, 7}}) {
                      EXPECT_EQ(g.cell(x, y).objectNumber, engine::kPlayer) << x << "," << y;
                      EXPECT_TRUE(g.level().explosions.at(x, y).pending);
                      EXPECT_EQ(g.level().explosions.at(x, y).explosionType, 3);
                      EXPECT_EQ(g.level().explosions.at(x, y).spawnObject, 0);
                  }
                  EXPECT_FALSE(g.level().explosions.at(7, 5).pending); // the player itself stays
                  EXPECT_TRUE(g.level().explosions.at(6, 6).pending);  // a corner of the left copy
              }},
    CheatCase{"prowsk_only_inside_the_map",
              [](TestGame& g) {
                  g.cell(7, 5).objectNumber = 5;
                  g.cell(3, 8).objectNumber = engine::kPlayer;
                  engine::findPlayer(g.level());
              },
              "prowsk",
              [](TestGame& g, GameKeys&) {
                  EXPECT_EQ(g.cell(1, 8).objectNumber, 3);  // column 3 is not above 3
                  EXPECT_EQ(g.cell(3, 10).objectNumber, 3); // row 8 + 2 is not below 10
                  EXPECT_TRUE(g.level().explosions.at(3, 6).pending);
                  EXPECT_TRUE(g.level().explosions.at(5, 8).pending);
              }},
    CheatCase{"prowsk_needs_the_player", noPlayer, "prowsk",
              [](TestGame& g, GameKeys&) { EXPECT_FALSE(g.level().explosions.at(5, 5).pending); }, false},
    CheatCase{"quaddlemy_brings_the_player_back", noPlayer, "pquaddlemy",
              [](TestGame& g, GameKeys&) {
                  EXPECT_EQ(g.cell(11, 8).objectNumber, 1); // camera column + 10, row + 7
                  EXPECT_EQ(text(g.state().gameState), "prestart");
                  EXPECT_EQ(g.state().prestartCounter, 160);
              }},
    CheatCase{"quaddlemy_does_nothing_while_the_player_lives", {}, "pquaddlemy",
              [](TestGame& g, GameKeys&) {
                  EXPECT_EQ(g.cell(11, 8).objectNumber, 5);
                  EXPECT_EQ(text(g.state().gameState), "ingame");
              },
              false},
    CheatCase{"letters_typed_while_running_do_not_count", {}, "morlu",
              [](TestGame& g, GameKeys& keys) {
                  EXPECT_EQ(keys.typed(), "");
                  keys.keyPress('p');
                  EXPECT_EQ(keys.typed(), "p"); // the pause key begins what is typed
                  EXPECT_NE(g.state().timeRemaining, 999);
              },
              false},
    CheatCase{"a_long_buffer_is_emptied_before_the_next_letter", {}, "p" + std::string(47, 'x') + "morlup",
              [](TestGame& g, GameKeys& keys) {
                  EXPECT_NE(g.state().timeRemaining, 999); // the buffer was emptied after "mor"
                  EXPECT_EQ(keys.typed(), "lup");
              },
              false}),
    [](const testing::TestParamInfo<CheatCase>& info) { return std::string(info.param.name); });

TEST(GameKeys, QuaddlemyLetsThePlayerEnterAgain) {
    TestGame game(kEarth);
    noPlayer(game);
    GameKeys keys(game.play(), &game.host());
    type(keys, "pquaddlemyp");
    EXPECT_FALSE(game.state().paused);
    game.ticks(200); // the prestart wait, then the start object opens
    EXPECT_TRUE(game.state().playerAlive);
    EXPECT_EQ(game.cell(11, 8).objectNumber, engine::kPlayer);
    EXPECT_EQ(text(game.state().gameState), "ingame");
}

TEST(GameKeys, APlayerBroughtBackAfterGivingUpALifeStaysAlive) {
    TestGame game(kEarth);
    GameKeys keys(game.play(), &game.host());
    keys.keyPress(engine::kEscapeKey);
    keys.keyPress(engine::kEscapeKey); // two presses within one time unit
    game.ticks(400);                   // the player explodes and is gone
    ASSERT_FALSE(game.state().playerAlive);
    type(keys, "pquaddlemyp");
    game.ticks(200);
    EXPECT_TRUE(game.state().playerAlive);
    game.ticks(100); // and is not blown up by the old request
    EXPECT_TRUE(game.state().playerAlive);
}

} // namespace
