// The level commands and the chain they form through the dialogs and the question to save.

#include "cavesmith/levelcommands.h"
#include "scriptedrandom.h"
#include "testworld.h"
#include "worlddata/textfile.h"
#include "worlddata/worldfolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace cavesmith;
using namespace cavesmithtest;
using Events = std::vector<std::string>;

// The world name, which also ends the test pair's cfg and follows "start game" in the host's
// events.
constexpr const char* kWorld = "Test-World";
// The event FakeHost records when the save question is put.
const std::string kAsk = std::string("ask ") + kSaveQuestion;

std::string contentOf(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = worlddata::readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

// Writes the bytes exactly, replacing any existing file; binary mode keeps "\r\n" as written.
void put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Each test gets a fresh temporary game folder with the world folder already made. FakeHost
// records events, which take() hands over, and answers questions from its replies.
class Commands : public ::testing::Test {
protected:
    Commands() { fs::create_directories(worldFolder); }

    // A new 20 x 15 level of earth, answered through the map-size dialog.
    void newLevel() {
        commands.newLevel();
        commands.mapSize().sizeX = 20;
        commands.mapSize().sizeY = 15;
        commands.mapSize().selected = kEarth; // the fill list holds 0 to 7 in order
        commands.mapSizeConfirmed();
        // Clears the events of the setup, so a test sees only its own events.
        host.take();
    }
    void paint(int item, int x, int y) {
        editor.palette().setCurrentItem(item);
        // Cells are 40 pixels wide, offset by the camera; the +1 lands inside the cell. With the
        // camera at (0, 0), cell (3, 3) is pressed at (121, 121), and then the editor is ticked
        // once.
        editor.mousePressed((x - editor.view().cameraX) * 40 + 1, (y - editor.view().cameraY) * 40 + 1, true);
        editor.tick({});
    }
    // A new level with a start and a finish: it can be saved.
    void playableLevel() {
        newLevel();
        paint(kStart, 3, 3);
        paint(kExit, 6, 3);
    }
    fs::path level(int number, const char* extension) const {
        // The file name is "level", two digits and the extension; the tests expect number 3 to
        // read as "03".
        return worldFolder / ("level" + twoDigits(number) + extension);
    }

    TempFolder game{"commands"};
    fs::path worldFolder = worlddata::worldFolder(game.path(), kWorld);
    ObjectSummary summary = smallSummary();
    testsupport::ScriptedRandom random;
    LevelEditor editor{summary, random};
    FakeHost host;
    // commands is declared after editor and host, which it refers to, so it is constructed after
    // them.
    LevelCommands commands{editor, host, {game.path(), worldFolder, kWorld}};
};

// The dialog opens at 40 x 30. Confirming fills the level with the chosen Space, and dialogDone
// stays clear.
TEST_F(Commands, NewFillsTheMapSizeDialogWithEveryDefinedObject) {
    commands.newLevel();
    EXPECT_EQ(host.take(), Events{"show map size"});
    std::vector<std::string> names;
    for (const MapSizeChoice::FillEntry& entry : commands.mapSize().fill)
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Space", "Start", "Exit", "Earth", "Wall", "Rock", "Gem", "Big Gem"}));
    EXPECT_EQ(commands.mapSize().sizeX, 40);
    EXPECT_EQ(commands.mapSize().sizeY, 30);
    commands.mapSize().selected = kSpace;
    commands.mapSizeConfirmed();
    EXPECT_EQ(host.take(), (Events{"hide map size", "level ready"}));
    EXPECT_TRUE(editor.level().loaded);
    EXPECT_EQ(editor.level().sizeX, 40);
    EXPECT_EQ(editor.level().map.at(20, 15), kSpace);
    EXPECT_FALSE(commands.flags().dialogDone);
}

// Answering Yes saves first: the number dialog opens with newAfterSave set. The map-size dialog
// follows only after number 3 is confirmed and both files exist, and newAfterSave is then clear.
TEST_F(Commands, NewAfterYesSavesThroughTheNumberDialogAndThenAsksForTheSize) {
    playableLevel();
    host.replies = {Reply::yes};
    commands.newLevel();
    EXPECT_EQ(host.take(), (Events{kAsk, "show number"}));
    EXPECT_TRUE(commands.flags().newAfterSave);
    commands.numberConfirmed(3);
    EXPECT_EQ(host.take(), (Events{"hide number", "show map size"}));
    EXPECT_TRUE(fs::exists(level(3, ".cfg")));
    EXPECT_TRUE(fs::exists(level(3, ".dat")));
    EXPECT_EQ(editor.level().number, "03");
    EXPECT_FALSE(editor.level().changed);
    EXPECT_FALSE(commands.flags().newAfterSave);
    // Cancel in the map-size dialog keeps the saved level.
    commands.mapSizeCancelled();
    EXPECT_EQ(editor.level().map.at(3, 3), kStart);
}

// Cancel ends the chain right after the question. No skips the save and goes straight to the
// map-size dialog, writing no file.
TEST_F(Commands, NoAndCancelToTheQuestion) {
    playableLevel();
    host.replies = {Reply::cancel};
    commands.newLevel();
    EXPECT_EQ(host.take(), Events{kAsk});
    host.replies = {Reply::no};
    commands.newLevel();
    EXPECT_EQ(host.take(), (Events{kAsk, "show map size"}));
    EXPECT_FALSE(fs::exists(level(1, ".cfg")));
}

// Cancelling the number dialog keeps exitAfterSave set. A later ordinary save confirmed with a
// number therefore ends the program.
TEST_F(Commands, ExitYesThenCancelKeepsTheExitPendingUntilASaveSucceeds) {
    playableLevel();
    host.replies = {Reply::yes};
    commands.closeRequested();
    EXPECT_EQ(host.take(), (Events{kAsk, "show number"}));
    commands.numberCancelled();
    EXPECT_EQ(host.take(), Events{"hide number"});
    EXPECT_TRUE(commands.flags().exitAfterSave);
    EXPECT_FALSE(host.ended);

    commands.saveLevel();
    EXPECT_EQ(host.take(), Events{"show number"});
    commands.numberConfirmed(4);
    EXPECT_EQ(host.take(), (Events{"hide number", "end"}));
    EXPECT_TRUE(fs::exists(level(4, ".dat")));
}

// A level with a start but no exit cannot be saved: an information message replaces the number
// dialog and the exit request is dropped. Once the exit is painted and the level saved as 9,
// closing asks nothing and ends.
TEST_F(Commands, AClosingSaveRefusedForALackingFinishLeavesTheEditorOpen) {
    newLevel();
    paint(kStart, 3, 3);
    host.replies = {Reply::yes};
    commands.closeRequested();
    EXPECT_EQ(host.take(), (Events{kAsk, std::string("information ") + kNoStartEnd}));
    EXPECT_FALSE(commands.flags().exitAfterSave);
    EXPECT_FALSE(host.ended);
    // Without a change nothing is asked.
    paint(kExit, 6, 3);
    commands.saveLevelAs();
    commands.numberConfirmed(9);
    host.take();
    commands.closeRequested();
    EXPECT_EQ(host.take(), Events{"end"});
}

// With no complete pair, the list holds only "No Levels", and choosing it just hides the dialog.
// Level 5, a cfg without a dat, and level 7, a dat without a cfg, are left out of the list.
TEST_F(Commands, TheLoadListHoldsCompletePairsOnlyOrNoLevels) {
    commands.openLevel();
    EXPECT_EQ(host.take(), Events{"show load"});
    EXPECT_EQ(commands.loadEntries(), std::vector<std::string>{"No Levels"});
    commands.loadConfirmed("No Levels");
    EXPECT_EQ(host.take(), Events{"hide load"});
    EXPECT_FALSE(editor.level().loaded);

    playableLevel();
    commands.saveLevelAs();
    commands.numberConfirmed(12);
    put(level(5, ".cfg"), contentOf(level(12, ".cfg"))); // half a pair
    put(level(7, ".dat"), contentOf(level(12, ".dat")));
    host.take();
    commands.openLevel();
    EXPECT_EQ(commands.loadEntries(), std::vector<std::string>{"Level 12"});
}

TEST_F(Commands, OpenReadsTheChosenPairUnchanged) {
    // The cfg is written by hand with CRLF line ends, in the same "Key : value" form the editor
    // writes.
    put(level(2, ".cfg"), "Name : Two\r\nMapsize X : 20\r\nMapsize Y : 15\r\nSpeed : 5\r\nFinetuning : 0\r\n"
                          "Diamonds to Win : 7\r\nTime Left : 99\r\n");
    // 300 bytes is 20 x 15 cells, one byte each.
    std::string map(300, char(kEarth));
    map[21] = char(kRock); // cell (2, 2)
    put(level(2, ".dat"), map);
    commands.openLevel();
    commands.loadConfirmed(commands.loadEntries().at(0));
    // Loading a listed pair leaves the level unchanged, takes the number from the file name and
    // restarts the tick.
    EXPECT_EQ(host.take(), (Events{"show load", "hide load", "level ready"}));
    const EditedLevel& opened = editor.level();
    EXPECT_EQ(opened.number, "02");
    EXPECT_FALSE(opened.changed);
    EXPECT_EQ(opened.values.name, "Two");
    EXPECT_EQ(opened.values.pace, 20);
    EXPECT_EQ(opened.values.author, "Pim Pimsen");
    EXPECT_EQ(opened.map.at(2, 2), kRock);
    EXPECT_TRUE(host.tickRunning);
}

TEST_F(Commands, ADamagedPairLeavesTheLevelBeingEditedAsItWas) {
    playableLevel();
    commands.saveLevelAs();
    commands.numberConfirmed(1);
    put(level(2, ".cfg"), "Name : Short\r\nMapsize X : 20\r\nMapsize Y : 15\r\nSpeed : 2\r\nFinetuning : 1\r\n"
                          "Diamonds to Win : 7\r\nTime Left : 99\r\n");
    // The map holds 100 bytes where 20 x 15 cells need 300.
    put(level(2, ".dat"), std::string(100, char(kEarth)));
    host.take();
    commands.openLevel();
    commands.loadConfirmed("Level 02");
    const Events events = host.take();
    ASSERT_EQ(events.size(), 3u);
    // The third event is the error naming the map file; level 01 stays in the editor untouched.
    EXPECT_NE(events[2].find("level02.dat"), std::string::npos) << events[2];
    EXPECT_EQ(editor.level().number, "01");
    EXPECT_EQ(editor.level().map.at(3, 3), kStart);
}

TEST_F(Commands, AHalfPairStillAsksLevelExistsAndNoKeepsTheDialogOpen) {
    playableLevel();
    // A cfg alone counts as an existing level.
    put(level(5, ".cfg"), "old");
    commands.saveLevel();
    host.replies = {Reply::no};
    // Answering No keeps the old file and leaves the number dialog open.
    commands.numberConfirmed(5);
    EXPECT_EQ(host.take(), (Events{"show number", std::string("ask ") + kLevelExists}));
    EXPECT_EQ(contentOf(level(5, ".cfg")), "old");
    host.replies = {Reply::yes};
    commands.numberConfirmed(5);
    EXPECT_EQ(host.take(), (Events{std::string("ask ") + kLevelExists, "hide number"}));
    EXPECT_TRUE(worlddata::levelExists(worldFolder, 5));
    EXPECT_EQ(editor.level().number, "05");
}

TEST_F(Commands, ChangedPropertiesCountAsAChangeOfTheLevel) {
    playableLevel();
    commands.saveLevelAs();
    commands.numberConfirmed(6);
    host.take();
    commands.editProperties();
    LevelValues values = editor.level().values;
    editor.setValues(values);
    // Setting values equal to the current ones leaves changed clear, while a different diamond
    // count sets it.
    EXPECT_FALSE(editor.level().changed) << "the same values change nothing";
    values.diamonds = 3;
    editor.setValues(values);
    commands.propertiesConfirmed();
    EXPECT_EQ(host.take(), (Events{"show properties", "hide properties"}));
    EXPECT_FALSE(commands.flags().dialogDone);
    EXPECT_TRUE(editor.level().changed);
    host.replies = {Reply::no};
    // Because the level changed, closing puts the save question, answered No here.
    commands.closeRequested();
    EXPECT_EQ(host.take(), (Events{kAsk, "end"}));
}

TEST_F(Commands, AFailedWriteIsReportedAndTheLevelStaysChanged) {
    playableLevel();
    // A folder stands where the map file goes: "Level exists. Overwrite?", and the write fails.
    fs::create_directories(level(8, ".dat") / "in-the-way");
    host.replies = {Reply::yes, Reply::yes};
    commands.closeRequested();
    commands.numberConfirmed(8);
    const Events events = host.take();
    // The five events are the save question, the number dialog, the overwrite question, the hidden
    // dialog and the error.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[3], "hide number");
    EXPECT_EQ(events[4].rfind("error The level was not saved: level08.dat", 0), 0u) << events[4];
    EXPECT_TRUE(editor.level().changed);
    EXPECT_FALSE(host.ended);
    // The cfg is not written either, and the editor stays open with its change.
    EXPECT_FALSE(fs::exists(level(8, ".cfg")));
}

TEST_F(Commands, TheTestPairGoesToTheGameAndComesBackAsAChangedLevelWithoutNumber) {
    playableLevel();
    commands.saveLevelAs();
    commands.numberConfirmed(2);
    editor.setValues([&] {
        LevelValues values = editor.level().values;
        // A colon inside the name checks that the "Key : value" line reads back the whole name.
        values.name = "Round : Trip";
        return values;
    }());
    host.take();
    commands.testPlay();
    // Test play writes test.cfg and test.dat into the game folder, starts the game and ends the
    // editor.
    EXPECT_EQ(host.take(), (Events{std::string("start game ") + kWorld, "end"}));
    const std::string cfg = contentOf(game.path() / "test.cfg");
    EXPECT_EQ(cfg.substr(cfg.size() - 20), "World : Test-World\r\n");
    EXPECT_EQ(fs::file_size(game.path() / "test.dat"), 300u);

    // The editor started again by the game.
    LevelEditor again(summary, random);
    // testReturn marks this editor as one the game starts again after a test play.
    again.testReturn = true;
    FakeHost backHost;
    LevelCommands back(again, backHost, {game.path(), worldFolder, kWorld});
    back.returnFromTestPlay();
    EXPECT_EQ(backHost.take(), Events{"level ready"});
    EXPECT_FALSE(again.testReturn);
    EXPECT_TRUE(again.level().changed);
    // The pair comes back as a changed level with number "none", and both test files are deleted.
    EXPECT_EQ(again.level().number, "none");
    EXPECT_EQ(again.level().values.name, "Round : Trip");
    EXPECT_EQ(again.level().map.at(6, 3), kExit);
    EXPECT_FALSE(fs::exists(game.path() / "test.cfg"));
    EXPECT_FALSE(fs::exists(game.path() / "test.dat"));
    back.saveLevel();
    EXPECT_EQ(backHost.take(), Events{"show number"}) << "saving asks for a number";
}

TEST_F(Commands, ATestPlayLeavesACommandPendingFromACancelledChainAlone) {
    playableLevel();
    host.replies = {Reply::yes};
    commands.closeRequested();
    commands.numberCancelled();
    host.take();
    // The host is made to fail starting the game, so the test-play error path runs.
    host.gameStarts = false;
    commands.testPlay();
    const Events events = host.take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::string("start game ") + kWorld);
    EXPECT_EQ(events[1].rfind("error The game could not be started", 0), 0u) << events[1];
    EXPECT_FALSE(host.ended) << "the level stays open when the game does not start";
    EXPECT_TRUE(host.tickRunning);
    // The failed start leaves the pending exitAfterSave and the level's change as they were.
    EXPECT_TRUE(commands.flags().exitAfterSave);
    EXPECT_TRUE(editor.level().changed);

    host.gameStarts = true;
    commands.testPlay();
    // Once the game starts, test play ends the editor as usual.
    EXPECT_EQ(host.take(), (Events{std::string("start game ") + kWorld, "end"}));
}

} // namespace
