/*
 * Tests the progress files kept in the data folder. A world's .sav file holds one '0' or '1' byte
 * per level, and score.dat holds the highscore as four bytes. Also tests finding a world's next
 * level from its files and the table of bonus worlds unlocked by each main world.
 */
#include "gamefolder.h"

#include "gemtrove/progress.h"
#include "worlddata/fileerror.h"

using ProgressTest = GameFolderTest;

TEST_F(ProgressTest, MarkingALevelChangesOnlyItsByte) {
    makeWorld("W");
    game::createMissingProgressFiles(game, {"W"});
    game::markLevelReached(game, "W", 12);
    // A new .sav file has 99 bytes with only level 1 unlocked; reaching level 12 sets byte index
    // 11.
    std::string expected = "1" + std::string(98, '0');
    expected[11] = '1';
    EXPECT_EQ(readFile(game / "data" / "W.sav"), expected);
    auto progress = game::readProgress(game, "W");
    EXPECT_TRUE(game::levelUnlocked(progress, 1));
    EXPECT_TRUE(game::levelUnlocked(progress, 12));
    EXPECT_FALSE(game::levelUnlocked(progress, 2));
}

TEST_F(ProgressTest, MissingFolderReadsAllLockedAndBadFilesAreReported) {
    game::Progress locked;
    locked.fill('0');
    // A world without a folder reads as all locked instead of failing, but a folder without its
    // .sav file is an error.
    EXPECT_EQ(game::readProgress(game, "Nowhere"), locked);
    makeWorld("W");
    EXPECT_THROW(game::readProgress(game, "W"), worlddata::FileError);     // missing file
    EXPECT_THROW(game::markLevelReached(game, "W", 1), worlddata::FileError);
    std::ofstream(game / "data" / "W.sav") << "101";
    EXPECT_THROW(game::readProgress(game, "W"), worlddata::FileError);     // damaged: 3 bytes
}

TEST_F(ProgressTest, HighscoreIsFourBytesMostSignificantFirst) {
    // A missing highscore file is created holding 2815 (0x0AFF).
    EXPECT_EQ(game::readOrCreateHighscore(game), 2815);
    EXPECT_EQ(readFile(game / "data" / "score.dat"), std::string("\x00\x00\x0A\xFF", 4));
    game::updateHighscore(game, 70000);
    // 70000 is 0x00011170.
    EXPECT_EQ(readFile(game / "data" / "score.dat"), std::string("\x00\x01\x11\x70", 4));
    game::updateHighscore(game, 70000); // equal: untouched
    // An equal or lower score leaves the stored one as it is.
    game::updateHighscore(game, 100);
    EXPECT_EQ(game::readHighscore(game), 70000);
}

TEST_F(ProgressTest, NextLevelSkipsGapsAndStopsAt99) {
    makeWorld("W", {1, 2, 5, 99});
    auto folder = game / "worlds" / "W";
    // Level 3 has only its .cfg, so it is skipped.
    std::ofstream(folder / "level03.cfg") << "x"; // no map file: not a level
    EXPECT_EQ(game::nextLevel(folder, 0), 1);
    EXPECT_EQ(game::nextLevel(folder, 2), 5);
    EXPECT_EQ(game::nextLevel(folder, 5), 99);
    // Nothing follows level 99.
    EXPECT_EQ(game::nextLevel(folder, 99), std::nullopt);
}

TEST(Unlocks, TableOfBonusWorlds) {
    using V = std::vector<std::string>;
    // The argument is the main world's index, and 11 and above unlock nothing.
    EXPECT_EQ(game::bonusWorldsUnlockedBy(1), (V{"B-Vosk-I", "B-Vosk-II"}));
    EXPECT_EQ(game::bonusWorldsUnlockedBy(6), (V{"B-Vosk-XI"}));
    EXPECT_EQ(game::bonusWorldsUnlockedBy(7), (V{"NoOne-1", "NoOne-2"}));
    EXPECT_EQ(game::bonusWorldsUnlockedBy(9), (V{"NoOne-5"}));
    EXPECT_EQ(game::bonusWorldsUnlockedBy(10), (V{"BrutaloVosk"}));
    EXPECT_TRUE(game::bonusWorldsUnlockedBy(11).empty());
}
