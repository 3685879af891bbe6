/*
 * Checks the world scan on a temporary game folder from the GameFolderTest fixture. It covers
 * which names count as built-in worlds, that a scan lists every world folder, and that only custom
 * worlds go into customGames. It also checks that a scan writes a 99-character progress file for
 * each world lacking one and leaves existing ones alone.
 */
#include "gamefolder.h"

#include "gemtrove/progress.h"
#include "gemtrove/worldscan.h"

using WorldScanTest = GameFolderTest;

TEST(WorldScan, BuiltInNames) {
    struct Case { const char* name; bool builtIn; };
    // Matching is case-sensitive ("classic-world" is not built in), and "NoOne" counts only with a
    // number after a dash.
    const Case cases[] = {
        {"Classic-World", true}, {"MasterCaves", true}, {"BrutaloVosk", true},
        {"B-Vosk-I", true}, {"B-Vosk-XII", true}, {"NoOne-10", true},
        {"NoOne", false}, {"BetaWorld", false}, {"classic-world", false}, {"My World", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::isBuiltInWorld(c.name), c.builtIn) << c.name;
}

TEST_F(WorldScanTest, ListsWorldsPicksCustomGamesAndCreatesProgressFiles) {
    makeWorld("Classic-World", {1, 2});
    makeWorld("Frozen-Times", {1});
    makeWorld("My Cave");
    makeWorld("NoOne-3");
    auto scan = game::scanWorlds(game);
    EXPECT_EQ(scan.worlds.size(), 4u);
    EXPECT_EQ(scan.customGames, std::vector<std::string>{"My Cave"});
    // A new progress file is 99 characters: Frozen-Times gets all zeros, while My Cave and
    // Classic-World get "1" followed by 98 zeros.
    EXPECT_EQ(readFile(game / "data" / "Frozen-Times.sav"), std::string(99, '0'));
    EXPECT_EQ(readFile(game / "data" / "My Cave.sav"), "1" + std::string(98, '0'));
    EXPECT_EQ(readFile(game / "data" / "Classic-World.sav"), "1" + std::string(98, '0'));
    EXPECT_EQ(game::worldLevels(game, "Classic-World"), (std::vector<int>{1, 2}));
}

TEST_F(WorldScanTest, NoCustomWorldGivesTheNoGamesEntryAndExistingProgressStays) {
    makeWorld("Classic-World", {1});
    // The progress is written before the scan, so the scan finds it and must not overwrite it.
    std::ofstream(game / "data" / "Classic-World.sav", std::ios::binary) << std::string(99, '1');
    auto scan = game::scanWorlds(game);
    // With only a built-in world present, customGames holds the single entry "No Games Found"
    // instead of being empty.
    EXPECT_EQ(scan.customGames, std::vector<std::string>{"No Games Found"});
    EXPECT_EQ(readFile(game / "data" / "Classic-World.sav"), std::string(99, '1'));
}

TEST_F(WorldScanTest, MoreThanThirtyWorldsAreAllListed) {
    // Forty worlds, more than thirty, and every one must appear in the scan result.
    for (int i = 0; i < 40; ++i)
        makeWorld("World" + std::to_string(i));
    EXPECT_EQ(game::scanWorlds(game).worlds.size(), 40u);
}
