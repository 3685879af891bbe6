#pragma once
// The commands that act on whole levels (new, open, save, save as, properties, test play,
// closing) and the chain they form through the dialogs. A command that needs a dialog asks the
// host to show it and returns; the dialog's OK sets `dialogDone` and runs the command again,
// which then completes. A question to save may lead through the number dialog to the save and
// from there back into the command that asked (`newAfterSave`, `openAfterSave`,
// `exitAfterSave`), so the chain is kept here as data, not in nested dialog loops.

#include "cavesmith/dialogchoices.h"
#include "cavesmith/leveleditor.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cavesmith {

enum class LevelDialog { mapSize, load, number, properties };
enum class Reply { yes, no, cancel };

// What the commands need from the windows.
class CommandHost {
public:
    virtual ~CommandHost() = default;
    // Shows the dialog (which disables the main window and the view) and returns at once.
    virtual void showDialog(LevelDialog dialog) = 0;
    // Hides it and enables the main window and the view again.
    virtual void hideDialog(LevelDialog dialog) = 0;
    virtual void information(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual Reply askYesNoCancel(const std::string& text) = 0;
    virtual Reply askYesNo(const std::string& text) = 0;
    virtual void stopTick() = 0;
    virtual void restartTick() = 0;
    // A level was created or read: "Random", "Properties" and "View" become usable.
    virtual void levelReady() = 0;
    // Gives up the single-instance lock and starts "./gemtrove -test WORLD" in the game folder
    // without waiting. False when the game could not be started (the lock is taken back).
    virtual bool startGame(const std::string& world) = 0;
    virtual void endProgram() = 0;
};

struct WorldPlace {
    std::filesystem::path gameFolder;
    std::filesystem::path worldFolder;
    std::string worldName;
};

struct CommandFlags {
    bool dialogDone = false;
    bool newAfterSave = false;
    bool openAfterSave = false;
    bool exitAfterSave = false;
    bool testSave = false;
    std::string chosenNumber;
    int fillObject = 0;
};

inline constexpr const char* kSaveQuestion = "Level has been changed. Save?";
inline constexpr const char* kNoStartEnd = "No Start - End Point";
inline constexpr const char* kLevelExists = "Level exists. Overwrite?";
inline constexpr const char* kTestBase = "test";

class LevelCommands {
public:
    LevelCommands(LevelEditor& editor, CommandHost& host, WorldPlace place);

    void newLevel();
    void openLevel();
    // Returns whether the level was written.
    bool saveLevel();
    void saveLevelAs();
    void editProperties();
    void testPlay();
    // "Exit" or the window's close box.
    void closeRequested();
    // The first tick after the editor came back from a test play: the test pair becomes the
    // level being edited (changed, without a number) and is deleted.
    void returnFromTestPlay();

    // The dialogs' values and their OK and Cancel. OK hides the dialog and runs the command
    // that showed it again; Cancel hides it, and the map-size and load dialogs drop their
    // command's pending run after a save.
    MapSizeChoice& mapSize() { return mapSize_; }
    void mapSizeConfirmed();
    void mapSizeCancelled();
    const std::vector<std::string>& loadEntries() const { return loadEntries_; }
    void loadConfirmed(const std::string& entry);
    void loadCancelled();
    // Asks "Level exists. Overwrite?" when either file of the number exists; No leaves the
    // dialog open.
    void numberConfirmed(int number);
    void numberCancelled();
    void propertiesConfirmed();

    const CommandFlags& flags() const { return flags_; }

private:
    // The question to save a changed level before new and open: false when the command stops
    // here (Cancel, or Yes: the save runs the command again once it succeeds).
    bool settleChanges(bool& afterSave);
    bool readPair(const std::filesystem::path& folder, const std::string& base, const std::string& number,
                  bool changed);
    bool writePair();

    LevelEditor& editor_;
    CommandHost& host_;
    WorldPlace place_;
    CommandFlags flags_;
    MapSizeChoice mapSize_;
    std::vector<std::string> loadEntries_;
};

} // namespace cavesmith
