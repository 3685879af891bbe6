/*
 * Tests for WorldFolders, which creates, copies, links, renames and deletes world folders under a
 * game directory. New names take a prefix plus the smallest free number, and new and linked worlds
 * get default loading and change pictures. Copies need every file in kWorldFiles. A helper builds
 * complete worlds whose files have distinct contents, so copies can be compared byte for byte.
 */
#include "platform/jpeg.h"
#include "worlddata/textfile.h"
#include "worlddata/worldfolder.h"
#include "worldhub/defaultpictures.h"
#include "worldhub/worldfolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using worldhub::RenameStep;
using worldhub::WorldError;
using worldhub::WorldFolders;

class WorldFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = fs::temp_directory_path() / ("worldhub-test-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(game_);
        fs::create_directories(game_ / "worlds");
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps cleanup from throwing when an entry cannot be removed.
        fs::remove_all(game_, ec);
    }

    fs::path world(const std::string& name) { return game_ / "worlds" / name; }
    void write(const fs::path& file, const std::string& text = "x") {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A world with every file a copy needs, its lists (or a link), levels and music.
    void makeCompleteWorld(const std::string& name, const std::string& linkedTo = "") {
        // Each required file holds its own name and the world's, so a copied file can be traced to
        // its source.
        for (const char* file : worldhub::kWorldFiles)
            write(world(name) / file, std::string(file) + " of " + name);
        // Without a link the world carries its own graphics and sound lists; with one, linked.dat
        // takes their place.
        if (linkedTo.empty()) {
            write(world(name) / "graphics.dat");
            write(world(name) / "sounds.dat");
        } else {
            worlddata::writeLink(world(name), linkedTo);
        }
        // Levels and music are added so tests can check that copies leave them behind.
        write(world(name) / "level01.cfg");
        write(world(name) / "level01.dat");
        write(world(name) / "music.dat");
    }
    std::string read(const fs::path& file) {
        const std::vector<std::uint8_t> bytes = worlddata::readBytes(file);
        return std::string(bytes.begin(), bytes.end());
    }

    fs::path game_;
};

TEST_F(WorldFoldersTest, FreeNamesTakeTheSmallestGapAndCopiesFallBackToZero) {
    WorldFolders folders(game_);
    fs::create_directory(world("New-World1"));
    fs::create_directory(world("New-World3"));
    // Numbers 1 and 3 are taken, so the smallest gap is 2.
    EXPECT_EQ(folders.freeNumber("New-World"), 2);
    EXPECT_EQ(folders.createWorld(), "New-World2");

    for (int n = 1; n <= 99; ++n)
        fs::create_directories(world("Copy-World" + std::to_string(n)));
    // With 1 to 99 all taken no number is free, and copyWorld then falls back to Copy-World0.
    EXPECT_EQ(folders.freeNumber("Copy-World"), std::nullopt);
    makeCompleteWorld("Full");
    EXPECT_EQ(folders.copyWorld("Full"), "Copy-World0");

    for (int n = 1; n <= 99; ++n)
        fs::create_directories(world("New-World" + std::to_string(n)));
    // New-World1 to New-World99 now all exist, and creating a world has no such fallback, so it
    // throws.
    EXPECT_THROW(folders.createWorld(), WorldError) << "no free name left for a new world";
}

TEST_F(WorldFoldersTest, NewAndLinkedWorldsGetTheDefaultPictures) {
    WorldFolders folders(game_);
    const std::string created = folders.createWorld();
    EXPECT_EQ(created, "New-World1");
    const worlddata::Picture loading = platform::loadJpeg(world(created) / "mainpic.jpg");
    const worlddata::Picture change = platform::loadJpeg(world(created) / "change.jpg");
    EXPECT_EQ(std::pair(loading.width, loading.height), std::pair(800, 600));
    EXPECT_EQ(std::pair(change.width, change.height), std::pair(900, 600));
    // The new world holds the two pictures and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(world(created)), fs::directory_iterator()), 2);

    // Linking needs no complete world.
    const std::string linked = folders.linkWorld(created);
    EXPECT_EQ(linked, "Linked-World1");
    EXPECT_EQ(worlddata::readLink(world(linked)), created);
    EXPECT_TRUE(fs::exists(world(linked) / "mainpic.jpg"));
    EXPECT_TRUE(fs::exists(world(linked) / "change.jpg"));
}

TEST_F(WorldFoldersTest, CopiesNeedACompleteWorldAndLeaveLevelsAndMusicBehind) {
    WorldFolders folders(game_);
    makeCompleteWorld("Home");
    // Removing one required file makes Home incomplete. Both copy operations must then refuse
    // before creating any folder.
    fs::remove(world("Home") / "torzu.wav");
    try {
        folders.copyWorld("Home");
        FAIL() << "an incomplete world was copied";
    } catch (const WorldError& error) {
        EXPECT_STREQ(error.what(), "Home is not complete.");
    }
    EXPECT_THROW(folders.copyAndLinkWorld("Home"), WorldError);
    EXPECT_FALSE(fs::exists(world("Copy-World1")));

    write(world("Home") / "torzu.wav");
    const std::string copy = folders.copyWorld("Home");
    for (const char* file : worldhub::kWorldFiles)
        EXPECT_EQ(read(world(copy) / file), read(world("Home") / file)) << file;
    EXPECT_TRUE(fs::exists(world(copy) / "graphics.dat"));
    EXPECT_TRUE(fs::exists(world(copy) / "sounds.dat"));
    // Levels, music and a link file stay behind in a plain copy.
    for (const char* left : {"level01.cfg", "level01.dat", "music.dat", "linked.dat"})
        EXPECT_FALSE(fs::exists(world(copy) / left)) << left;

    const std::string copyLinked = folders.copyAndLinkWorld("Home");
    EXPECT_EQ(copyLinked, "Copylinked-World1");
    EXPECT_EQ(worlddata::readLink(world(copyLinked)), "Home");
    // A copy-and-link gets the world files but takes its media from Home instead of carrying its
    // own lists.
    EXPECT_FALSE(fs::exists(world(copyLinked) / "graphics.dat"));
    EXPECT_TRUE(fs::exists(world(copyLinked) / "main.cfg"));
}

TEST_F(WorldFoldersTest, ALinkedWorldIsCopiedWithItsLinkButNeverLinkedAgain) {
    WorldFolders folders(game_);
    makeCompleteWorld("Media");
    makeCompleteWorld("Child", "Media");
    const std::string copy = folders.copyWorld("Child");
    // The copy keeps the source's link, so it shares the same media world and has no lists of its
    // own.
    EXPECT_EQ(worlddata::readLink(world(copy)), "Media");
    EXPECT_EQ(read(world(copy) / "main.cfg"), "main.cfg of Child");
    EXPECT_FALSE(fs::exists(world(copy) / "graphics.dat"));

    // Both linking operations run through member pointers against the same expected refusal.
    for (auto operation : {&WorldFolders::linkWorld, &WorldFolders::copyAndLinkWorld}) {
        try {
            (folders.*operation)("Child");
            FAIL() << "a linked world was linked again";
        } catch (const WorldError& error) {
            EXPECT_STREQ(error.what(), "Not very sensefull to link a linked world, heh?");
        }
    }
}

TEST_F(WorldFoldersTest, RenameRules) {
    WorldFolders folders(game_);
    fs::create_directory(world("Alpha"));
    fs::create_directory(world("Beta"));
    // Empty text, another world's name or the unchanged name only refresh. A case-only change or a
    // new name asks first. A path separator, "." or ".." is refused.
    const std::pair<std::string, RenameStep> cases[] = {
        {"", RenameStep::refresh},        {"Beta", RenameStep::refresh},  {"Alpha", RenameStep::refresh},
        {"alpha", RenameStep::ask},       {"Gamma", RenameStep::ask},     {"../Gamma", RenameStep::refuse},
        {"a/b", RenameStep::refuse},      {"a\\b", RenameStep::refuse},   {"..", RenameStep::refuse},
        {".", RenameStep::refuse},
    };
    for (const auto& [text, step] : cases)
        EXPECT_EQ(folders.renameStep(text), step) << text;

    // A rename that changes only case goes through.
    EXPECT_TRUE(folders.renameWorld("Alpha", "alpha"));
    EXPECT_TRUE(fs::is_directory(world("alpha")));
    EXPECT_FALSE(folders.renameWorld("alpha", "Beta")) << "never onto another world";
    EXPECT_FALSE(folders.renameWorld("alpha", "../outside"));
    EXPECT_FALSE(fs::exists(game_ / "outside"));
}

TEST_F(WorldFoldersTest, DeletingANestedWorldNeverFollowsALinkOut) {
    WorldFolders folders(game_);
    const fs::path outside = game_ / "outside";
    write(outside / "keep.txt", "keep");
    makeCompleteWorld("Doomed");
    fs::path deep = world("Doomed");
    // Forty nested folders check that deletion copes with a long path.
    for (int i = 0; i < 40; ++i)
        deep /= "sub" + std::to_string(i);
    write(deep / "deep.txt");
    write(world("Doomed") / "sub0" / "readonly.txt");
    // A read-only file, and a folder whose owner can read and enter but not write, must still be
    // removed.
    fs::permissions(world("Doomed") / "sub0" / "readonly.txt", fs::perms::owner_read);
    fs::permissions(world("Doomed") / "sub0" / "sub1", fs::perms::owner_read | fs::perms::owner_exec);
    // Links inside the world point at a folder outside it, whose contents must survive the
    // deletion.
    fs::create_directory_symlink(outside, world("Doomed") / "link-to-outside");
    fs::create_directory_symlink(outside, world("Doomed") / "sub0" / "another-link");

    folders.deleteWorld("Doomed");
    // symlink_status is used so that a dangling link left behind would still count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(world("Doomed"))));
    EXPECT_EQ(read(outside / "keep.txt"), "keep");

    // A world that is itself a link in "worlds": only the link goes.
    fs::create_directory_symlink(outside, world("Pointer"));
    folders.deleteWorld("Pointer");
    EXPECT_FALSE(fs::exists(fs::symlink_status(world("Pointer"))));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    // ".." is not a world name, so deleting it throws and the worlds folder stays.
    EXPECT_THROW(folders.deleteWorld(".."), WorldError);
    EXPECT_TRUE(fs::exists(game_ / "worlds"));
}

} // namespace
