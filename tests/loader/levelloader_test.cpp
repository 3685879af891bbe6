/*
 * Tests engine::loadLevel and its helpers on a sample world "W", written afresh into a temporary
 * folder named after each test. The cases cover filling the cave and start grid from the map, the
 * space holder and player objects, and speed scaling by pace. Others cover the pace values derived
 * from speed and finetuning, the camera start, the test level pair, restart and the player search.
 * The rest cover the errors for missing files or an unplayable pace. rewriteLevel changes level 1
 * on disk, and load must follow it for the change to take effect.
 */
#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/random.h"
#include "tools/sampleworld/sampleworld.h"
#include "worlddata/effects.h"
#include "worlddata/fileerror.h"
#include "worlddata/level.h"
#include "worlddata/objectfile.h"
#include "worlddata/worldfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace engine;

namespace {

class LoaderTest : public ::testing::Test {
protected:
    // The folder name includes the test name, so tests never share files;
    // MissingOrBadFilesAreReportedByName calls SetUp again to restore the removed file.
    void SetUp() override {
        game = fs::temp_directory_path() /
               ("gt-loader-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(game);
        writeSampleWorld(game, "W");
        world = worlddata::worldFolder(game, "W");
    }
    void TearDown() override { fs::remove_all(game); }

    // Each call replaces the held Level, so a reference returned by an earlier call no longer
    // refers to a live object; std::nullopt loads the game folder's test pair instead of a
    // numbered level.
    Level& load(std::optional<int> number = 1) {
        level = std::make_unique<Level>();
        Random random(7);
        loadLevel(*level, random, {game, "W", number});
        return *level;
    }

    // Rewrites level 1 with changed properties and, optionally, a bigger map.
    void rewriteLevel(int speed, int finetuning, int width = 20, int height = 15) {
        auto props = worlddata::readLevelProperties(world / "level01.cfg");
        auto map = worlddata::readLevelMap(world / "level01.dat", props);
        props.speed = speed;
        props.finetuning = finetuning;
        props.mapsizeX = width;
        props.mapsizeY = height;
        worlddata::writeLevel(world, "level01", props, "t", map);
    }

    fs::path game, world;
    std::unique_ptr<Level> level;
};

} // namespace

TEST_F(LoaderTest, FillsStartGridAndCaveFromTheMap) {
    Level& l = load();
    EXPECT_EQ(l.properties.name, "First Steps");
    EXPECT_EQ(l.width(), 20);
    EXPECT_EQ(l.height(), 15);
    // Right after loading, the playing cave equals the start grid that restart copies back.
    EXPECT_TRUE(l.cave == l.startGrid);
    EXPECT_EQ(l.cave.at(2, 2).objectNumber, worlddata::kObjectStart);
    EXPECT_EQ(l.cave.at(1, 1).objectNumber, 7); // steel border
    // x = 21 lies past the 20-column map, and such a cell holds object 0.
    EXPECT_EQ(l.cave.at(21, 1).objectNumber, 0); // outside the level
    const maps& gem = l.cave.at(11, 2);
    EXPECT_EQ(gem.objectNumber, 6);
    EXPECT_EQ(gem.aniFrame, 1);
    EXPECT_EQ(gem.aniDelay, l.objects[6].aniSpeed);
    EXPECT_EQ(gem.motion, Motion::left); // every object's default moving type is "left"
    EXPECT_EQ(gem.moveDir, MoveDir::none);
    EXPECT_EQ(l.state.gameState, GameState::aufbau);
    EXPECT_EQ(l.state.curtainOffset, 930);
    EXPECT_EQ(l.state.timeRemaining, 150);
    EXPECT_EQ(l.state.hudY, -60);
    EXPECT_EQ(l.state.cameraX, 1);
    EXPECT_EQ(l.state.cameraY, 1);
}

TEST_F(LoaderTest, DefinesSpaceHolderAndPlayer) {
    Level& l = load();
    const RuntimeObject& holder = l.objects[kSpaceHolder];
    EXPECT_EQ(holder.name, "SpaceHolder");
    EXPECT_EQ(holder.type, "block");
    EXPECT_EQ(holder.transform, kSpaceHolder);
    EXPECT_EQ(holder.fallType, "edge");
    EXPECT_EQ(holder.radius, 0);
    EXPECT_FALSE(holder.destroyableExp1 || holder.destroyableExp2 || holder.destroyableExp3);
    const RuntimeObject& player = l.objects[kPlayer];
    EXPECT_EQ(player.name, "Playersprite");
    EXPECT_EQ(player.type, "player");
    EXPECT_EQ(player.aniSpeed, 20);
    EXPECT_TRUE(player.destroyableExp1);
    EXPECT_FALSE(player.destroyableExp2);
    EXPECT_TRUE(player.destroyableExp3);
    EXPECT_EQ(player.radius, 2);
    EXPECT_EQ(player.explosionType, 3);
    // Slot 0's speed stays 20, while the player's 20 is the same number after scaling.
    EXPECT_EQ(l.objects[0].aniSpeed, 20); // never scaled
}

TEST(ScaleSpeed, RoundsHalvesToEven) {
    struct Case { int value, pace, expected; };
    // Each expected value is value × pace / 9 rounded to the nearest integer: 3 × 6 = 18 and 18 /
    // 9 = 2, while 1 × 4 / 9 ≈ 0.44 becomes 0 and 1 × 5 / 9 ≈ 0.56 becomes 1.
    const Case cases[] = {
        {10, 9, 10}, {10, 18, 20}, {5, 9, 5}, {5, 18, 10},
        {9, 4, 4},   // 36/9 exact
        {3, 6, 2},   // 18/9 = 2
        {1, 9, 1},   {1, 4, 0},   // 4/9 rounds down
        {9, 5, 5},   {1, 5, 1},   // 5/9 rounds up
        {27, 1, 3},  {3, 3, 1},   // 9/9 = 1
        {-3, 3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaleSpeed(c.value, c.pace), c.expected) << c.value << " x " << c.pace << " / 9";
}

TEST_F(LoaderTest, SpeedsScaleWithThePaceOfTheLevel) {
    // Object speed 5 doubles to 10 at the standard pace 9 and to 20 at pace 18; the background's
    // speed 5 stays 5 and becomes 10.
    struct Case { int speed, finetuning, objectSpeed, backgroundSpeed, effectSpeed; };
    // Speed 2 with finetuning 1 gives pace 2 × 4 + 1 = 9, and speed 4 with finetuning 2 gives 18;
    // the effect's speed 6 doubles to 12 and 24 like the object's.
    const Case cases[] = {{2, 1, 10, 5, 12}, {4, 2, 20, 10, 24}};
    for (const auto& c : cases) {
        rewriteLevel(c.speed, c.finetuning);
        Level& l = load();
        EXPECT_EQ(l.objects[3].aniSpeed, c.objectSpeed);
        EXPECT_EQ(l.background.aniSpeed, c.backgroundSpeed);
        EXPECT_EQ(l.state.bgDelay, c.backgroundSpeed);
        EXPECT_EQ(l.effects.entries[1].aniSpeed, c.effectSpeed); // "blank" effect, speed 6
    }
}

TEST_F(LoaderTest, PaceValuesFromSpeedAndFinetuning) {
    // In every row timeTicks is 10 × (4 × speed + finetuning) and prestart is four times that:
    // speed 3 with finetuning 3 gives 10 × 15 = 150 and 600. stepBase is 4 × speed.
    struct Case { int s, f; int scroll, q1, q2, stepBase, stepF, timeTicks, prestart; };
    const Case cases[] = {
        {1, 0, 10, 0, 0, 4, 0, 40, 160},
        {1, 3, 5, 1, 2, 4, 3, 70, 280},
        {2, 1, 4, 0, 0, 8, 1, 90, 360},
        {2, 2, 4, 1, 1, 8, 2, 100, 400},
        {3, 3, 2, 1, 2, 12, 3, 150, 600},
        {5, 0, 2, 0, 0, 20, 0, 200, 800},
        {2, 5, 5, 0, 0, 8, 0, 80, 320}, // finetuning above 3 plays as 0
    };
    for (const auto& c : cases) {
        rewriteLevel(c.s, c.f);
        Level& l = load();
        SCOPED_TRACE(std::to_string(c.s) + "/" + std::to_string(c.f));
        EXPECT_EQ(l.state.scrollStep, c.scroll);
        EXPECT_EQ(l.state.quarterOffsets[0], c.q1);
        EXPECT_EQ(l.state.quarterOffsets[1], c.q2);
        EXPECT_EQ(l.state.stepBase, c.stepBase);
        EXPECT_EQ(l.state.finetuning, c.stepF);
        EXPECT_EQ(l.state.timeTickCounter, c.timeTicks);
        EXPECT_EQ(l.state.prestartCounter, c.prestart);
    }
    // The speed conversion still uses the pace as written: 2 * 4 + 5 = 13.
    rewriteLevel(2, 5);
    // Object speed 5 doubled to 10, scaled by the unclamped pace 13 rather than by 8.
    EXPECT_EQ(load().objects[3].aniSpeed, scaleSpeed(10, 13));
}

TEST_F(LoaderTest, CameraStartsMidwayOnLargeMaps) {
    // The 80 by 60 map starts the camera at (30, 23); a 22 by 17 map stays at (1, 1), and one more
    // column and row moves only cameraY to 2.
    rewriteLevel(2, 1, 80, 60);
    Level& l = load();
    EXPECT_EQ(l.state.cameraX, 30);
    EXPECT_EQ(l.state.cameraY, 23);
    rewriteLevel(2, 1, 22, 17);
    EXPECT_EQ(load().state.cameraX, 1);
    // level-> reads the same Level that load() just returned.
    EXPECT_EQ(level->state.cameraY, 1);
    rewriteLevel(2, 1, 23, 18);
    EXPECT_EQ(load().state.cameraX, 1);
    EXPECT_EQ(level->state.cameraY, 2);
}

TEST_F(LoaderTest, TestPairComesFromTheGameFolder) {
    auto props = worlddata::readLevelProperties(world / "level01.cfg");
    auto map = worlddata::readLevelMap(world / "level01.dat", props);
    props.name = "On Trial";
    // Writes the pair under the name "test" into the game folder itself, not into the world
    // folder.
    worlddata::writeLevel(game, "test", props, "me", map, std::string("W"));
    EXPECT_EQ(load(std::nullopt).properties.name, "On Trial");
}

TEST_F(LoaderTest, RestartBringsBackTheLoadedCaveAndKeepsLivesAndScore) {
    Level& l = load();
    l.state.lives = 2;
    l.state.currentScore = 1234;
    l.state.diamondsCollected = 5;
    l.state.gameState = GameState::death;
    l.cave.at(5, 5).objectNumber = 0;
    l.objects[5].activated = true;
    // Restart copies the start grid back, keeps lives and score, zeroes the diamond count, returns
    // the state to aufbau and clears object 5's activated flag.
    restartLevel(l);
    EXPECT_TRUE(l.cave == l.startGrid);
    EXPECT_EQ(l.state.lives, 2);
    EXPECT_EQ(l.state.currentScore, 1234);
    EXPECT_EQ(l.state.diamondsCollected, 0);
    EXPECT_EQ(l.state.gameState, GameState::aufbau);
    EXPECT_FALSE(l.objects[5].activated);
}

TEST_F(LoaderTest, FindPlayerTakesTheLastMatchInRowOrder) {
    Level& l = load();
    // (10, 9) comes after the start at (2, 2) in row order, so the later cell wins.
    l.cave.at(10, 9).objectNumber = kPlayer; // start is at (2, 2), earlier in row order
    findPlayer(l);
    EXPECT_TRUE(l.state.playerAlive);
    EXPECT_EQ(l.state.playerX, 10);
    EXPECT_EQ(l.state.playerY, 9);
}

TEST_F(LoaderTest, MissingOrBadFilesAreReportedByName) {
    struct Case { const char* remove; std::optional<int> number; const char* message; };
    const Case cases[] = {
        {"main.cfg", 1, "main.cfg: required file is missing"},
        {"sfx.cfg", 1, "sfx.cfg: required file is missing"},
        {"level01.dat", 1, "level01.dat"},
        {"level01.cfg", 1, "level01.cfg"},
        {nullptr, 2, "level02.cfg"},
        {nullptr, std::nullopt, "test.cfg"},
    };
    for (const auto& c : cases) {
        // Rewrites the whole world, restoring the file the previous case removed.
        SetUp();
        if (c.remove)
            fs::remove(world / c.remove);
        try {
            load(c.number);
            // Reached only when load returned without throwing.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const worlddata::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(LoaderTest, RejectsPaceTheGameCannotPlay) {
    // Speeds 0 and 6 and a negative finetuning are rejected, whereas finetuning 5 loads and plays
    // as 0.
    for (auto [speed, finetuning] : {std::pair{0, 1}, {6, 0}, {2, -1}}) {
        rewriteLevel(speed, finetuning);
        EXPECT_THROW(load(), worlddata::FileError) << speed << "/" << finetuning;
    }
}
