/*
 * Gives each test a throwaway game folder under the system temp directory, with a world folder "W"
 * and a stub game program. It also opens "W" through MediaWorld and provides entry builders and
 * field-by-field list comparisons. The folder lives as long as its GameFolder: the constructor
 * creates it and the destructor removes it. Tests write their list files first and then call
 * open(), expecting the opened world to show them.
 */
#include "mediafixtures.h"

#include <unistd.h>

namespace mediatest {

namespace fs = std::filesystem;

GameFolder::GameFolder() {
    // The process id plus a counter keeps folder names unique within one run and across runs side
    // by side. The remove_all clears anything left under the same name.
    static int counter = 0;
    root_ = fs::temp_directory_path() /
            ("mediasmith-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(root_);
    fs::create_directories(world());
    // The stub holds only a shell line; it stands for the game program the header says the folder
    // holds.
    writeFile(root_ / "gemtrove", std::string("#!/bin/sh\n"));
}

GameFolder::~GameFolder() {
    // The error_code overload makes a failed cleanup report into this ignored code instead of
    // throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

mediasmith::MediaWorld GameFolder::open() const {
    mediasmith::MediaWorld world = mediasmith::MediaWorld::open(root_, "W");
    // The tests rely on this one activation, for example for the last line being selected and both
    // lists unchanged after opening.
    world.activate();
    return world;
}

worlddata::SoundEntry soundEntry(const std::string& name, Bytes wave) {
    worlddata::SoundEntry entry;
    entry.name = name;
    entry.wave = std::move(wave);
    return entry;
}

worlddata::GraphicsEntry graphicsEntry(const std::string& name, const std::vector<std::uint32_t>& pixels) {
    worlddata::GraphicsEntry entry;
    entry.name = name;
    // N pixels become a picture N wide and 1 high.
    entry.picture = {static_cast<std::int32_t>(pixels.size()), 1, pixels};
    return entry;
}

template <typename List>
std::vector<std::string> listNames(const List& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.count(); ++i)
        result.push_back(list.entry(i).name);
    return result;
}

std::vector<std::string> names(const worlddata::SoundList& list) { return listNames(list); }
std::vector<std::string> names(const worlddata::GraphicsList& list) { return listNames(list); }

void expectSameEntries(const worlddata::GraphicsList& a, const worlddata::GraphicsList& b) {
    // ASSERT_EQ returns from this function on a count mismatch, so the loop never indexes past the
    // shorter list.
    ASSERT_EQ(a.count(), b.count());
    for (int i = 0; i < a.count(); ++i) {
        const worlddata::GraphicsEntry &x = a.entry(i), &y = b.entry(i);
        EXPECT_EQ(x.name, y.name) << i;
        EXPECT_EQ(x.picture.width, y.picture.width) << i;
        EXPECT_EQ(x.picture.height, y.picture.height) << i;
        EXPECT_EQ(x.picture.pixels, y.picture.pixels) << i;
        EXPECT_EQ(x.patternWidth, y.patternWidth) << i;
        EXPECT_EQ(x.patternHeight, y.patternHeight) << i;
        EXPECT_EQ(x.transparent, y.transparent) << i;
        EXPECT_EQ(x.transparentColor, y.transparentColor) << i;
        EXPECT_EQ(x.systemMemory, y.systemMemory) << i;
    }
}

void expectSameEntries(const worlddata::SoundList& a, const worlddata::SoundList& b) {
    ASSERT_EQ(a.count(), b.count());
    for (int i = 0; i < a.count(); ++i) {
        EXPECT_EQ(a.entry(i).name, b.entry(i).name) << i;
        EXPECT_EQ(a.entry(i).wave, b.entry(i).wave) << i;
        EXPECT_EQ(a.entry(i).looped, b.entry(i).looped) << i;
        EXPECT_EQ(a.entry(i).maxPlayingCount, b.entry(i).maxPlayingCount) << i;
    }
}

} // namespace mediatest
