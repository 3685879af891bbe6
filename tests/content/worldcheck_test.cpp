/*
 * Checks that the world checker reports exactly the expected findings for a world built from the
 * default content. The suite fixture writes one world folder, plus a small test level, into a
 * temporary game folder once. Each test copies that folder, damages one thing (the graphics or
 * sound lists, a level, the music, or the link to a media world), and matches the check::describe
 * texts from check::checkWorld against expected substrings and a count. SetUpTestSuite must have
 * run before SetUp copies the folder, and TearDown removes only the copy.
 */
#include "content/generator/objectset.h"
#include "content/generator/worldprofile.h"
#include "content/generator/worldwriter.h"
#include "content/music/xmmodule.h"
#include "tools/gtcheck/worldcheck.h"
#include "worlddata/level.h"
#include "worlddata/medialist.h"
#include "worlddata/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One complete world of the default content in a scratch game folder, written once; each test
// works on a copy of it.
class WorldCheckTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // pristine_ is a heap-held static path. The process id in the folder name keeps two runs
        // of this test binary from sharing one folder.
        pristine_ = new fs::path(fs::temp_directory_path() / ("worldcheck-test-" + std::to_string(::getpid())));
        // Clears anything left under the same name before the world is written.
        fs::remove_all(*pristine_);
        // SetUp hard-codes world_ as "Classic-World", so the folder of this first profile must
        // carry that name.
        const content::WorldProfile& profile = content::mainWorldProfiles().front();
        const fs::path folder = *pristine_ / "worlds" / profile.folder;
        content::writeWorldFiles(folder, profile);
        worlddata::leveldata level;
        level.name = "Check";
        level.mapsizeX = 20;
        level.mapsizeY = 15;
        level.diamondsToWin = 2;
        level.timeLeft = 100;
        worlddata::setPace(level, 9);
        worlddata::LevelMap map;
        // Fills the 1-based 20 by 15 map with earth inside a ring of border cells. The two gems
        // set below match diamondsToWin = 2, so the level holds exactly what its exit needs.
        for (int y = 1; y <= 15; ++y)
            for (int x = 1; x <= 20; ++x)
                map.at(x, y) = (x == 1 || y == 1 || x == 20 || y == 15) ? content::kBorder : content::kEarth;
        map.at(2, 2) = content::kStart;
        map.at(19, 14) = content::kExit;
        map.at(5, 5) = map.at(6, 5) = content::kGem;
        // The tests read this level back as level01.cfg and level01.dat in the world folder.
        worlddata::writeLevel(folder, "level01", level, "Gemtrove", map);
    }
    static void TearDownTestSuite()
    {
        fs::remove_all(*pristine_);
        delete pristine_;
    }
    void SetUp() override
    {
        // The copy is a sibling path ending in "-copy", so removing it never touches the pristine
        // tree.
        game_ = fs::path(*pristine_).concat("-copy");
        fs::remove_all(game_);
        fs::copy(*pristine_, game_, fs::copy_options::recursive);
        world_ = game_ / "worlds" / "Classic-World";
    }
    void TearDown() override { fs::remove_all(game_); }

    // Turns each finding into its text, so the tests compare plain strings.
    std::vector<std::string> findings()
    {
        std::vector<std::string> out;
        for (const check::Finding& f : check::checkWorld(game_, "Classic-World"))
            out.push_back(check::describe(f));
        return out;
    }

    // Matches by substring, so an expected text may leave out a prefix such as the game folder.
    static bool has(const std::vector<std::string>& all, const std::string& part)
    {
        return std::any_of(all.begin(), all.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
    }

    static fs::path* pristine_;
    fs::path game_, world_;
};

fs::path* WorldCheckTest::pristine_ = nullptr;

TEST_F(WorldCheckTest, AWorldOfTheDefaultContentHasNoFinding)
{
    // Comparing with an empty vector prints every unexpected finding if the check fails.
    EXPECT_EQ(findings(), std::vector<std::string>{});
}

TEST_F(WorldCheckTest, NamesAMissingPictureAndAMissingSoundVariant)
{
    worlddata::GraphicsList graphics;
    graphics.load(world_ / "graphics.dat");
    // The dereferenced find results require these four names to be in the default lists.
    graphics.remove(*graphics.find("boulder"));
    graphics.remove(*graphics.find("gameover"));
    graphics.save(world_ / "graphics.dat");
    worlddata::SoundList sounds;
    sounds.load(world_ / "sounds.dat");
    sounds.remove(*sounds.find("dig4"));
    sounds.remove(*sounds.find("extralife"));
    sounds.save(world_ / "sounds.dat");

    const auto all = findings();
    EXPECT_TRUE(has(all, "worlds/Classic-World/main.cfg: object 7 \"Boulder\": the picture \"boulder\" is not in the graphics list"));
    EXPECT_TRUE(has(all, "the sound family \"dig\" lacks its variant \"dig4\""));
    EXPECT_TRUE(has(all, "HUD LiveUp: the sound \"extralife\" is not in the sound list"));
    EXPECT_TRUE(has(all, "worlds/Classic-World/graphics.dat: the picture \"gameover\" is missing"));
    // A count of 4 shows that each of the four removals gives exactly one finding, each reported
    // from a different place.
    EXPECT_EQ(all.size(), 4u);
}

TEST_F(WorldCheckTest, NamesLevelsWithoutStartOrExitOrWithTooFewGems)
{
    // Level01 is read back and turned into two broken variants, level02 and level03.
    worlddata::leveldata level = worlddata::readLevelProperties(world_ / "level01.cfg");
    worlddata::LevelMap map = worlddata::readLevelMap(world_ / "level01.dat", level);
    // Level02 loses its start and needs 3 diamonds while its map still holds only 2 gems.
    map.at(2, 2) = content::kEarth;
    level.diamondsToWin = 3;
    worlddata::writeLevel(world_, "level02", level, "Gemtrove", map);
    // Level03 restores the start and the diamond count but puts the undefined number 77 on the
    // exit cell, so it yields both "no exit" and "object 77" findings.
    map.at(2, 2) = content::kStart;
    map.at(19, 14) = 77; // no such object
    level.diamondsToWin = 2;
    worlddata::writeLevel(world_, "level03", level, "Gemtrove", map);

    const auto all = findings();
    EXPECT_TRUE(has(all, "level02.dat: the level has no start"));
    EXPECT_TRUE(has(all, "level02.cfg: the exit needs 3 diamonds, but the level holds at most 2"));
    EXPECT_TRUE(has(all, "level03.dat: the level has no exit"));
    EXPECT_TRUE(has(all, "level03.dat: cell (19, 14) holds object 77, which main.cfg does not define"));
    EXPECT_EQ(all.size(), 4u);
}

TEST_F(WorldCheckTest, NamesMusicThatDoesNotLoadOrLacksTheFiveOrders)
{
    worlddata::writeFileAtomically(world_ / "music.dat", "not a module");
    EXPECT_TRUE(has(findings(), "music.dat: the module does not load"));

    // A minimal module that does load but has only three orders, all pointing at pattern 0,
    // against the five orders 0 to 4 that the game jumps to.
    music::XmModule module;
    module.channels = 2;
    module.patterns.push_back(music::XmPattern(16, 2));
    module.orders = {0, 0, 0};
    const auto bytes = music::writeXm(module);
    worlddata::writeFileAtomically(world_ / "music.dat", std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(has(findings(), "music.dat: the module has 3 orders; the game jumps to orders 0 to 4"));
}

TEST_F(WorldCheckTest, FollowsTheLinkToTheMediaWorld)
{
    // The linked world holds only config and level files. Its graphics, sounds and music must come
    // through the link.
    const fs::path linked = game_ / "worlds" / "Linked";
    fs::create_directories(linked);
    for (const char* file : {"main.cfg", "sfx.cfg", "color.cfg", "level01.cfg", "level01.dat"})
        fs::copy_file(world_ / file, linked / file);
    worlddata::writeLink(linked, "Classic-World");
    EXPECT_TRUE(check::checkWorld(game_, "Linked").empty());

    // Pointing the link at a world that does not exist leaves exactly one finding.
    worlddata::writeLink(linked, "Nowhere");
    const auto found = check::checkWorld(game_, "Linked");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(check::describe(found[0]).find("the media world 'Nowhere' does not exist"), std::string::npos);
}

} // namespace
