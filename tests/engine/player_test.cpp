// The player: direction requests, digging, walking, collecting, pushing, snapping, the exit.

#include "testgame.h"

#include "gemtrove/engine/player.h"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::Facing;
using engine::InputState;
using engine::Motion;
using engine::playerAnimation;

namespace {

// The request after each input in turn, as "U", "D", "L", "R" or "-".
std::string requests(const std::vector<InputState>& inputs) {
    // Starts from a fresh PlayState so that earlier requests carry over only between the inputs in
    // this list. Each input yields at most one letter, read in the order up, down, left, right.
    engine::PlayState s;
    std::string out;
    for (const InputState& input : inputs) {
        engine::updateDirectionRequest(s, input);
        out += s.requestUp ? 'U' : s.requestDown ? 'D' : s.requestLeft ? 'L' : s.requestRight ? 'R' : '-';
    }
    return out;
}

// "RUUR": adding up to a held right turns at once, and releasing up goes back to right. "ULRRU":
// releasing right while up and left are still held keeps the request at R, and only up alone turns
// it back to U.
TEST(PlayerRequest, MostRecentlyPressedDirectionWins) {
    const InputState rightUp{.up = true, .right = true};
    const InputState upLeft{.up = true, .left = true};
    const InputState upLeftRight{.up = true, .left = true, .right = true};
    struct Case {
        const char* name;
        std::vector<InputState> inputs;
        const char* expected;
    };
    const Case cases[] = {
        {"single direction held", {right(), right(), right()}, "RRR"},
        {"a new press turns at once and resumes on release", {right(), rightUp, rightUp, right()}, "RUUR"},
        {"two new presses at once: up before left", {upLeft, upLeft}, "UU"},
        {"release all", {left(), none(), none()}, "L--"},
        {"the last request stays in force while several are held",
         {up(), upLeft, upLeftRight, upLeft, up()}, "ULRRU"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(requests(c.inputs), c.expected) << c.name;
}

struct MoveCase {
    const char* name;
    std::vector<std::string> before;
    InputState input;
    std::vector<std::string> after;
    // Passed to playerAnimation to get the motion the player's cell must show.
    int motion; // the player's animation number afterwards
};

class PlayerMove : public testing::TestWithParam<MoveCase> {};

// The exit is open in every case, so walking into it finishes the level. The closed exit is
// covered by its own test. findPlayer runs before the check because the step may have moved the
// player.
TEST_P(PlayerMove, CaveAfterOneStep) {
    const MoveCase& c = GetParam();
    TestGame game(c.before);
    game.object('E').onFinish.sound = "finish";
    game.state().exitOpen = true;
    game.step(c.input);
    EXPECT_EQ(game.cave(), rows(c.after));
    engine::findPlayer(game.level());
    ASSERT_TRUE(game.state().playerAlive);
    EXPECT_EQ(game.cell(game.state().playerX, game.state().playerY).motion, playerAnimation(c.motion));
}

// Snapping (a direction with fire) acts on the cell beside the player without moving it. Snapping
// into steel, as in collect_snapping with down pressed, leaves the player standing with animation
// 5. push_left_with_fire moves the boulder while the player stays.
INSTANTIATE_TEST_SUITE_P(Player, PlayerMove, testing::Values(
    MoveCase{"walk_right", {"#####", "#P  #", "#####"}, right(), {"#####", "# P #", "#####"}, 1},
    MoveCase{"walk_up", {"###", "# #", "#P#", "###"}, up(), {"###", "#P#", "# #", "###"}, 2},
    MoveCase{"dig_left", {"#####", "# .P#", "#####"}, left(), {"#####", "# P #", "#####"}, 0},
    MoveCase{"stand_facing", {"#####", "#P# #", "#####"}, right(), {"#####", "#P# #", "#####"}, 5},
    MoveCase{"snap_earth", {"#####", "#P. #", "#####"}, right(true), {"#####", "#P  #", "#####"}, 10},
    MoveCase{"snap_nothing", {"#####", "#P  #", "#####"}, right(true), {"#####", "#P  #", "#####"}, 10},
    MoveCase{"collect_walking", {"#####", "#P* #", "#####"}, right(), {"#####", "# P #", "#####"}, 1},
    MoveCase{"collect_snapping", {"#####", "#P* #", "#####"}, down(true), {"#####", "#P* #", "#####"}, 5},
    MoveCase{"collect_snapping_right", {"#####", "#P* #", "#####"}, right(true), {"#####", "#P  #", "#####"}, 10},
    MoveCase{"push_right", {"######", "#Po  #", "######"}, right(), {"######", "# Po #", "######"}, 14},
    MoveCase{"push_left_with_fire", {"######", "#  oP#", "######"}, left(true), {"######", "# o P#", "######"}, 13},
    MoveCase{"no_push_onto_earth", {"######", "#Po. #", "######"}, right(), {"######", "#Po. #", "######"}, 5},
    MoveCase{"no_push_onto_an_object", {"######", "#Poo #", "######"}, right(), {"######", "#Poo #", "######"}, 5},
    MoveCase{"no_push_up", {"###", "# #", "#o#", "#P#", "###"}, up(), {"###", "# #", "#o#", "#P#", "###"}, 5},
    MoveCase{"no_push_of_steel", {"#####", "#P# #", "#####"}, right(), {"#####", "#P# #", "#####"}, 5},
    MoveCase{"enter_open_exit", {"#####", "#PE #", "#####"}, right(), {"#####", "# P #", "#####"}, 1},
    MoveCase{"exit_refuses_fire", {"#####", "#PE #", "#####"}, right(true), {"#####", "#PE #", "#####"}, 5}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// After the move the player is at (3, 2), marked arrived, and the cell it left is marked. The dig
// record points at column 3 and holds the earth's object number. The dig sound is queued before
// the walk sound.
TEST(Player, WalkMarksAndSounds) {
    TestGame game({"######", "#P.  #", "######"}, 1, 0, 11);
    game.step(right());
    EXPECT_TRUE(game.cell(3, 2).arrived);
    EXPECT_TRUE(game.cell(2, 2).vacatedByPlayer);
    EXPECT_EQ(game.cell(3, 2).moveDir, engine::MoveDir::right);
    EXPECT_EQ(game.state().facing, Facing::right);
    const engine::earthdig& dig = game.level().dig;
    EXPECT_TRUE(dig.digging);
    EXPECT_EQ(dig.x, 3);
    EXPECT_EQ(dig.earthObject, TestGame::number('.'));
    const auto sounds = game.queuedSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].substr(0, 3), "dig");
    EXPECT_EQ(sounds[1].substr(0, 4), "walk");
}

// A closed exit blocks the player like a wall. After it opens, the next step right finishes the
// level.
TEST(Player, ClosedExitIsSolid) {
    TestGame game({"#####", "#PE #", "#####"});
    game.step(right());
    EXPECT_EQ(game.cave(), rows({"#####", "#PE #", "#####"}));
    EXPECT_FALSE(game.state().playerFinished);
    game.state().exitOpen = true;
    game.step(right());
    EXPECT_TRUE(game.state().playerFinished);
}

// The earth is put back and the queue cleared before each attempt. Only attempts 1, 4 and 7 remove
// it, so a snap needs two steps of rest before it works again.
TEST(Player, SnapCooldownAllowsEveryThirdStep) {
    TestGame game({"#####", "#P. #", "#####"});
    std::string removed;
    for (int i = 0; i < 7; ++i) {
        game.cell(3, 2).objectNumber = TestGame::number('.');
        game.play().soundQueue().clear();
        game.step(right(true));
        removed += game.cell(3, 2).objectNumber == 0 ? 'x' : '-';
        // The earth's dig sound plays at every attempt, also when nothing is removed.
        ASSERT_EQ(game.queuedSounds().size(), 1u);
    }
    EXPECT_EQ(removed, "x--x--x");
}

// The cave is reset before each attempt, and a success is the pushed object ending up at (4, 2).
// Heavyness 1 always moves it, 4 moves it about one attempt in four (75 to 125 of 400), and 0
// never moves it.
TEST(Player, PushSucceedsOnceInHeavynessAttempts) {
    struct Case {
        int heavyness;
        int low, high; // successes in 400 attempts
    };
    for (const Case c : {Case{1, 400, 400}, Case{4, 75, 125}, Case{0, 0, 0}}) {
        TestGame game({"#####", "#Ph #", "#####"}, 1, 0, 1234);
        game.object('h').heavyness = static_cast<std::int8_t>(c.heavyness);
        int successes = 0;
        for (int i = 0; i < 400; ++i) {
            game.setCave({"#####", "#Ph #", "#####"});
            game.step(right());
            successes += game.cell(4, 2).objectNumber == TestGame::number('h');
        }
        EXPECT_GE(successes, c.low) << "heavyness " << c.heavyness;
        EXPECT_LE(successes, c.high) << "heavyness " << c.heavyness;
    }
}

// Heavyness 0 keeps the object in place, so every step is a new failed push. The rfind call with
// position 0 is a prefix test for "push1@".
TEST(Player, PushSoundOnNinthAttemptThenEveryTenth) {
    TestGame game({"#####", "#Ph #", "#####"});
    game.object('h').heavyness = 0; // never moves
    std::vector<int> heard;
    for (int attempt = 1; attempt <= 30; ++attempt) {
        game.play().soundQueue().clear();
        game.step(right());
        for (const std::string& s : game.queuedSounds())
            if (s.rfind("push1@", 0) == 0)
                heard.push_back(attempt);
    }
    EXPECT_EQ(heard, (std::vector<int>{9, 19, 29}));
}

// A diamond counts as one collected and scores 10 while the exit is closed, 25 once it is open.
// The 'L' object adds 15 to the time remaining and scores 7. It activates the object named by
// `activate` but adds no diamonds.
TEST(Player, CollectingScoresAndAddsWhatThePickupGives) {
    // A diamond scores `upScore1` while the exit is closed and `upScore2` once it is open.
    for (const auto& [exitOpen, score] : {std::pair{false, 10}, std::pair{true, 25}}) {
        TestGame game({"#####", "#P* #", "#####"});
        game.state().exitOpen = exitOpen;
        game.step(right());
        EXPECT_EQ(game.state().currentScore, score);
        EXPECT_EQ(game.state().diamondsCollected, 1);
    }

    TestGame game({"#####", "#PL #", "#####"});
    engine::RuntimeObject& life = game.object('L');
    life.upTime = 15;
    life.upScore1 = 7;
    life.activate = TestGame::number('T');
    game.step(right());
    EXPECT_EQ(game.state().lives, 5);
    EXPECT_EQ(game.state().timeRemaining, 115);
    EXPECT_EQ(game.state().currentScore, 7);
    EXPECT_EQ(game.state().diamondsCollected, 0);
    EXPECT_TRUE(game.object('T').activated);
    // The extra life is heard centred, the collect sound by the player's column.
    EXPECT_EQ(game.queuedSounds(), (std::vector<std::string>{"liveup@0", "collect1@-50"}));
}

// An upDiamonds of 5000 pushes the count past the limit, and the count stops at 999.
TEST(Player, DiamondsAreCutTo999) {
    TestGame game({"#####", "#P* #", "#####"});
    game.object('*').upDiamonds = 5000;
    game.step(right());
    EXPECT_EQ(game.state().diamondsCollected, 999);
}

// After 499 quarter points standing the player is not yet bored, and after 501 it is. Four ticks
// with right held are one step at speed 1, which moves the player to (3, 2) with animation 1 and
// starts the bored count again at 1.
TEST(PlayerAnimation, BoredAfter500QuarterPointsStanding) {
    TestGame game({"#####", "#P  #", "#####"});
    game.ticks(499); // speed 1, finetuning 0: every tick is a quarter point
    EXPECT_NE(game.cell(2, 2).motion, playerAnimation(engine::kBoredAnimation));
    game.ticks(2);
    EXPECT_EQ(game.cell(2, 2).motion, playerAnimation(engine::kBoredAnimation));
    game.ticks(4, right()); // a move ends it
    EXPECT_EQ(game.cell(3, 2).motion, playerAnimation(1));
    EXPECT_EQ(game.state().boredCounter, 1);
}

// findPlayer runs after every tick because the player keeps moving right. The frame stays the same
// for three quarter points, then rises by one: 2, 2, 2, 3, 3, 3, 4, 4, 4.
TEST(PlayerAnimation, RunFramesAdvanceEveryThirdQuarterPoint) {
    TestGame game({"##########", "#P       #", "##########"});
    std::string frames;
    for (int i = 0; i < 9; ++i) {
        game.tick(right());
        engine::findPlayer(game.level());
        frames += std::to_string(game.cell(game.state().playerX, game.state().playerY).aniFrame);
    }
    EXPECT_EQ(frames, "222333444");
}

} // namespace
