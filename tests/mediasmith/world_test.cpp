// Opening a world in the media editor: the start checks, the refusals, missing files, the text
// colour, the changed flags on activation, and a save/load round trip.

#include "mediafixtures.h"
#include "mediasmith/editorstart.h"
#include "platform/editorkit/editorstart.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <gtest/gtest.h>

namespace {

using namespace mediatest;
namespace fs = std::filesystem;

TEST(Start, TheGameFolderNeedsTheGameAndAWorld) {
    GameFolder game;
    // A complete GameFolder gives no problem. Emptying "worlds" gives the message about missing
    // worlds.
    EXPECT_EQ(editorkit::worldEditorStartProblem(game.path()), std::nullopt);
    fs::remove_all(game.path() / "worlds");
    fs::create_directory(game.path() / "worlds");
    EXPECT_EQ(editorkit::worldEditorStartProblem(game.path()), QString("No Worlds found"));
    // A plain file in "worlds" is listed like a world.
    writeFile(game.path() / "worlds" / "stray.txt", std::string("x"));
    EXPECT_EQ(editorkit::worldEditorStartProblem(game.path()), std::nullopt);
    fs::remove(game.path() / "gemtrove");
    EXPECT_EQ(editorkit::worldEditorStartProblem(game.path()), QString("Plz start the Editor from the Gamefolder"));
    fs::remove_all(game.path() / "worlds");
    writeFile(game.path() / "gemtrove", std::string("x"));
    // With "worlds" gone, having "gemtrove" only as a plain file still gives the message about the
    // game folder.
    EXPECT_EQ(editorkit::worldEditorStartProblem(game.path()), QString("Plz start the Editor from the Gamefolder"));
}

TEST(Open, RefusesLinkedWorldsAndNamesThatAreNoWorldFolder) {
    GameFolder game;
    worlddata::writeLink(game.world(), "Media World");
    writeFile(game.path() / "worlds" / "stray.txt", std::string("x"));
    const std::pair<std::string, std::string> cases[] = {
        {"W", "This World uses the Media from Media World and has no own stuff."},
        {"../worlds/W", "\"../worlds/W\" is not the name of a world."},
        {"Nowhere", "World folder worlds/Nowhere not found."},
        {"stray.txt", "World folder worlds/stray.txt not found."},
    };
    // Each name has to be refused with WorldRefused and exactly this text. The cases are a linked
    // world, a path, an unknown name and a plain file.
    for (const auto& [world, message] : cases) {
        try {
            mediasmith::MediaWorld::open(game.path(), world);
            // Reached only when open did not throw.
            ADD_FAILURE() << "opened " << world;
        } catch (const mediasmith::WorldRefused& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(Open, MissingFilesAreNoErrorAndSaveColorCreatesTheColourFile) {
    GameFolder game;
    mediasmith::MediaWorld world = game.open();
    // A world with no list or colour files opens with empty lists, sounds disabled and white text.
    EXPECT_EQ(world.sounds().list().count(), 0);
    EXPECT_EQ(world.graphics().list().count(), 0);
    EXPECT_FALSE(world.sounds().enabled());
    EXPECT_EQ(world.colour(), mediasmith::kWhite);

    // The third component, 300, comes out as 255 in the file. Each line ends in CRLF.
    world.setColour({255, 128, 300});
    world.saveColour();
    const Bytes written = readFile(game.world() / "color.cfg");
    EXPECT_EQ(std::string(written.begin(), written.end()), "Textcolor1 : 255\r\nTextcolor2 : 128\r\nTextcolor3 : 255\r\n");
    EXPECT_EQ(game.open().colour(), (worlddata::TextColour{255, 128, 255}));
    // saveColour writes only color.cfg and creates no list file.
    EXPECT_FALSE(fs::exists(game.world() / "graphics.dat"));
}

TEST(Open, ADamagedFileOpensNothing) {
    GameFolder game;
    // A colour file with only two lines, the second without a space after the colon, makes the
    // open throw FileError. So does a sounds.dat of eight bytes of text.
    writeFile(game.world() / "color.cfg", std::string("Textcolor1 : 1\r\nTextcolor2 :2\r\n"));
    EXPECT_THROW(mediasmith::MediaWorld::open(game.path(), "W"), worlddata::FileError);
    fs::remove(game.world() / "color.cfg");
    writeFile(game.world() / "sounds.dat", std::string("GTSOUNDS"));
    EXPECT_THROW(mediasmith::MediaWorld::open(game.path(), "W"), worlddata::FileError);
}

TEST(Activation, OnlyTheFirstClearsTheChangedFlags) {
    GameFolder game;
    mediasmith::MediaWorld world = mediasmith::MediaWorld::open(game.path(), "W");
    // Adding marks the graphics as changed; the first activation clears that.
    world.graphics().add();
    world.activate();
    EXPECT_FALSE(world.listsChanged());
    // Later activations (after a message box) show the lists again and keep what changed.
    world.sounds().add();
    world.graphics().select(0);
    world.activate();
    EXPECT_TRUE(world.sounds().changed());
    EXPECT_EQ(world.sounds().selectedLine(), 0);
}

TEST(SaveAndLoad, TheListsComeBackEntryForEntry) {
    GameFolder game;
    // An 8-bit stereo wave of 30 frames has 60 data bytes. The 2 by 2 bitmap at 24 bits has 8-byte
    // rows.
    const Bytes boom = pcmWave(8, 2, 22050, 30);
    writeFile(game.file("boom.wav"), boom);
    const std::vector<std::uint32_t> pixels = {0x102030, 0xFF00FF, 0x405060, 0x708090};
    writeFile(game.file("rock.bmp"), bitmapFile(24, 2, 2, pixels));
    {
        mediasmith::MediaWorld world = game.open();
        for (int i = 0; i < 3; ++i) {
            world.sounds().add();
            world.graphics().add();
        }
        // This lands on the last sound added, which the saved names show as entry 2, "boom1".
        world.sounds().typeName("boom1");
        world.sounds().importWave(game.file("boom.wav"));
        world.sounds().select(0);
        // After select(0), this rename shows up as "silence" at entry 1 of the saved list.
        world.sounds().typeName("silence");
        world.graphics().select(1);
        world.graphics().importBitmap(game.file("rock.bmp"));
        world.graphics().typeName("rock");
        world.saveSounds();
        world.saveGraphics();
        // Saving both lists clears every changed flag.
        EXPECT_FALSE(world.listsChanged());

        // Reopens while the first world is still alive and compares both lists entry by entry.
        mediasmith::MediaWorld reopened = game.open();
        expectSameEntries(reopened.sounds().list(), world.sounds().list());
        expectSameEntries(reopened.graphics().list(), world.graphics().list());
    }
    mediasmith::MediaWorld reopened = game.open();
    // Untouched sounds keep "-New Entry-", while untouched graphics are numbered by their
    // position.
    EXPECT_EQ(names(reopened.sounds().list()), (std::vector<std::string>{"-New Entry-", "silence", "boom1"}));
    EXPECT_EQ(reopened.sounds().list().entry(2).wave, boom);
    EXPECT_EQ(names(reopened.graphics().list()),
              (std::vector<std::string>{"-new entry- 1", "rock", "-new entry- 3"}));
    // The imported bitmap comes back as the same top-to-bottom 0x00RRGGBB pixels.
    EXPECT_EQ(reopened.graphics().list().entry(1).picture.pixels, pixels);
}

} // namespace
