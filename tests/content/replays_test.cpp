// Every shipped level is won by its stored solution replay, played headless on the game folder
// the content build wrote (the bonus worlds and the Beta World unpacked from its archives, as
// the game unpacks them), with time to spare, and the play comes to exactly the outcome stored
// beside the replay: a change of the engine's behaviour shows as a level whose outcome differs.

#include "gemtrove/engine/headless.h"
#include "gemtrove/engine/outcome.h"
#include "gemtrove/engine/replay.h"
#include "gemtrove/progress.h"
#include "gemtrove/rewards.h"
#include "platform/archive.h"
#include "worlddata/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const fs::path kLevels = fs::path(GT_CONTENT_SOURCES) / "levels";
const fs::path kGame = GT_CONTENT_GAME;

std::vector<std::string> worldsWithLevels()
{
    std::vector<std::string> worlds;
    for (const fs::directory_entry& e : fs::directory_iterator(kLevels))
        if (e.is_directory())
            worlds.push_back(e.path().filename().string());
    std::sort(worlds.begin(), worlds.end());
    return worlds;
}

// Unpacks a world that ships inside the archives afresh, as the game would.
void unpackIfArchived(const std::string& world)
{
    const auto& bonus = game::bonusWorlds();
    if (std::find(bonus.begin(), bonus.end(), world) != bonus.end()) {
        fs::remove_all(kGame / "worlds" / world);
        const game::UnpackResult r = game::unpackBonusWorld(kGame, world, platform::archivePassword());
        ASSERT_TRUE(r.unpacked);
        ASSERT_TRUE(r.problems.empty()) << r.problems.front();
    } else if (world == "BetaWorld") {
        fs::remove_all(kGame / "worlds" / world);
        const game::UnpackResult r = game::unpackReward(kGame, game::rewardFor(16), platform::archivePassword());
        ASSERT_TRUE(r.unpacked);
        ASSERT_TRUE(r.problems.empty()) << r.problems.front();
    }
}

bool isMainWorld(const std::string& world)
{
    const auto& main = game::mainWorlds();
    return std::find(main.begin(), main.end(), world) != main.end();
}

class ShippedLevels : public testing::TestWithParam<std::string> {};

TEST_P(ShippedLevels, EachReplayWinsInTimeAndComesToItsStoredOutcome)
{
    const std::string world = GetParam();
    unpackIfArchived(world);
    int levels = 0;
    for (int n = 1; n <= worlddata::kMaxLevel; ++n) {
        const fs::path source = kLevels / world / (worlddata::levelBaseName(n) + ".txt");
        if (!fs::exists(source))
            continue;
        ++levels;
        SCOPED_TRACE(world + " level " + std::to_string(n));
        const fs::path base = kLevels / world / worlddata::levelBaseName(n);
        const fs::path file = fs::path(base).concat(".replay");
        ASSERT_TRUE(fs::exists(file)) << "the level has no solution replay";
        const engine::Replay replay = engine::readReplay(file);
        const fs::path outcomeFile = fs::path(base).concat(".outcome");
        ASSERT_TRUE(fs::exists(outcomeFile)) << "the level has no stored outcome";
        const engine::Outcome stored = engine::readOutcome(outcomeFile);
        EXPECT_EQ(replay.world, world);
        EXPECT_EQ(replay.level, n);

        engine::HeadlessGame play(kGame, replay.world, replay.level, replay.seed, replay.lives);
        int timeAtExit = -1;
        for (const engine::InputState& input : replay.ticks) {
            if (play.over())
                break;
            play.tick(input);
            if (play.level().state.playerFinished && timeAtExit < 0)
                timeAtExit = play.level().state.timeRemaining;
        }
        const engine::HeadlessResult result = play.result();
        EXPECT_TRUE(result.exitReached) << engine::describe(result);
        EXPECT_TRUE(result.levelOver) << engine::describe(result);
        EXPECT_EQ(engine::outcomeDifferences(stored, engine::outcomeOf(result)), "")
            << "the engine plays the level differently; if that is meant, record it again with gtroute";
        // Fair time: the player gets clearly more than the solution needs; a main world's first
        // level leaves room to explore.
        const int timeLeft = play.level().properties.timeLeft;
        const int used = timeLeft - timeAtExit;
        if (timeAtExit >= 0) {
            EXPECT_GE(timeLeft * 10, used * 14) << "time " << timeLeft << ", used " << used;
            if (n == 1 && isMainWorld(world)) {
                EXPECT_GE(timeLeft, used * 3) << "time " << timeLeft << ", used " << used;
            }
        }
    }
    EXPECT_EQ(levels, isMainWorld(world) ? 10 : 5) << "a main world ships ten levels, a bonus world and the Beta World five";
}

std::string testName(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevels, testing::ValuesIn(worldsWithLevels()), testName);

} // namespace
