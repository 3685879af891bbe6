/*
 * Runs content::playRoute on level 1 of a sample world that SetUp writes into a fresh temporary
 * folder and TearDown deletes. An automatic route must win the level and give a replay that
 * engine::playReplay wins again. Routes that stop short, walk into a wall or reach a closed exit
 * must give a readable failure. Routes with words it cannot parse must throw content::RouteError.
 */
#include "content/generator/routeplayer.h"
#include "gemtrove/engine/headless.h"
#include "tools/sampleworld/sampleworld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class RoutePlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps two test processes from sharing a folder, and the remove_all first
        // clears anything a previous run left behind.
        game_ = fs::temp_directory_path() / ("routeplayer-test-" + std::to_string(::getpid()));
        fs::remove_all(game_);
        writeSampleWorld(game_);
    }
    void TearDown() override { fs::remove_all(game_); }
    fs::path game_;
};

TEST_F(RoutePlayerTest, AutoWinsTheLevelAndItsReplayWinsAgain)
{
    // The route text is the word auto followed by a remark after the semicolon, and it must
    // collect at least 8 gems on its way to the exit.
    const content::RouteOutcome o = content::playRoute(game_, "Sample-World", 1, "auto ; take gems, then leave");
    ASSERT_TRUE(o.exitReached) << o.failure;
    EXPECT_GE(o.diamonds, 8);
    EXPECT_GT(o.steps, 0);
    EXPECT_GT(o.timeUsed, 0);
    const engine::HeadlessResult replayed = engine::playReplay(game_, o.replay);
    EXPECT_TRUE(replayed.exitReached);
    EXPECT_TRUE(replayed.levelOver);
}

TEST_F(RoutePlayerTest, SaysWhyARouteFailsInPlay)
{
    EXPECT_EQ(content::playRoute(game_, "Sample-World", 1, "R 2").failure, "the route ends before the exit");
    EXPECT_EQ(content::playRoute(game_, "Sample-World", 1, "U").failure, "the player cannot move from (2, 2)");
    const content::RouteOutcome early = content::playRoute(game_, "Sample-World", 1, "exit");
    // Using rfind at position 0 checks that the failure starts with this text, so the message may
    // add more detail after it.
    EXPECT_EQ(early.failure.rfind("the exit is still closed: 0 of 8 gems", 0), 0u) << early.failure;
}

TEST_F(RoutePlayerTest, RejectsRoutesItCannotRead)
{
    // Each of these routes has a word or argument the parser rejects, so it throws before any play
    // starts.
    EXPECT_THROW(content::playRoute(game_, "Sample-World", 1, "jump"), content::RouteError);
    EXPECT_THROW(content::playRoute(game_, "Sample-World", 1, "goto 3"), content::RouteError);
    EXPECT_THROW(content::playRoute(game_, "Sample-World", 1, "snap X"), content::RouteError);
}

} // namespace
