/*
 * Runs the whole-level commands as a chain of calls that re-enter themselves. A command that needs
 * a dialog asks the host to show it and returns; the dialog's confirmation sets dialogDone and
 * calls the command again, which clears the flag and finishes. settleChanges asks to save a
 * changed level first, and on Yes it marks the command as pending in newAfterSave or openAfterSave
 * and starts saveLevel, which calls the pending command back once the write succeeds. readPair and
 * writePair report failures to the host as errors, so no exception gets out of here. Test play
 * writes the level as the test pair in the game folder, and returnFromTestPlay reads that pair
 * back.
 */
#include "cavesmith/levelcommands.h"

#include "worlddata/level.h"

#include <exception>
#include <system_error>

namespace cavesmith {

namespace fs = std::filesystem;

LevelCommands::LevelCommands(LevelEditor& editor, CommandHost& host, WorldPlace place)
    : editor_(editor), host_(host), place_(std::move(place)) {}

bool LevelCommands::settleChanges(bool& afterSave) {
    const EditedLevel& level = editor_.level();
    // The question is skipped on the second run after a dialog (dialogDone) and when saveLevel
    // calls the command back (afterSave already true). For example, New on a changed level with
    // Yes sets newAfterSave and saves; saveLevel then calls newLevel, and this test lets it
    // through.
    if (level.loaded && level.changed && !afterSave && !flags_.dialogDone) {
        switch (host_.askYesNoCancel(kSaveQuestion)) {
        case Reply::cancel:
            return false;
        case Reply::yes:
            afterSave = true;
            saveLevel();
            // Returning false on Yes is deliberate: the command runs again from saveLevel once the
            // write succeeds.
            return false;
        case Reply::no:
            break;
        }
    }
    // Clearing the caller's pending flag here uses up the mark, so a later save does not run the
    // command again.
    afterSave = false;
    return true;
}

void LevelCommands::newLevel() {
    if (!settleChanges(flags_.newAfterSave))
        return;
    // On the first run the map-size dialog is seeded from the object summary. mapSizeConfirmed
    // makes the second run, which creates the level.
    if (!flags_.dialogDone) {
        mapSize_.fillFrom(editor_.summary());
        host_.showDialog(LevelDialog::mapSize);
        return;
    }
    // The flag is reset before the level is built so the next command starts again at its dialog.
    flags_.dialogDone = false;
    editor_.createLevel(mapSize_.sizeX, mapSize_.sizeY, flags_.fillObject);
    host_.levelReady();
}

void LevelCommands::mapSizeConfirmed() {
    // The fill object is taken from the dialog's choice before the rerun, because createLevel
    // reads it from flags_.
    flags_.fillObject = mapSize_.fillObject();
    host_.hideDialog(LevelDialog::mapSize);
    flags_.dialogDone = true;
    newLevel();
}

void LevelCommands::mapSizeCancelled() {
    host_.hideDialog(LevelDialog::mapSize);
    flags_.newAfterSave = false;
}

void LevelCommands::openLevel() {
    // The tick stops before any question or dialog so the view does not act underneath them.
    // readPair restarts it.
    host_.stopTick();
    // The first open after a test play reads the test pair instead of offering the level list.
    if (editor_.testReturn) {
        returnFromTestPlay();
        return;
    }
    if (!settleChanges(flags_.openAfterSave))
        return;
    if (!flags_.dialogDone) {
        // The tick stays stopped until the view gets the focus again or a level is read.
        loadEntries_ = loadList(place_.worldFolder);
        host_.showDialog(LevelDialog::load);
        return;
    }
    flags_.dialogDone = false;
    // For example, a chosen number "07" reads level07.cfg and level07.dat. The level is not marked
    // changed, since it matches the disk.
    readPair(place_.worldFolder, "level" + flags_.chosenNumber, flags_.chosenNumber, false);
}

void LevelCommands::loadConfirmed(const std::string& entry) {
    host_.hideDialog(LevelDialog::load);
    const std::string number = numberOfEntry(entry);
    if (number.empty())
        return; // "No Levels": nothing to open
    flags_.chosenNumber = number;
    flags_.dialogDone = true;
    openLevel();
}

void LevelCommands::loadCancelled() {
    host_.hideDialog(LevelDialog::load);
    flags_.openAfterSave = false;
}

bool LevelCommands::readPair(const fs::path& folder, const std::string& base, const std::string& number,
                             bool changed) {
    // Both files are read before anything changes, so a damaged pair leaves the level being
    // edited as it was, number and all.
    worlddata::LevelProperties properties;
    worlddata::LevelMap map;
    try {
        // The .cfg must be read first because the map reader takes properties.level.
        properties = worlddata::readLevelPropertiesWithAuthor(folder / (base + ".cfg"));
        map = worlddata::readLevelMap(folder / (base + ".dat"), properties.level);
    } catch (const std::exception& problem) {
        host_.error(std::string("The level could not be read: ") + problem.what());
        // The tick is restarted on failure too, because openLevel and returnFromTestPlay stopped
        // it.
        host_.restartTick();
        return false;
    }
    editor_.takeLevel(properties, map, number, changed);
    host_.levelReady();
    host_.restartTick();
    return true;
}

bool LevelCommands::saveLevel() {
    if (!editor_.canSave()) {
        host_.information(kNoStartEnd);
        // Clearing all three pending flags stops any chained new, open or exit from running after
        // this refused save.
        flags_.openAfterSave = flags_.newAfterSave = flags_.exitAfterSave = false;
        return false;
    }
    // A level without a number goes to Save As, which saves later through the number dialog; false
    // means nothing has been written yet. The test save is exempt because it always writes to the
    // fixed test base.
    if (!flags_.testSave && editor_.level().number == kNoNumber) {
        saveLevelAs();
        return false;
    }
    if (!writePair())
        return false;
    // The test pair's save is no save of the level: a command still pending from a chain that
    // was cancelled stays pending, and the level stays changed.
    if (flags_.testSave)
        return true;
    editor_.markSaved();
    // After a real save, the pending command runs, checked in the order exit, open, new.
    if (flags_.exitAfterSave)
        host_.endProgram();
    else if (flags_.openAfterSave)
        openLevel();
    else if (flags_.newAfterSave)
        newLevel();
    return true;
}

bool LevelCommands::writePair() {
    const EditedLevel& level = editor_.level();
    const bool test = flags_.testSave;
    try {
        // A test save writes "test" in the game folder and passes the world name along; otherwise
        // the pair is "level"+number in the world folder.
        worlddata::writeLevel(test ? place_.gameFolder : place_.worldFolder, test ? kTestBase : "level" + level.number,
                              level.toLeveldata(), level.values.author, level.map,
                              test ? std::optional<std::string>(place_.worldName) : std::nullopt);
    } catch (const std::exception& problem) {
        host_.error(std::string("The level was not saved: ") + problem.what());
        return false;
    }
    return true;
}

void LevelCommands::saveLevelAs() {
    if (!flags_.dialogDone) {
        host_.showDialog(LevelDialog::number);
        return;
    }
    flags_.dialogDone = false;
    // The number is set before saveLevel so that its kNoNumber check passes and writePair uses the
    // new base.
    editor_.setNumber(flags_.chosenNumber);
    saveLevel();
}

void LevelCommands::numberConfirmed(int number) {
    const std::string chosen = twoDigits(number);
    const std::string base = "level" + chosen;
    std::error_code ec;
    // An error from exists is held in ec and counts as the file not existing.
    if (fs::exists(place_.worldFolder / (base + ".cfg"), ec) || fs::exists(place_.worldFolder / (base + ".dat"), ec))
        if (host_.askYesNo(kLevelExists) != Reply::yes)
            return;
    flags_.chosenNumber = chosen;
    host_.hideDialog(LevelDialog::number);
    flags_.dialogDone = true;
    saveLevelAs();
}

void LevelCommands::numberCancelled() { host_.hideDialog(LevelDialog::number); }

void LevelCommands::editProperties() {
    // The dialog writes its changes into the editor as they are made, so the second run only has
    // to reset the flag.
    if (flags_.dialogDone) {
        flags_.dialogDone = false;
        return;
    }
    host_.showDialog(LevelDialog::properties);
}

void LevelCommands::propertiesConfirmed() {
    host_.hideDialog(LevelDialog::properties);
    flags_.dialogDone = true;
    editProperties();
}

void LevelCommands::testPlay() {
    // testSave is set only around this one save, so writePair targets the test pair and saveLevel
    // returns before markSaved. It is reset whatever the outcome.
    flags_.testSave = true;
    const bool saved = saveLevel();
    flags_.testSave = false;
    if (!saved)
        return;
    host_.stopTick();
    if (!host_.startGame(place_.worldName)) {
        // The level would be lost with the editor: it stays open instead.
        host_.error("The game could not be started from " + place_.gameFolder.string() +
                    "; the level stays open in the editor.");
        host_.restartTick();
        return;
    }
    host_.endProgram();
}

void LevelCommands::closeRequested() {
    const EditedLevel& level = editor_.level();
    // No, or an unchanged level, ends at once. Yes sets exitAfterSave so that saveLevel ends the
    // program after a successful write; if the save fails, the program stays open.
    if (level.loaded && level.changed && host_.askYesNo(kSaveQuestion) == Reply::yes) {
        flags_.exitAfterSave = true;
        saveLevel();
        return;
    }
    host_.endProgram();
}

void LevelCommands::returnFromTestPlay() {
    host_.stopTick();
    // testReturn is cleared before reading, so if the read fails the next open goes the normal way
    // rather than retrying the test pair.
    editor_.testReturn = false;
    if (!readPair(place_.gameFolder, kTestBase, kNoNumber, true))
        return; // a damaged test pair stays where it is
    std::error_code ec;
    // Errors from removing the files are ignored; the level has already been taken in.
    fs::remove(place_.gameFolder / (std::string(kTestBase) + ".dat"), ec);
    fs::remove(place_.gameFolder / (std::string(kTestBase) + ".cfg"), ec);
}

} // namespace cavesmith
