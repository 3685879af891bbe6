/*
 * Tests level pairs: a .cfg properties file of CR LF "Key : value" lines, and a .dat map with one
 * byte per cell, row by row. The properties file has seven fixed lines and may go on with an
 * author line and then a line that marks an intermission. The game reader returns only the level,
 * and the editor reader also returns the author, using a default when the author line is missing.
 * Writing checks the size limits and replaces both files of a pair or neither. Every read error is
 * a FileError naming the file and the line or byte.
 */
#include "worlddata/fileerror.h"
#include "worlddata/level.h"
#include "worlddata/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

using namespace worlddata;
namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& file) {
    // readBytes returns the bytes, copied here into a string for direct comparison.
    auto bytes = readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

void put(const fs::path& file, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement; binary mode writes
    // "\r\n" unchanged.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The seven fixed lines of a properties file, describing a 40 x 30 level.
const char* const kSevenLines = "Name : Deep Cave\r\n"
                                "Mapsize X : 40\r\n"
                                "Mapsize Y : 30\r\n"
                                "Speed : 2\r\n"
                                "Finetuning : 1\r\n"
                                "Diamonds to Win : 12\r\n"
                                "Time Left : 160\r\n";

// With the standard pace the writer puts out Speed 2 and Finetuning 1, as the expected text in
// WritesTheLinesInOrderWithCrLf shows.
leveldata sampleLevel(int width, int height) {
    leveldata level;
    level.name = "Sample";
    level.mapsizeX = width;
    level.mapsizeY = height;
    level.diamondsToWin = 10;
    level.timeLeft = 160;
    setPace(level, kStandardPace);
    return level;
}

} // namespace

class LevelFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test and the process id, so tests and parallel
        // processes never share one; it is emptied before the test and removed after.
        folder = fs::temp_directory_path() /
                 ("gt-level-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(LevelFiles, SevenLineFileGetsDefaultAuthorAndNoIntermission) {
    put(folder / "level01.cfg", kSevenLines);

    // With no author line, the game reader reports no intermission, and the editor reader returns
    // the default author with the same properties.
    const leveldata game = readLevelProperties(folder / "level01.cfg");
    EXPECT_EQ(game.name, "Deep Cave");
    EXPECT_EQ(game.mapsizeX, 40);
    EXPECT_EQ(game.mapsizeY, 30);
    EXPECT_EQ(game.speed, 2);
    EXPECT_EQ(game.finetuning, 1);
    EXPECT_EQ(game.diamondsToWin, 12);
    EXPECT_EQ(game.timeLeft, 160);
    EXPECT_FALSE(game.intermission);

    const LevelProperties editor = readLevelPropertiesWithAuthor(folder / "level01.cfg");
    EXPECT_EQ(editor.author, "Pim Pimsen");
    EXPECT_FALSE(editor.level.intermission);
    EXPECT_EQ(editor.level.timeLeft, 160);
}

TEST_F(LevelFiles, LineAfterAuthorMarksIntermissionInAnyCase) {
    struct Case { const char* line; bool intermission; };
    // Only the exact word "intermission", in any letter case, marks an intermission. A trailing
    // space, an empty line or a "World : " line in that place does not.
    const Case cases[] = {
        {"intermission", true},
        {"INTERMISSION", true},
        {"InterMission", true},
        {"World : Crystal Caves", false}, // test.cfg of an ordinary level
        {"intermission ", false},
        {"", false},
    };
    for (const Case& c : cases) {
        put(folder / "test.cfg", std::string(kSevenLines) + "Author : Ann\r\n" + c.line + "\r\n");
        EXPECT_EQ(readLevelProperties(folder / "test.cfg").intermission, c.intermission) << c.line;
        const LevelProperties editor = readLevelPropertiesWithAuthor(folder / "test.cfg");
        EXPECT_EQ(editor.level.intermission, c.intermission) << c.line;
        EXPECT_EQ(editor.author, "Ann");
    }
}

TEST_F(LevelFiles, WritesTheLinesInOrderWithCrLf) {
    leveldata level = sampleLevel(20, 15);
    level.name = "Gold : Rush";
    level.intermission = true;
    // The optional last argument adds a "World : " line after the intermission line. A name
    // containing " : " is written unchanged.
    writeLevel(folder, "test", level, "Ann", LevelMap{}, std::string("Crystal Caves"));
    EXPECT_EQ(contentOf(folder / "test.cfg"), "Name : Gold : Rush\r\n"
                                              "Mapsize X : 20\r\n"
                                              "Mapsize Y : 15\r\n"
                                              "Speed : 2\r\n"
                                              "Finetuning : 1\r\n"
                                              "Diamonds to Win : 10\r\n"
                                              "Time Left : 160\r\n"
                                              "Author : Ann\r\n"
                                              "intermission\r\n"
                                              "World : Crystal Caves\r\n");

    // Without the intermission mark the "World : " line takes its place and is not read as one.
    level.intermission = false;
    writeLevel(folder, "test", level, "Ann", LevelMap{}, std::string("Crystal Caves"));
    EXPECT_FALSE(readLevelProperties(folder / "test.cfg").intermission);
    EXPECT_FALSE(readLevelPropertiesWithAuthor(folder / "test.cfg").level.intermission);
}

TEST_F(LevelFiles, PropertiesSurviveWriteAndRead) {
    struct Case { const char* name; const char* author; int pace; int speed; int finetuning; };
    // setPace derives speed and finetuning, for example pace 20 gives 5 and 0, and pace 9 gives 2
    // and 1; paceOf turns them back into the pace. Names and authors with extra " : " survive
    // because the value is everything after the first separator, and empty values survive too.
    const Case cases[] = {
        {"Gold : Rush : Again", "Ann : B", 20, 5, 0},
        {"", "", 4, 1, 0},
        {"Plain", "Pim Pimsen", 9, 2, 1},
    };
    for (const Case& c : cases) {
        leveldata level = sampleLevel(80, 60);
        level.name = c.name;
        setPace(level, c.pace);
        EXPECT_EQ(level.speed, c.speed);
        EXPECT_EQ(level.finetuning, c.finetuning);
        writeLevel(folder, "level07", level, c.author, LevelMap{});

        const LevelProperties back = readLevelPropertiesWithAuthor(folder / "level07.cfg");
        EXPECT_EQ(back.level.name, c.name);
        EXPECT_EQ(back.author, c.author);
        EXPECT_EQ(back.level.speed, c.speed);
        EXPECT_EQ(back.level.finetuning, c.finetuning);
        EXPECT_EQ(paceOf(back.level), c.pace);
        EXPECT_EQ(back.level.mapsizeX, 80);
        EXPECT_EQ(back.level.mapsizeY, 60);
    }
}

TEST_F(LevelFiles, MapIsStoredRowByRowOneByteACell) {
    const leveldata level = sampleLevel(20, 15);
    LevelMap map;
    // Cells are 1-based and stored at byte (y - 1) * width + (x - 1). So (1, 2) is byte 20, (5, 3)
    // is byte 44 and (20, 15) is byte 299, out of 20 * 15 = 300 bytes.
    map.at(1, 1) = 1;
    map.at(1, 2) = 2;
    map.at(20, 15) = 150;
    map.at(5, 3) = 0x10A; // only the low byte is written
    writeLevel(folder, "level01", level, "Ann", map);

    const std::string bytes = contentOf(folder / "level01.dat");
    ASSERT_EQ(bytes.size(), 300u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[20], 2); // byte 20 of a 20-wide map is cell (1, 2)
    EXPECT_EQ(bytes[2 * 20 + 4], 0x0A);
    EXPECT_EQ(static_cast<unsigned char>(bytes[299]), 150);

    const LevelMap back = readLevelMap(folder / "level01.dat", level);
    EXPECT_EQ(back.at(1, 1), 1);
    EXPECT_EQ(back.at(1, 2), 2);
    EXPECT_EQ(back.at(5, 3), 0x0A);
    EXPECT_EQ(back.at(20, 15), 150);
    // A cell outside the 20 x 15 level reads 0 after a read.
    EXPECT_EQ(back.at(21, 1), 0); // outside the level the grid stays empty

    // The map file size follows the level's size, not the map grid: 80 * 60 = 4800 bytes.
    writeLevel(folder, "level02", sampleLevel(80, 60), "Ann", map);
    EXPECT_EQ(contentOf(folder / "level02.dat").size(), 4800u);
}

TEST_F(LevelFiles, MapReaderIgnoresBytesBeyondTheMap) {
    const leveldata level = sampleLevel(20, 15);
    // The 50 bytes after the 300 that the map needs are never read, so their value of 255, above
    // the object limit, raises no error.
    put(folder / "level01.dat", std::string(300, '\x03') + std::string(50, '\xFF'));
    const LevelMap map = readLevelMap(folder / "level01.dat", level);
    EXPECT_EQ(map.at(20, 15), 3);
    EXPECT_EQ(map.at(1, 16), 0);
}

TEST_F(LevelFiles, ALevelNeedsBothFiles) {
    // levelExists needs both files of a pair but does not read them, so empty .dat files count.
    // Level 0 never exists, and listLevels returns the numbers of complete pairs in ascending
    // order.
    put(folder / "level03.cfg", kSevenLines); // no level03.dat
    put(folder / "level05.cfg", kSevenLines);
    put(folder / "level05.dat", "");
    put(folder / "level07.dat", "");          // no level07.cfg
    put(folder / "level10.cfg", kSevenLines);
    put(folder / "level10.dat", "");
    put(folder / "level99.cfg", kSevenLines);
    put(folder / "level99.dat", "");
    put(folder / "level00.cfg", kSevenLines); // level 0 does not exist
    put(folder / "level00.dat", "");

    EXPECT_FALSE(levelExists(folder, 3));
    EXPECT_TRUE(levelExists(folder, 5));
    EXPECT_FALSE(levelExists(folder, 0));
    EXPECT_EQ(listLevels(folder), (std::vector<int>{5, 10, 99}));
    // Level numbers are padded to two digits.
    EXPECT_EQ(levelBaseName(1), "level01");
    EXPECT_EQ(levelBaseName(10), "level10");
    EXPECT_EQ(levelBaseName(99), "level99");
}

TEST_F(LevelFiles, WriterRefusesSizesBeyondTheGrid) {
    // A width above 80 or a height above 60 is rejected before either file is written.
    EXPECT_THROW(writeLevel(folder, "level01", sampleLevel(81, 30), "Ann", LevelMap{}), FileError);
    EXPECT_THROW(writeLevel(folder, "level01", sampleLevel(40, 61), "Ann", LevelMap{}), FileError);
    EXPECT_FALSE(fs::exists(folder / "level01.cfg"));
    EXPECT_FALSE(fs::exists(folder / "level01.dat"));
}

TEST_F(LevelFiles, APairIsReplacedOnlyWhenBothNewFilesCanTakeItsPlace) {
    LevelMap map;
    writeLevel(folder, "level04", sampleLevel(20, 15), "Ann", map);
    const std::string oldCfg = contentOf(folder / "level04.cfg");
    // The map file cannot be replaced (a folder stands in its way): the old properties stay.
    put(folder / "level07.cfg", kSevenLines);
    // A folder in place of the map file makes the map replacement fail. The old properties file
    // must stay, and no new one may appear for level08.
    fs::create_directories(folder / "level07.dat" / "inside");
    EXPECT_THROW(writeLevel(folder, "level07", sampleLevel(20, 15), "Ann", map), FileError);
    EXPECT_EQ(contentOf(folder / "level07.cfg"), kSevenLines);
    // The same where the properties file did not exist before: none is left behind.
    fs::create_directories(folder / "level08.dat" / "inside");
    EXPECT_THROW(writeLevel(folder, "level08", sampleLevel(20, 15), "Ann", map), FileError);
    EXPECT_FALSE(fs::exists(folder / "level08.cfg"));
    // Nothing but the pairs and the folders in the way remain.
    std::vector<std::string> names;
    // The exact listing shows that the failed writes left no extra files next to the pairs.
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"level04.cfg", "level04.dat", "level07.cfg", "level07.dat", "level08.dat"}));
    EXPECT_EQ(contentOf(folder / "level04.cfg"), oldCfg);
}

TEST_F(LevelFiles, MalformedFilesAreRejectedWithFileAndPlace) {
    const std::string cfgHead = "Name : x\r\n";
    struct Case {
        const char* what;
        std::string cfg;                  // properties file; the case is about it when dat is empty
        std::string dat;                  // map file content ("-" = no map file)
        const char* message;
    };
    const std::string good = kSevenLines; // 40 x 30
    const Case cases[] = {
        {"short file", "Name : x\r\nMapsize X : 40\r\n", "", "level01.cfg, line 3: file ends early"},
        {"no properties file", "-", "", "level01.cfg: cannot open"},
        {"word for a number", cfgHead + "Mapsize X : forty\r\n", "", "line 2: Mapsize X: 'forty' is not a whole number"},
        {"width too large", cfgHead + "Mapsize X : 81\r\nMapsize Y : 30\r\n", "", "line 2: Mapsize X: 81 is outside 20..80"},
        {"height too small", cfgHead + "Mapsize X : 20\r\nMapsize Y : 14\r\n", "", "line 3: Mapsize Y: 14 is outside 15..60"},
        {"line without colon", cfgHead + "Mapsize X : 20\r\nMapsize Y : 15\r\nSpeed : 2\r\nFinetuning : 1\r\n"
                                         "Diamonds to Win : 5\r\nTime Left 99\r\n",
         "", "line 7: Time Left: '' is not a whole number"},
        {"map too short", good, std::string(40 * 30 - 1, '\0'), "level01.dat: file ends at byte 1199, but a 40 x 30 map needs 1200 bytes (cell (40, 30) is missing)"},
        {"no map file", good, "-", "level01.dat: cannot open"},
        {"object above 150", good, std::string(41, '\0') + '\x97' + std::string(1200, '\0'),
         "level01.dat: byte 41 (cell (2, 2)): object number 151 is above 150"},
    };
    for (const Case& c : cases) {
        fs::remove(folder / "level01.cfg");
        fs::remove(folder / "level01.dat");
        // "-" means the file is not written at all, so the reader fails to open it.
        if (c.cfg != "-")
            put(folder / "level01.cfg", c.cfg);
        if (c.dat != "-")
            put(folder / "level01.dat", c.dat);
        // A non-empty dat, including "-", means the properties must load and the map read must
        // fail. An empty dat means the properties read itself must fail, and ASSERT_TRUE then ends
        // the test at the first case whose properties are accepted.
        const bool aboutMap = !c.dat.empty();
        try {
            const leveldata level = readLevelProperties(folder / "level01.cfg");
            ASSERT_TRUE(aboutMap) << c.what << ": properties accepted";
            readLevelMap(folder / "level01.dat", level);
            ADD_FAILURE() << c.what << ": map accepted";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        if (!aboutMap) {
            // Every properties fault that the game reader rejects must also be rejected by the
            // editor reader.
            EXPECT_THROW(readLevelPropertiesWithAuthor(folder / "level01.cfg"), FileError) << c.what;
        }
    }
}
