// The play sequence: every transition of the states "aufbau" to "next", the slides, and the
// finishing count.

#include "testgame.h"

#include <gtest/gtest.h>

#include <functional>

using namespace enginetest;
using engine::GameState;
using engine::TickOutcome;

namespace {

// One row of the table below: `setup` turns a fresh game built from kWithPlayer into the situation
// under test, then one tick runs with `input`, and the state, the tick's outcome, the audio calls
// and any `check` are compared.
struct StateCase {
    const char* name;
    // Runs after the game is built and before the tick. Cases that need a start object or no
    // player replace the cave here with setCave.
    std::function<void(TestGame&)> setup;
    engine::InputState input;
    GameState expected;
    TickOutcome outcome;
    std::vector<std::string> audio; // calls made on the audio library during the tick
    // Defaults to a no-op, so a case that only needs the state, outcome and audio comparisons can
    // leave it out.
    std::function<void(TestGame&)> check = [](TestGame&) {};
};

// A cave with the player in it and one without.
const std::vector<std::string> kWithPlayer = {"######", "#P   #", "#    #", "######"};
// 'S' puts the start object at column 2, row 2, counted from 1 with x first, so the prestart and
// bald cases have something to open.
const std::vector<std::string> kWithStart = {"######", "#S   #", "#    #", "######"};
// With no player anywhere, the ingame tick finds none, and the player_gone case expects death.
const std::vector<std::string> kEmpty = {"######", "#    #", "#    #", "######"};

// Sets the state directly, skipping the transitions that would normally lead there. Other fields
// keep what TestGame gave them unless setup changes them.
void in(TestGame& g, GameState state) { g.state().gameState = state; }

class StateTransition : public testing::TestWithParam<StateCase> {};

// Exactly one tick per case, so each expected value is the result of that single tick.
TEST_P(StateTransition, OneTick) {
    const StateCase& c = GetParam();
    TestGame game(kWithPlayer);
    c.setup(game);
    const TickOutcome outcome = game.tick(c.input);
    // Both sides go through text(), so a mismatch is reported with state names.
    EXPECT_EQ(text(game.state().gameState), text(c.expected));
    EXPECT_EQ(outcome, c.outcome);
    // The list must match exactly and in order. A case that expects {} therefore asserts that the
    // tick made no audio call at all.
    EXPECT_EQ(game.recorder().calls, c.audio);
    c.check(game);
}

// The last argument names each generated test after its case's `name`, so a failure names the
// transition. In aufbau_slides_in, curtainTicks 1 moves the curtain by 25, so 30 becomes 5. In
// abbau_slides_out, curtainTicks 25 falls in the 4-pixel stretch of the slide out, so 100 becomes
// 104.
INSTANTIATE_TEST_SUITE_P(PlayStates, StateTransition, testing::Values(
    StateCase{"aufbau_slides_in", [](TestGame& g) { in(g, GameState::aufbau); g.state().curtainOffset = 30; g.state().curtainTicks = 1; },
              {}, GameState::aufbau, TickOutcome::running, {},
              [](TestGame& g) { EXPECT_EQ(g.state().curtainOffset, 5); }},
    StateCase{"aufbau_in_place", [](TestGame& g) { in(g, GameState::aufbau); g.state().curtainOffset = 20; },
              {}, GameState::prestart, TickOutcome::running, {"music 0"},
              [](TestGame& g) { EXPECT_EQ(g.state().curtainOffset, 0); }},
    StateCase{"prestart_waits", [](TestGame& g) { g.setCave(kWithStart); in(g, GameState::prestart); g.state().prestartCounter = 5; },
              {}, GameState::prestart, TickOutcome::running, {},
              [](TestGame& g) { EXPECT_EQ(g.state().prestartCounter, 4); }},
    StateCase{"prestart_ends_and_the_start_opens", [](TestGame& g) {
                  // A prestartCounter of 0 means the prestart wait is over, so the measured tick
                  // is the one that opens the start.
                  g.setCave(kWithStart); in(g, GameState::prestart); g.state().prestartCounter = 0;
                  g.step(); // the steps of "prestart" found the start object
              },
              {}, GameState::bald, TickOutcome::running, {"play open pan -50"}, // column 2: 9 left of the centre
              [](TestGame& g) {
                  // The player is in the start cell from the first tick of the explosion.
                  EXPECT_EQ(g.cave(), rows({"######", "#P   #", "#    #", "######"}));
                  // (2,2) is the cell of 'S' in kWithStart. The player is already written there
                  // while the opening explosion is still in its run.
                  EXPECT_TRUE(g.level().explosions.at(2, 2).exploding);
              }},
    StateCase{"bald_waits_for_the_player", [](TestGame& g) { g.setCave(kWithStart); in(g, GameState::bald); g.state().playerAlive = false; },
              {}, GameState::bald, TickOutcome::running, {}},
    StateCase{"bald_player_found", [](TestGame& g) { in(g, GameState::bald); g.state().playerAlive = true; },
              {}, GameState::ingame, TickOutcome::running, {"music 1"}},
    StateCase{"time_up", [](TestGame& g) { g.state().timeRemaining = 0; },
              {}, GameState::timeup, TickOutcome::running, {"music 2", "play timeup pan 0"}},
    StateCase{"player_gone", [](TestGame& g) { g.setCave(kEmpty); g.state().playerAlive = false; },
              {}, GameState::death, TickOutcome::running, {"music 2"}},
    StateCase{"exit_opens", [](TestGame& g) { g.level().properties.diamondsToWin = 0; },
              {}, GameState::ingame, TickOutcome::running, {"play enough pan 0"},
              [](TestGame& g) { EXPECT_TRUE(g.state().exitOpen); EXPECT_EQ(g.host().flashes, 1); }},
    StateCase{"level_finished", [](TestGame& g) { g.state().playerFinished = true; },
              {}, GameState::finishing, TickOutcome::running, {"music 3"},
              [](TestGame& g) {
                  // These are the values right after the transition tick. Lives stay at 4 for an
                  // ordinary cave, while the intermission case below expects 5 and a liveup sound.
                  EXPECT_EQ(g.state().timeRemaining, 99);
                  EXPECT_EQ(g.state().currentScore, 1);
                  EXPECT_EQ(g.state().lives, 4);
              }},
    StateCase{"intermission_finished_gives_a_life", [](TestGame& g) { g.state().playerFinished = true; g.level().properties.intermission = true; },
              {}, GameState::finishing, TickOutcome::running, {"music 3", "play liveup pan 0"},
              [](TestGame& g) { EXPECT_EQ(g.state().lives, 5); }},
    StateCase{"finished_waits_for_phase_zero", [](TestGame& g) { g.state().playerFinished = true; g.state().phase = 1; },
              {}, GameState::ingame, TickOutcome::running, {}},
    StateCase{"finishing_time_counted", [](TestGame& g) { in(g, GameState::finishing); g.state().timeRemaining = 1; g.state().phase = 2; },
              {}, GameState::finishing2, TickOutcome::running, {},
              [](TestGame& g) { EXPECT_EQ(g.state().finishCounter, 1); }},
    StateCase{"finishing2_slides_out", [](TestGame& g) { in(g, GameState::finishing2); g.state().timeRemaining = 0; g.state().finishCounter = 121; g.state().curtainOffset = 0; g.state().phase = 2; },
              {}, GameState::abbau, TickOutcome::running, {},
              [](TestGame& g) { EXPECT_EQ(g.state().curtainOffset, 1); }},
    StateCase{"death_waits_for_fire", [](TestGame& g) { in(g, GameState::death); },
              {}, GameState::death, TickOutcome::running, {}},
    StateCase{"death_fire_loses_a_life", [](TestGame& g) { in(g, GameState::death); g.state().curtainOffset = 500; },
              fire(), GameState::abbau, TickOutcome::running, {},
              [](TestGame& g) { EXPECT_EQ(g.state().lives, 3); EXPECT_EQ(g.state().curtainOffset, 1); }},
    StateCase{"timeup_fire_loses_a_life", [](TestGame& g) { in(g, GameState::timeup); },
              fire(), GameState::abbau, TickOutcome::running, {},
              [](TestGame& g) { EXPECT_EQ(g.state().lives, 3); }},
    StateCase{"last_life_lost", [](TestGame& g) { in(g, GameState::death); g.state().lives = 0; },
              fire(), GameState::gameover, TickOutcome::running, {"music 4"},
              [](TestGame& g) { EXPECT_EQ(g.state().lives, 0); EXPECT_EQ(g.state().prestartCounter, 1); }},
    StateCase{"intermission_costs_no_life", [](TestGame& g) { in(g, GameState::death); g.state().lives = 0; g.level().properties.intermission = true; },
              fire(), GameState::abbau, TickOutcome::running, {},
              [](TestGame& g) { EXPECT_EQ(g.state().lives, 0); }},
    StateCase{"abbau_slides_out", [](TestGame& g) { in(g, GameState::abbau); g.state().curtainOffset = 100; g.state().curtainTicks = 25; },
              {}, GameState::abbau, TickOutcome::running, {},
              [](TestGame& g) { EXPECT_EQ(g.state().curtainOffset, 104); }},
    StateCase{"abbau_out_restarts_the_level", [](TestGame& g) {
                  // At curtainTicks 70 the slide out moves 25 pixels a tick, so from 800 the
                  // curtain is out within this tick and the level restarts in the same tick.
                  in(g, GameState::abbau); g.state().curtainOffset = 800; g.state().curtainTicks = 70;
                  // The score and lives set here must survive the restart, while the object
                  // written at (3,3) must vanish because the cave is loaded again.
                  g.state().currentScore = 55; g.state().lives = 2; g.cell(3, 3).objectNumber = TestGame::number('o');
              },
              {}, GameState::aufbau, TickOutcome::restarted, {},
              [](TestGame& g) {
                  EXPECT_EQ(g.host().restarts, 1);
                  EXPECT_EQ(g.cave(), rows(kWithPlayer)); // the cave as loaded again
                  // A restart reloads the cave but keeps the score and the lives as they were.
                  EXPECT_EQ(g.state().currentScore, 55);
                  EXPECT_EQ(g.state().lives, 2);
                  // 905 is 930, the offset after a load, less the first 25-pixel step of aufbau.
                  // This shows the slide in began in the same tick as the restart.
                  EXPECT_EQ(g.state().curtainOffset, 905);
              }},
    StateCase{"abbau_out_after_the_exit", [](TestGame& g) { in(g, GameState::abbau); g.state().curtainOffset = 800; g.state().curtainTicks = 70; g.state().playerFinished = true; g.state().timeRemaining = 0; g.state().finishCounter = 121; },
              {}, GameState::next, TickOutcome::nextLevel, {},
              [](TestGame& g) { EXPECT_EQ(g.host().nextLevels, 1); }},
    StateCase{"abbau_out_after_an_intermission", [](TestGame& g) { in(g, GameState::abbau); g.state().curtainOffset = 800; g.state().curtainTicks = 70; g.level().properties.intermission = true; },
              {}, GameState::next, TickOutcome::nextLevel, {}},
    StateCase{"gameover_counts", [](TestGame& g) { in(g, GameState::gameover); g.state().prestartCounter = 499; },
              {}, GameState::gameover, TickOutcome::running, {},
              [](TestGame& g) { EXPECT_EQ(g.state().prestartCounter, 500); }},
    StateCase{"gameover_ends_the_game", [](TestGame& g) { in(g, GameState::gameover); g.state().prestartCounter = 500; },
              {}, GameState::gameover, TickOutcome::gameOver, {"stop", "musicfree"},
              [](TestGame& g) { EXPECT_EQ(g.host().endings, 1); }}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Each pair has exactly one of the two flags off, and either one is enough to suppress the "music
// 2" that the time_up case gets. Only the timeup sound is left in the recorded calls.
TEST(PlayStates, MusicOnlyWhenOnAndPresent) {
    for (const auto& [on, present] : {std::pair{false, true}, std::pair{true, false}}) {
        TestGame game(kWithPlayer);
        game.audio().musicOn = on;
        game.audio().musicPresent = present;
        game.state().timeRemaining = 0;
        game.tick();
        EXPECT_EQ(game.recorder().calls, std::vector<std::string>{"play timeup pan 0"});
    }
}

// Runs from a freshly loaded curtain to ingame, recording each distinct state in order. The
// 2000-tick cap stops the loop if ingame is never reached.
TEST(PlayStates, FromLoadToPlay) {
    TestGame game({"######", "#    #", "# S  #", "#    #", "######"});
    game.state().gameState = GameState::aufbau;
    game.state().curtainOffset = 930;
    std::vector<std::string> states = {"aufbau"};
    for (int tick = 0; tick < 2000 && game.state().gameState != GameState::ingame; ++tick) {
        game.tick();
        const std::string now(text(game.state().gameState));
        // Only a change of state is appended, so the list holds each phase once, however many
        // ticks it lasts.
        if (states.back() != now)
            states.push_back(now);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"aufbau", "prestart", "bald", "ingame"}));
    // The start object is at column 3, row 3, and the player takes its place once the game reaches
    // ingame.
    EXPECT_EQ(game.cell(3, 3).objectNumber, engine::kPlayer);
    // The start here is in column 3, so the open sound is panned -40, less far left than the -50
    // of the column-2 start in the single-tick case.
    EXPECT_EQ(game.recorder().calls, (std::vector<std::string>{"music 0", "play open pan -40", "music 1"}));
}

// The same cave and time are run for 40 ticks in each of three states, to see whether objects move
// and whether the time falls.
TEST(PlayStates, NothingMovesInTimeupOrFinishingButDeathGoesOn) {
    const std::vector<std::string> rocky = {"#####", "# o #", "#   #", "#   #", "#####"};
    for (GameState state : {GameState::timeup, GameState::finishing, GameState::death}) {
        TestGame game(rocky);
        game.state().gameState = state;
        game.state().timeRemaining = 100;
        game.ticks(40); // ten steps, one time unit
        // The 'o' starts at (3,2). Object number 0 in that cell means it has left, which the test
        // counts as movement.
        const bool moved = game.cell(3, 2).objectNumber == 0;
        EXPECT_EQ(moved, state == GameState::death) << text(state);
        // Time falls in death, and in finishing, where it is counted into the score, but stays put
        // in timeup.
        EXPECT_EQ(game.state().timeRemaining < 100, state != GameState::timeup) << text(state);
    }
}

// The player at (2,2) walks right into the exit at (3,2). The exit is opened by hand and 25 time
// units are left to count.
TEST(PlayStates, ExitWithTimeLeftCountsIntoTheScore) {
    TestGame game({"#####", "#PE #", "#####"});
    game.state().exitOpen = true;
    game.state().timeRemaining = 25;
    game.tick(right()); // the player walks into the exit
    int ticks = 0;
    while (game.state().gameState != GameState::finishing2) {
        game.tick();
        ++ticks;
    }
    // All 25 time units have become points, one point each, by the time finishing2 begins.
    EXPECT_EQ(game.state().currentScore, 25);
    EXPECT_EQ(game.state().timeRemaining, 0);
    int waited = 0;
    while (game.state().gameState == GameState::finishing2) {
        game.tick();
        ++waited;
    }
    EXPECT_EQ(text(game.state().gameState), "abbau");
    // From timeRemaining 0, finishCounter rises to 121 before the slide starts. This matches the
    // finishing2_slides_out case, which goes to abbau at 121.
    EXPECT_EQ(waited, 121); // the tick that reached 0, 120 more, and the one that starts the slide
}

// Counts the ticks of a full slide in and a full slide out, to pin down the step sizes that depend
// on curtainTicks.
TEST(PlayStates, CurtainSlideTakesItsTicks) {
    TestGame game(kWithPlayer);
    game.state().gameState = GameState::aufbau;
    game.state().curtainOffset = 930; // as after a load
    int in = 0;
    while (game.state().gameState == GameState::aufbau) {
        game.tick();
        ++in;
    }
    game.state().gameState = GameState::abbau;
    // The slide out starts from a closed curtain with its tick count at 1, so it goes through
    // every step size from the smallest.
    game.state().curtainOffset = 0;
    game.state().curtainTicks = 1;
    int out = 0;
    while (game.state().gameState == GameState::abbau) {
        game.tick();
        ++out;
    }
    // The steps add up to 600+100+80+60+40+20+30 = 930 pixels, exactly the starting offset, over
    // 24+50+30 = 104 ticks.
    EXPECT_EQ(in, 104); // 24 x 25, 10 x 10, 10 x 8, 10 x 6, 10 x 4, 10 x 2, 30 x 1 pixels
    // From offset 0 the slide out covers 8+20+40+60+80+100+525 = 833 pixels in 8+50+21 = 79 ticks.
    EXPECT_EQ(out, 79); // 8 x 1, 10 x 2, 10 x 4, 10 x 6, 10 x 8, 10 x 10, 21 x 25 pixels
}

} // namespace
