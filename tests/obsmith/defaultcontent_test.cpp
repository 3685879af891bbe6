// Every world of the default content, opened and saved without an edit, gives back its
// "main.cfg" and "sfx.cfg" byte for byte: the main worlds of "worlds" and the worlds packed in
// the game's archives.

#include "obsmith/model/editorworld.h"
#include "platform/archive.h"
#include "worlddata/textfile.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kGame = GT_CONTENT_GAME;

std::vector<std::uint8_t> bytesOf(const fs::path& file) { return worlddata::readBytes(file); }

class DefaultContent : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(scratch_);
        fs::create_directories(scratch_ / "game" / "worlds");
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // A world of the scratch game folder made of `source`'s files: the small ones copied, the
    // media lists linked to the originals, so a save never reaches the content folder.
    void addWorld(const std::string& name, const fs::path& source) {
        const fs::path folder = scratch_ / "game" / "worlds" / name;
        fs::create_directories(folder);
        for (const char* file : {"color.cfg", "linked.dat", "main.cfg", "sfx.cfg"})
            if (fs::exists(source / file))
                fs::copy_file(source / file, folder / file);
        for (const char* list : {"graphics.dat", "sounds.dat"})
            if (fs::exists(source / list))
                fs::create_symlink(fs::absolute(source / list), folder / list);
    }

    // Opens and saves the world, then compares its two files with the originals.
    void expectRoundTrip(const std::string& name, const fs::path& source) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(source / "main.cfg"));
        ASSERT_TRUE(fs::exists(source / "sfx.cfg"));
        auto world = obsmith::EditorWorld::open(scratch_ / "game", name);
        EXPECT_FALSE(world->changedSinceSave());
        world->save();
        EXPECT_EQ(bytesOf(world->folder() / "main.cfg"), bytesOf(source / "main.cfg"));
        EXPECT_EQ(bytesOf(world->folder() / "sfx.cfg"), bytesOf(source / "sfx.cfg"));
    }

    // Unpacks an archive and every archive inside it; returns the folders holding a "main.cfg".
    std::vector<fs::path> unpackWorlds(const fs::path& archive, const fs::path& into) {
        platform::extractAll(archive, platform::archivePassword(), into);
        std::vector<fs::path> inner;
        for (const auto& entry : fs::recursive_directory_iterator(into))
            if (entry.path().extension() == ".zip")
                inner.push_back(entry.path());
        for (const fs::path& zip : inner)
            platform::extractAll(zip, platform::archivePassword(), zip.parent_path() / (zip.stem().string() + "-unpacked"));
        std::vector<fs::path> worlds;
        for (const auto& entry : fs::recursive_directory_iterator(into))
            if (entry.path().filename() == "main.cfg")
                worlds.push_back(entry.path().parent_path());
        return worlds;
    }

    fs::path scratch_ = fs::temp_directory_path() / ("obsmith-content-" + std::to_string(::getpid()));
};

TEST_F(DefaultContent, EveryWorldSavesBackByteForByte) {
    std::vector<std::pair<std::string, fs::path>> worlds;
    for (const auto& entry : fs::directory_iterator(kGame / "worlds"))
        worlds.emplace_back(entry.path().filename().string(), entry.path());
    int packed = 0;
    for (const char* archive : {"classic.dat", "extra.dat"})
        for (const fs::path& folder : unpackWorlds(kGame / "data" / archive, scratch_ / archive))
            worlds.emplace_back("packed-" + std::to_string(++packed), folder);
    EXPECT_GE(worlds.size(), 13u);
    EXPECT_GE(packed, 2);
    for (const auto& [name, folder] : worlds)
        addWorld(name, folder);
    for (const auto& [name, folder] : worlds)
        expectRoundTrip(name, folder);
}

} // namespace
