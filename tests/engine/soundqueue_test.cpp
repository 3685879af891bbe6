// The sound queue: the pan table, one entry per name and step, variants, the flush, and the
// countdown sounds.

#include "testgame.h"

#include "gemtrove/engine/soundqueue.h"

#include <gtest/gtest.h>

#include <map>

using namespace enginetest;
using engine::SoundQueue;

namespace {

// The table pins the curve at its bends. The dead band runs from -4 to 3, so the left side trails
// the right by one column: -5 gives -10, while 4 gives 10. Steps are 10 up to 60 at column 9 and
// -50 at column -9. From there steps are 12, and the pan clamps at ±90 from 12 and -13 outward.
TEST(SoundQueue, PanTable) {
    const std::pair<int, int> table[] = {
        {-40, -90}, {-13, -90}, {-12, -84}, {-11, -72}, {-10, -60}, {-9, -50}, {-8, -40},
        {-7, -30},  {-6, -20},  {-5, -10},  {-4, 0},    {0, 0},     {3, 0},    {4, 10},
        {5, 20},    {6, 30},    {7, 40},    {8, 50},    {9, 60},    {10, 72},  {11, 84},
        {12, 90},   {70, 90},
    };
    for (const auto& [offset, pan] : table)
        EXPECT_EQ(engine::panForOffset(offset), pan) << "offset " << offset;
}

// Formats each queued entry as "name@pan", the same form as TestGame::queuedSounds, so
// expectations read alike in both suites.
std::vector<std::string> entries(const SoundQueue& q) {
    std::vector<std::string> out;
    for (const auto& e : q.entries())
        out.push_back(e.playName + "@" + std::to_string(e.pan));
    return out;
}

TEST(SoundQueue, PansByColumnRelativeToTheCamera) {
    engine::Random random(1);
    SoundQueue q;
    const int cameraX = 20; // the centre of the view is column 30
    // Pan comes from the column minus the centre. Column 30 is offset 0, so pan 0. Column 41 is
    // offset 11, so pan 84. Column 1 is offset -29, so the pan clamps to -90. kCentred and stereo
    // off both give 0.
    q.queue("a", engine::kNoVariant, 30, cameraX, true, random);
    q.queue("b", engine::kNoVariant, 41, cameraX, true, random);
    q.queue("c", engine::kNoVariant, 1, cameraX, true, random);
    q.queue("d", engine::kNoVariant, engine::kCentred, cameraX, true, random);
    q.queue("e", engine::kNoVariant, 41, cameraX, false, random); // stereo off
    // Queued with three variants, it leaves no entry in the expected result.
    q.queue("nothing", 3, 41, cameraX, true, random);
    EXPECT_EQ(entries(q), (std::vector<std::string>{"a@0", "b@84", "c@-90", "d@0", "e@0"}));
}

TEST(SoundQueue, NameHeardTwiceInAStepPlaysOnceCentredWithItsFirstVariant) {
    engine::Random random(9);
    SoundQueue q;
    // Column 5 against camera 1 would pan the entry off centre; the three later queues must pull
    // it back to 0.
    q.queue("rock", 3, 5, 1, true, random);
    const std::string first = q.entries()[0].playName;
    // Duplicates of a name keep the variant drawn the first time and only reset the pan to centre,
    // so all three columns collapse into the one entry.
    for (int column : {10, 40, 70})
        q.queue("rock", 3, column, 1, true, random);
    ASSERT_EQ(q.entries().size(), 1u);
    EXPECT_EQ(q.entries()[0].playName, first);
    EXPECT_EQ(q.entries()[0].pan, 0);
}

TEST(SoundQueue, VariantsAreEquallyLikely) {
    engine::Random random(2024);
    SoundQueue q;
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) {
        q.queue("dig", 3, engine::kCentred, 1, true, random);
        ++counts[q.entries()[0].playName];
        // Clearing makes every queue a fresh entry with a fresh draw; without it the first variant
        // would stick through the duplicate rule.
        q.clear();
    }
    // 3000 draws over three variants expect about 1000 each, and the bounds allow ±100.
    ASSERT_EQ(counts.size(), 3u);
    for (const char* name : {"dig1", "dig2", "dig3"}) {
        EXPECT_GT(counts[name], 900) << name;
        EXPECT_LT(counts[name], 1100) << name;
    }
}

TEST(SoundQueue, FlushPlaysThroughTheSoundTable) {
    struct Case {
        bool soundOn, stereoOn;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {true, true, {"play walk1 pan -40", "play liveup pan 0"}},
        {true, false, {"play walk1 pan 0", "play liveup pan 0"}},
        {false, true, {}},
    };
    for (const Case& c : cases) {
        TestGame game({"#####", "#   #", "#####"});
        game.audio().soundOn = c.soundOn;
        game.audio().stereoOn = true; // the pan is kept when queued
        // Both "walk" and "walk1" are queued from column 3. The sound table holds walk1 to walk9
        // but no plain "walk", and the cases expect a single walk1 call.
        game.play().context().queueSound("walk", engine::kNoVariant, 3);
        game.play().context().queueSound("walk1", engine::kNoVariant, 3);
        game.play().context().queueSound("unheard", engine::kNoVariant, 3); // no slot: plays nothing
        game.play().context().queueSound("liveup", engine::kNoVariant, engine::kCentred);
        // Switched only after queueing, so the second case shows the flush itself dropping the
        // stored pan to 0.
        game.audio().stereoOn = c.stereoOn;
        game.play().soundQueue().flush(game.audio());
        EXPECT_EQ(game.recorder().calls, c.played);
        EXPECT_TRUE(game.play().soundQueue().entries().empty()); // emptied also with sound off
    }
}

TEST(SoundQueue, SoundsPlayInTheTickOfAStep) {
    TestGame game({"######", "#P o #", "#    #", "######"});
    auto& calls = game.recorder().calls;
    game.ticks(4); // the boulder falls in the first tick
    EXPECT_TRUE(calls.empty());
    game.tick(); // the next step: it lands, and the tick plays the landing
    ASSERT_EQ(calls.size(), 1u);
    // Only the prefix is compared because the variant digit and the pan depend on the random draw
    // and the column.
    EXPECT_EQ(calls[0].substr(0, 9), "play rock");

    // A sound queued between steps waits for the tick of the next step.
    game.level().properties.diamondsToWin = 0;
    // The three remaining ticks of the current step play nothing.
    game.ticks(3);
    EXPECT_EQ(calls.size(), 1u);
    game.tick();
    EXPECT_EQ(calls.back(), "play enough pan 0");
}

TEST(SoundQueue, CountdownSounds) {
    // Speed 1 counts only the odd units down; faster levels all nine.
    for (int speed : {1, 2}) {
        TestGame game({"#####", "#   #", "#####"}, speed);
        // The countdown is driven from the death state with 11 units left, ticking until the time
        // reaches 0.
        game.state().gameState = engine::GameState::death;
        game.state().timeRemaining = 11;
        std::vector<std::string> counted;
        while (game.state().timeRemaining > 0) {
            game.tick();
            for (const std::string& call : game.recorder().calls)
                counted.push_back(call.substr(5, call.find(' ', 5) - 5));
            game.recorder().calls.clear();
        }
        const std::vector<std::string> expected =
            speed == 1 ? std::vector<std::string>{"count9", "count7", "count5", "count3", "count1"}
                       : std::vector<std::string>{"count9", "count8", "count7", "count6", "count5",
                                                  "count4", "count3", "count2", "count1"};
        EXPECT_EQ(counted, expected) << "speed " << speed;
    }
}

} // namespace
