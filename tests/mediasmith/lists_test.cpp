// The list operations of the media editor, headless: names, selection, the name field's
// renaming, import order, delete, clear, reload and save.

#include "mediafixtures.h"
#include "mediasmith/placeholders.h"
#include "worlddata/fileerror.h"
#include "worlddata/wavefile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace mediatest;
using Names = std::vector<std::string>;

// Stores sounds and pictures of these names in "W" (each sound's wave and picture tell them apart).
void storeLists(const GameFolder& game, const Names& sounds, const Names& pictures) {
    // Sound i gets a wave of i + 1 frames and picture i a 1 x 1 picture holding the value i.
    // Entries with equal names stay distinguishable this way; for example, pixels {1} identify the
    // second "x" further down.
    worlddata::SoundList soundList;
    for (std::size_t i = 0; i < sounds.size(); ++i)
        soundList.add(soundEntry(sounds[i], pcmWave(16, 1, 22050, static_cast<int>(i) + 1)));
    soundList.save(game.world() / "sounds.dat");
    worlddata::GraphicsList graphicsList;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        graphicsList.add(graphicsEntry(pictures[i], {static_cast<std::uint32_t>(i)}));
    graphicsList.save(game.world() / "graphics.dat");
}

// Pictures are named "-new entry- N" with the smallest free N, while every sound gets "-New
// Entry-". Renaming the first picture to "rock" frees 1, so the third add is named "-new entry- 1"
// although it is appended after "-new entry- 2". With no entries the editor reports itself
// disabled.
TEST(AddNames, PicturesTakeTheSmallestFreeNumberAndSoundsOneName) {
    GameFolder game;
    mediasmith::MediaWorld world = game.open();
    mediasmith::GraphicsEditor& graphics = world.graphics();
    EXPECT_FALSE(graphics.enabled());

    graphics.add();
    graphics.add();
    EXPECT_EQ(names(graphics.list()), (Names{"-new entry- 1", "-new entry- 2"}));
    EXPECT_EQ(graphics.selectedLine(), 1);
    EXPECT_EQ(graphics.nameField(), "-new entry- 2");
    EXPECT_TRUE(graphics.enabled());
    const worlddata::GraphicsEntry& added = graphics.list().entry(1);
    EXPECT_EQ(added.picture.pixels, mediasmith::blankPicture().pixels);
    EXPECT_EQ(added.width(), 40);
    EXPECT_EQ(added.height(), 40);
    EXPECT_TRUE(added.transparent);
    EXPECT_EQ(added.transparentColor, worlddata::kMagenta);
    EXPECT_EQ(added.patternWidth, 0);

    // Once the first is renamed, its number is free again.
    graphics.select(0);
    graphics.typeName("rock");
    graphics.add();
    EXPECT_EQ(names(graphics.list()), (Names{"rock", "-new entry- 2", "-new entry- 1"}));

    mediasmith::SoundsEditor& sounds = world.sounds();
    sounds.add();
    sounds.add();
    EXPECT_EQ(names(sounds.list()), (Names{"-New Entry-", "-New Entry-"}));
    // The blank sound add() creates must parse as a 16-bit mono wave at 44100 Hz.
    const worlddata::WaveInfo silence = worlddata::parseWave(sounds.list().entry(1).wave);
    EXPECT_EQ(silence.bitsPerSample, 16);
    EXPECT_EQ(silence.channels, 1);
    EXPECT_EQ(silence.sampleRate, 44100u);
    EXPECT_TRUE(world.listsChanged());
}

// Lowercasing is not limited to ASCII: the bytes 0xC4 and 0xD6 become 0xE4 and 0xF6. The list and
// the displayed lines both change, and only the sounds list is flagged.
TEST(NameField, TypedNamesAreStoredInSmallLetters) {
    GameFolder game;
    storeLists(game, {"a", "b"}, {"p"});
    mediasmith::MediaWorld world = game.open();
    world.sounds().typeName("Big BOOM \xC4\xD6");
    EXPECT_EQ(world.sounds().nameField(), "big boom \xE4\xF6");
    EXPECT_EQ(names(world.sounds().list()), (Names{"a", "big boom \xE4\xF6"}));
    EXPECT_EQ(world.sounds().lines(), (Names{"a", "big boom \xE4\xF6"}));
    EXPECT_TRUE(world.sounds().changed());
    EXPECT_FALSE(world.graphics().changed());
}

// Opening selects the last line and leaves both flags clear. Merely selecting another entry sets
// its list's changed flag, though no name or entry changes.
TEST(NameField, SelectingAnotherEntryMarksItsListChanged) {
    GameFolder game;
    storeLists(game, {"a", "b"}, {"p", "q", "r"});
    mediasmith::MediaWorld world = game.open();
    // Opening shows the last entries and leaves both lists unchanged.
    EXPECT_EQ(world.graphics().selectedLine(), 2);
    EXPECT_EQ(world.graphics().nameField(), "r");
    EXPECT_FALSE(world.listsChanged());

    world.graphics().select(0);
    EXPECT_EQ(world.graphics().nameField(), "p");
    EXPECT_TRUE(world.graphics().changed());
    EXPECT_FALSE(world.sounds().changed());
    EXPECT_EQ(names(world.graphics().list()), (Names{"p", "q", "r"}));
}

TEST(NameField, WithTwoEqualNamesTheLookupChoosesTheEntryRenamed) {
    GameFolder game;
    storeLists(game, {}, {"x", "x", "z"});
    mediasmith::MediaWorld world = game.open();
    mediasmith::GraphicsEditor& graphics = world.graphics();
    // Line 0 is selected, but the name "x" finds the later entry: it was loaded last.
    graphics.select(0);
    graphics.typeName("y");
    EXPECT_EQ(names(graphics.list()), (Names{"x", "y", "z"}));
    EXPECT_EQ(graphics.lines(), (Names{"y", "x", "z"}));
    EXPECT_EQ(graphics.list().entry(1).picture.pixels, std::vector<std::uint32_t>{1});
    // A refresh shows the names again.
    world.activate();
    EXPECT_EQ(graphics.lines(), (Names{"x", "y", "z"}));
}

TEST(ImportWave, TheImportedEntryMovesToTheEndUnderItsName) {
    GameFolder game;
    storeLists(game, {"first", "second", "third"}, {});
    mediasmith::MediaWorld world = game.open();
    const Bytes wave = pcmWave(8, 2, 11025, 50);
    writeFile(game.file("boom.wav"), wave);

    world.sounds().select(0);
    world.sounds().importWave(game.file("boom.wav"));
    EXPECT_EQ(names(world.sounds().list()), (Names{"second", "third", "first"}));
    EXPECT_EQ(world.sounds().list().entry(2).wave, wave);
    EXPECT_EQ(world.sounds().selectedLine(), 2);
    EXPECT_EQ(world.sounds().nameField(), "first");
    EXPECT_TRUE(world.sounds().changed());
}

TEST(Delete, SelectsTheEntryBeforeAndShowsItsName) {
    struct Case {
        int deleted;
        Names left;
        int selected;
    };
    const Case cases[] = {
        {0, {"b", "c"}, 0},
        {1, {"a", "c"}, 0},
        {2, {"a", "b"}, 1},
    };
    for (const Case& c : cases) {
        GameFolder game;
        storeLists(game, {"a", "b", "c"}, {});
        mediasmith::MediaWorld world = game.open();
        mediasmith::SoundsEditor& sounds = world.sounds();
        sounds.select(c.deleted);
        sounds.deleteSelected();
        EXPECT_EQ(names(sounds.list()), c.left) << c.deleted;
        EXPECT_EQ(sounds.selectedLine(), c.selected) << c.deleted;
        // The field names the selected entry (not the last one), so typing renames what is selected.
        EXPECT_EQ(sounds.nameField(), c.left[c.selected]) << c.deleted;
        sounds.typeName("renamed");
        EXPECT_EQ(sounds.list().entry(c.selected).name, "renamed") << c.deleted;
        EXPECT_TRUE(sounds.changed());
    }

    GameFolder game;
    storeLists(game, {"only"}, {});
    mediasmith::MediaWorld world = game.open();
    world.sounds().deleteSelected();
    EXPECT_EQ(world.sounds().list().count(), 0);
    EXPECT_FALSE(world.sounds().hasSelection());
    EXPECT_FALSE(world.sounds().enabled());
}

// clearAll() empties the list and sets the flag. Reloading brings back the stored names, selects
// the last line (1) and clears the flag.
TEST(ClearAndReload, ReloadBringsBackTheFileOrKeepsTheList) {
    GameFolder game;
    storeLists(game, {"a", "b"}, {"p"});
    mediasmith::MediaWorld world = game.open();
    world.sounds().clearAll();
    EXPECT_EQ(world.sounds().list().count(), 0);
    EXPECT_FALSE(world.sounds().enabled());
    EXPECT_TRUE(world.sounds().changed());

    world.reloadSounds();
    EXPECT_EQ(names(world.sounds().list()), (Names{"a", "b"}));
    EXPECT_EQ(world.sounds().selectedLine(), 1);
    EXPECT_FALSE(world.sounds().changed());

    // Without the file the list in memory stays; a damaged file is refused and changes nothing.
    world.sounds().add();
    std::filesystem::remove(world.soundsFile());
    // With the file gone, the list in memory is kept but the changed flag is still cleared.
    world.reloadSounds();
    EXPECT_EQ(names(world.sounds().list()), (Names{"a", "b", "-New Entry-"}));
    EXPECT_FALSE(world.sounds().changed());

    world.graphics().add();
    writeFile(world.graphicsFile(), std::string("GTGRAPHS damaged"));
    // The damaged file throws FileError, and both the list and its changed flag are left as they
    // were.
    EXPECT_THROW(world.reloadGraphics(), worlddata::FileError);
    EXPECT_EQ(names(world.graphics().list()), (Names{"p", "-new entry- 1"}));
    EXPECT_TRUE(world.graphics().changed());
}

TEST(Save, AFileIsReplacedOnlyWhenCompleteAndAFailedSaveKeepsTheChangedFlag) {
    struct Case {
        const char* file;
        std::function<void(mediasmith::MediaWorld&)> change;
        std::function<void(mediasmith::MediaWorld&)> save;
        std::function<bool(const mediasmith::MediaWorld&)> changed;
    };
    const Case cases[] = {
        {"sounds.dat", [](auto& w) { w.sounds().add(); }, [](auto& w) { w.saveSounds(); },
         [](const auto& w) { return w.sounds().changed(); }},
        {"graphics.dat", [](auto& w) { w.graphics().add(); }, [](auto& w) { w.saveGraphics(); },
         [](const auto& w) { return w.graphics().changed(); }},
        // Colour changes set no flag.
        {"color.cfg", [](auto& w) { w.setColour({1, 2, 3}); }, [](auto& w) { w.saveColour(); },
         [](const auto&) { return false; }},
    };
    for (const Case& c : cases) {
        GameFolder game;
        storeLists(game, {"a"}, {"p"});
        // Writes color.cfg so the colour case has a file to compare before and after.
        worlddata::writeTextColour(game.world(), {9, 9, 9});
        mediasmith::MediaWorld world = game.open();
        const std::filesystem::path file = world.folder() / c.file;
        const Bytes before = readFile(file);
        c.change(world);
        // The new file cannot be written beside the old one.
        const std::filesystem::path temporary = world.folder() / (std::string(c.file) + ".tmp-write");
        std::filesystem::create_directory(temporary);
        EXPECT_THROW(c.save(world), worlddata::FileError) << c.file;
        EXPECT_EQ(readFile(file), before) << c.file;
        EXPECT_EQ(c.changed(world), c.file != std::string("color.cfg")) << c.file;

        // Once the blocking directory is gone, the same save must succeed, alter the file and
        // clear the flag.
        std::filesystem::remove(temporary);
        c.save(world);
        EXPECT_NE(readFile(file), before) << c.file;
        EXPECT_FALSE(c.changed(world)) << c.file;
    }
}

} // namespace
