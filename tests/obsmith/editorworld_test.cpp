/*
 * Opens worlds in a scratch GameFolder through EditorWorld::open. It checks the OpenError text for
 * each missing or damaged file, in the order the open checks them. It covers a world without
 * main.cfg and sfx.cfg, which opens with defaults and saves them, and a change flag that compares
 * with what was saved. It also covers a failed write that keeps the old file, a linked world that
 * reads its lists from the media world but saves into its own folder, and silent samples added
 * once.
 */
#include "obsmith/model/editorworld.h"
#include "testworld.h"
#include "worlddata/fileerror.h"
#include "worlddata/objectfile.h"
#include "worlddata/textfile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace obsmith;
namespace fs = std::filesystem;
using testworld::GameFolder;

// The whole file as text, so CRLF line ends are compared too.
std::string fileText(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = worlddata::readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

// Returns the OpenError text, or an empty string when the open succeeds. Other exceptions are not
// caught here.
std::string openError(const GameFolder& game, const std::string& world) {
    try {
        EditorWorld::open(game.path(), world);
    } catch (const OpenError& error) {
        return error.what();
    }
    return "";
}

TEST(EditorWorld, OpeningChecksTheWorldFilesInOrder) {
    struct Case {
        const char* problem;
        std::function<void(const fs::path& world)> damage;
        std::string message;
    };
    // Each damage also removes the file checked next. The expected message then shows which check
    // comes first: colour before sounds, and sounds before graphics.
    const Case cases[] = {
        {"no colour file", [](const fs::path& w) { fs::remove(w / "color.cfg"); fs::remove(w / "sounds.dat"); },
         "File color.cfg not found."},
        {"no sound list", [](const fs::path& w) { fs::remove(w / "sounds.dat"); fs::remove(w / "graphics.dat"); },
         "File sounds.dat not found."},
        {"no graphics list", [](const fs::path& w) { fs::remove(w / "graphics.dat"); }, "File graphics.dat not found."},
        {"no blank picture", [](const fs::path& w) { testworld::writeMedia(w, {"rock"}, {}); 
             // Rewrites the graphics list from "rock" alone and drops its entry 0.
             worlddata::GraphicsList g; g.load(w / "graphics.dat"); g.remove(0); g.save(w / "graphics.dat"); },
         "There HAS to be an Blank Item in the Graphicslist."},
        {"damaged main.cfg", [](const fs::path& w) { testworld::writeText(w / "main.cfg", "[Explosion]\r\n"); },
         "main.cfg, line 2: file ends early (expected Exp1 Ani(01))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        GameFolder game;
        c.damage(game.addWorld("W"));
        EXPECT_EQ(openError(game, "W"), c.message);
    }
    GameFolder game;
    // A name with a path part is refused. This message uses single quotes.
    EXPECT_EQ(openError(game, "../W"), "'../W' is not the name of a world.");
}

TEST(EditorWorld, WorldWithoutItsFilesOpensWithStartFinishAndBlankAndSavesTheDefaults) {
    GameFolder game;
    const fs::path folder = game.addWorld("Fresh");
    auto world = EditorWorld::open(game.path(), "Fresh");
    // Objects 1 and 2 (start and finish) exist by default and object 3 does not. There is one
    // effect, the blank.
    EXPECT_TRUE(world->objects().objects[1].exists);
    EXPECT_TRUE(world->objects().objects[2].exists);
    EXPECT_FALSE(world->objects().objects[3].exists);
    EXPECT_EQ(world->effects().count, 1);
    // The missing own files do not count as a change.
    EXPECT_TRUE(world->ownFilesMissing());
    EXPECT_FALSE(world->changedSinceSave());

    world->save();
    EXPECT_FALSE(world->ownFilesMissing());
    EXPECT_EQ(fileText(folder / "sfx.cfg"), "[1]\r\nName : blank\r\nMiddle X : 20\r\nMiddle Y : 20\r\nAni_Steps : 1\r\n"
                                           "Ani_Speed : 6\r\nAni_Pic (1) : blank\r\n");
    const std::string objects = fileText(folder / "main.cfg");
    // main.cfg is exactly the text of default WorldObjects. The finds below pin down the sections
    // it contains.
    EXPECT_EQ(objects, worlddata::objectFileText(worlddata::WorldObjects()));
    EXPECT_NE(objects.find("[0]\r\nType : Empty\r\nPicture : blank\r\n[1]\r\nType : start\r\nName : Start\r\n"),
              std::string::npos);
    EXPECT_NE(objects.find("[2]\r\nType : finish\r\nName : Finish\r\n"), std::string::npos);
    EXPECT_EQ(objects.find("[3]"), std::string::npos);

    // Saving again without edits writes the same bytes.
    world->save();
    // A second save with no edits writes the same bytes.
    EXPECT_EQ(fileText(folder / "main.cfg"), objects);
}

TEST(EditorWorld, EditsCountAsChangedUntilSaved) {
    GameFolder game;
    game.addWorld("W");
    auto world = EditorWorld::open(game.path(), "W");
    world->objects().objects[1].name = "Entry";
    EXPECT_TRUE(world->changedSinceSave());
    // Putting the old name back clears the flag, so changes are judged against the saved content.
    world->objects().objects[1].name = "Start";
    EXPECT_FALSE(world->changedSinceSave());
    world->effects().entries[1].middleX = 3;
    EXPECT_TRUE(world->changedSinceSave());
    world->save();
    EXPECT_FALSE(world->changedSinceSave());
}

TEST(EditorWorld, FailedWriteIsReportedAndLeavesThePreviousFile) {
    GameFolder game;
    const fs::path folder = game.addWorld("W");
    auto world = EditorWorld::open(game.path(), "W");
    world->save();
    const std::string before = fileText(folder / "main.cfg");
    world->objects().objects[1].name = "Changed";
    fs::create_directory(folder / "main.cfg.tmp-write"); // the new text cannot be written beside it
    // The save throws. The old main.cfg stays, and the world still counts as changed.
    EXPECT_THROW(world->save(), worlddata::FileError);
    EXPECT_EQ(fileText(folder / "main.cfg"), before);
    EXPECT_TRUE(world->changedSinceSave());
}

TEST(EditorWorld, LinkedWorldTakesOnlyItsListsFromTheMediaWorldAndSavesIntoItsOwnFolder) {
    GameFolder game;
    const fs::path media = game.addWorld("Media");
    testworld::writeText(media / "main.cfg", worlddata::objectFileText(worlddata::WorldObjects()));
    const fs::path own = game.addWorld("Linked", false);
    // Makes "Linked" take its media from the "Media" world.
    worlddata::writeLink(own, "Media");
    // The time is recorded to show that saving never rewrites the media world's main.cfg.
    const auto mediaBefore = fs::last_write_time(media / "main.cfg");

    auto world = EditorWorld::open(game.path(), "Linked");
    // The lists come from the media world's folder.
    EXPECT_EQ(world->mediaFolder(), media);
    EXPECT_TRUE(world->graphics().find("rock").has_value());
    world->objects().objects[1].name = "Mine";
    world->save();
    EXPECT_EQ(worlddata::loadObjectFile(own / "main.cfg").objects[1].name, "Mine");
    EXPECT_TRUE(fs::exists(own / "sfx.cfg"));
    EXPECT_FALSE(fs::exists(media / "sfx.cfg"));
    EXPECT_EQ(fs::last_write_time(media / "main.cfg"), mediaBefore);
}

TEST(EditorWorld, SilentSamplesAreAddedOnceAndStayOutOfTheListedSounds) {
    GameFolder game;
    game.addWorld("W");
    auto world = EditorWorld::open(game.path(), "W");
    const int listed = world->sounds().count();
    EXPECT_FALSE(world->hasSample("nothing1"));
    world->addSilentSamples();
    // A second call adds nothing, so the count grows by 2 only once.
    world->addSilentSamples();
    EXPECT_EQ(world->sounds().count(), listed + 2);
    // Only the sounds counted here are listed; the silent samples are left out.
    EXPECT_EQ(world->listedSoundCount(), listed);
    EXPECT_TRUE(world->hasSample("nothing"));
    // Matching "NOTHING1" shows that sample names are matched without regard to case.
    EXPECT_TRUE(world->hasSample("NOTHING1"));
}

} // namespace
