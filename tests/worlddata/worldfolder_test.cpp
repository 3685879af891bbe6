/*
 * Tests for the world-folder layer, run on real temporary directories. They cover listing the
 * worlds folder and the linked.dat file that names a media world. They also cover resolving the
 * media folder through at most one link, the three-line color.cfg text colour, and which strings
 * count as a world name. Each fixture test gets its own folder under the system temp directory and
 * removes it afterwards.
 */
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"
#include "worlddata/worldfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace worlddata;
namespace fs = std::filesystem;

namespace {

void put(const fs::path& file, const std::string& bytes) {
    // Binary mode writes the line endings exactly as given, so tests can place LF-only or CRLF
    // files.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string contentOf(const fs::path& file) {
    auto bytes = readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

class WorldFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id make the folder unique per test and per run, and a leftover
        // from an earlier run is removed before the worlds folder is made.
        game = fs::temp_directory_path() /
               ("gt-worlds-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(game);
        fs::create_directories(game / "worlds");
    }
    void TearDown() override { fs::remove_all(game); }

    // This returns the same path worldFolder computes, so tests compare against what the code
    // under test uses.
    fs::path makeWorld(const std::string& name) {
        fs::create_directories(worldFolder(game, name));
        return worldFolder(game, name);
    }

    fs::path game;
};

TEST_F(WorldFolders, ListsEveryEntryOfWorldsSortedIgnoringCase) {
    makeWorld("beta");
    makeWorld("Alpha");
    makeWorld("Gamma World");
    put(game / "worlds" / "notes.txt", "a plain file is listed like a world");
    // Sorting ignores case, so "beta" falls between "Alpha" and "Gamma World", and a plain file is
    // returned next to the folders.
    EXPECT_EQ(listWorlds(game), (std::vector<std::string>{"Alpha", "beta", "Gamma World", "notes.txt"}));

    // A game folder without a worlds folder gives an empty list instead of an error.
    EXPECT_TRUE(listWorlds(game / "nowhere").empty());
}

TEST_F(WorldFolders, LinkFileHoldsTheMediaWorldOnItsFirstLine) {
    const fs::path world = makeWorld("Copy");
    EXPECT_EQ(readLink(world), std::nullopt);

    writeLink(world, " Base World ");
    // writeLink stores the name exactly as given, followed by CRLF.
    EXPECT_EQ(contentOf(world / "linked.dat"), " Base World \r\n");
    EXPECT_EQ(readLink(world), " Base World "); // taken whole, blanks included

    put(world / "linked.dat", "Base\nignored second line\n");
    // Only the first line counts, and an LF ending is accepted as well.
    EXPECT_EQ(readLink(world), "Base");
}

TEST_F(WorldFolders, MediaFolderFollowsOneLinkStepOnly) {
    const fs::path plain = makeWorld("Plain");
    // A world without linked.dat is its own media folder.
    EXPECT_EQ(mediaFolder(game, "Plain"), plain);

    // "Copy" has its own graphics list, which is ignored; "Middle" is itself linked to "End",
    // which is not followed.
    const fs::path copy = makeWorld("Copy");
    put(copy / "graphics.dat", "own list");
    writeLink(copy, "Middle");
    writeLink(makeWorld("Middle"), "End");
    makeWorld("End");
    EXPECT_EQ(mediaFolder(game, "Copy"), worldFolder(game, "Middle"));
}

TEST_F(WorldFolders, BrokenLinkNamesTheLinkFile) {
    const fs::path world = makeWorld("Copy");
    writeLink(world, "Gone");
    try {
        mediaFolder(game, "Copy");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "linked.dat, line 1: the media world 'Gone' does not exist");
    }
    put(world / "linked.dat", "");
    EXPECT_THROW(mediaFolder(game, "Copy"), FileError); // would otherwise name "worlds" itself
    makeWorld("Other");
    put(world / "linked.dat", "../worlds/Other\r\n"); // a folder, but not by a world name
    EXPECT_THROW(mediaFolder(game, "Copy"), FileError);
}

TEST_F(WorldFolders, TextColourIsThreeLinesRedGreenBlue) {
    const fs::path world = makeWorld("W");
    writeTextColour(world, {255, 128, 0});
    EXPECT_EQ(contentOf(world / "color.cfg"), "Textcolor1 : 255\r\nTextcolor2 : 128\r\nTextcolor3 : 0\r\n");
    EXPECT_EQ(readTextColour(world), (TextColour{255, 128, 0}));

    put(world / "color.cfg", "Textcolor1 : 1\nTextcolor2 : 2\nTextcolor3 : 3\n"); // LF only
    EXPECT_EQ(readTextColour(world), (TextColour{1, 2, 3}));
}

TEST_F(WorldFolders, MalformedTextColourIsRejected) {
    const fs::path world = makeWorld("W");
    struct Case { const char* content; const char* message; };
    const Case cases[] = {
        {"Textcolor1 :\r\nTextcolor2 : 0\r\nTextcolor3 : 0\r\n", "color.cfg, line 1: Textcolor1: '' is not a whole number"},
        {"Textcolor1 : 0\r\nTextcolor2 : green\r\nTextcolor3 : 0\r\n", "line 2: Textcolor2: 'green' is not a whole number"},
        {"Textcolor1 : 0\r\nTextcolor2 : 0\r\n", "line 3: file ends early"},
        {nullptr, "color.cfg: cannot open"},
    };
    for (const Case& c : cases) {
        // Each case starts without color.cfg, so the previous case's file cannot leak in. A null
        // content leaves the file absent to test the open failure.
        fs::remove(world / "color.cfg");
        if (c.content)
            put(world / "color.cfg", c.content);
        try {
            readTextColour(world);
            ADD_FAILURE() << c.message;
        } catch (const FileError& e) {
            // Messages are matched as substrings, so the later cases check only the line part and
            // not the file name.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(WorldName, IsExactlyOneFolderName) {
    using namespace std::string_literals;
    // Dots inside a name are accepted, as "..x" and "x.." show; only "." and ".." on their own are
    // in the bad list.
    for (const std::string& good : {"Classic-World"s, "a"s, "New World 3"s, "..x"s, "x.."s, "B-Vosk-Media"s})
        EXPECT_TRUE(worlddata::isWorldName(good)) << good;
    // The s suffix keeps the embedded NUL in "a\0b"; built from a plain character pointer, the
    // string would stop at "a".
    for (const std::string& bad : {""s, "."s, ".."s, "../x"s, "a/b"s, "/"s, "/abs"s, "a\\b"s, "a\0b"s})
        EXPECT_FALSE(worlddata::isWorldName(bad)) << bad;
}
