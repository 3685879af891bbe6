/*
 * Holds the level being edited together with its view state, palette, undo record and status
 * strings, and turns mouse input and the periodic tick into edits. The mouse handlers only record
 * a pending action in the view; tick takes that action, clears it, paints or picks one cell,
 * scrolls with the keys and reports what the window should enable. createLevel and takeLevel both
 * end in startShowing, which resets the camera, the pending action and the undo record.
 */
#include "cavesmith/leveleditor.h"

#include "cavesmith/maprules.h"

namespace cavesmith {

LevelEditor::LevelEditor(const ObjectSummary& summary, platform::RandomSource& random)
    : summary_(summary), random_(random), palette_(summary) {
    palette_.reset();
}

void LevelEditor::mouseMoved(int x, int y, bool leftHeld) {
    // Input is ignored without a level and in complete view, so no action is left pending there.
    if (!level_.loaded || view_.completeView)
        return;
    view_.mouseMoved(x, y, leftHeld);
}

void LevelEditor::mousePressed(int x, int y, bool leftButton) {
    if (!level_.loaded || view_.completeView)
        return;
    view_.mousePressed(x, y, leftButton);
}

TickOutcome LevelEditor::tick(const platform::Steering& keys) {
    TickOutcome outcome;
    // The bounce advances on every tick, even in complete view or without a level.
    view_.advanceBounce();
    if (view_.completeView) {
        outcome.completeView = true;
        return outcome;
    }
    if (level_.loaded) {
        outcome.levelShown = true;
        outcome.canSave = canSave();
        outcome.canUndo = undo_.available();
        // The action is copied and cleared before use, so each press acts on a single tick.
        const PendingAction action = view_.pending;
        view_.pending = {};
        if (action.kind == PendingKind::paint) {
            paintCell(level_, undo_, view_.cellX(action.x), view_.cellY(action.y), palette_.currentItem(),
                      summary_.borderObject);
        } else if (action.kind == PendingKind::pick) {
            // The picked object becomes the palette's current item, and picked tells the caller
            // that the palette changed.
            palette_.setCurrentItem(level_.map.at(view_.cellX(action.x), view_.cellY(action.y)));
            outcome.picked = true;
        }
        view_.scroll(keys, level_.sizeX, level_.sizeY);
        view_.advanceShade();
    }
    // The status is refreshed on every tick except in complete view, which returns early above.
    updateStatus();
    return outcome;
}

void LevelEditor::updateStatus() {
    const ViewState& v = view_;
    status_.diamonds = " Available Diamonds : " + std::to_string(availableDiamonds(level_, summary_));
    status_.camera = " Camera Pos : " + std::to_string(v.cameraX) + " / " + std::to_string(v.cameraY);
    if (level_.loaded) {
        const int x = v.cellX(v.cursorX), y = v.cellY(v.cursorY);
        status_.cursor = " Cursor Pos : " + std::to_string(x) + " / " + std::to_string(y);
        status_.currentItem = " Current Item : " + summary_.nameOf(level_.map.at(x, y));
    } else {
        // Without a level the cursor field shows the camera position, and the current-item text
        // keeps its last value.
        status_.cursor = " Cursor Pos : " + std::to_string(v.cameraX) + " / " + std::to_string(v.cameraY);
    }
}

void LevelEditor::undo() {
    undo_.undo(level_.map);
}

void LevelEditor::randomFill() {
    if (!level_.loaded || view_.completeView)
        return;
    cavesmith::randomFill(level_, undo_, palette_.currentItem(), random_);
}

bool LevelEditor::toggleCompleteView() {
    view_.completeView = !view_.completeView;
    // Dropping the pending action keeps a click made before the switch from acting afterwards.
    view_.pending = {};
    return view_.completeView;
}

void LevelEditor::createLevel(int sizeX, int sizeY, int fill) {
    level_.sizeX = sizeX;
    level_.sizeY = sizeY;
    fillNewMap(level_, summary_.borderObject, fill);
    // Only the intermission setting carries over to a new level; every other value goes back to
    // its default.
    const bool intermission = level_.values.intermission;
    level_.values = LevelValues{};
    level_.values.intermission = intermission;
    level_.changed = true;
    // kNoNumber makes the first save of the new level go through Save As.
    level_.number = kNoNumber;
    startShowing();
}

void LevelEditor::takeLevel(const worlddata::LevelProperties& properties, const worlddata::LevelMap& map,
                            const std::string& number, bool changed) {
    const worlddata::leveldata& read = properties.level;
    level_.sizeX = read.mapsizeX;
    level_.sizeY = read.mapsizeY;
    level_.map = map;
    level_.values.name = read.name;
    level_.values.pace = worlddata::paceOf(read);
    level_.values.diamonds = read.diamondsToWin;
    level_.values.time = read.timeLeft;
    level_.values.author = properties.author;
    level_.values.intermission = read.intermission;
    level_.number = number;
    level_.changed = changed;
    startShowing();
}

void LevelEditor::startShowing() {
    view_.cameraX = view_.cameraY = 1;
    view_.pending = {};
    // Clearing the undo record keeps steps from the previous map from being applied to this one.
    undo_.clear();
    level_.loaded = true;
}

void LevelEditor::setValues(const LevelValues& values) {
    // Unchanged values neither store nor mark anything. Without a loaded level the values are
    // stored but not marked as changed.
    if (values == level_.values)
        return;
    level_.values = values;
    if (level_.loaded)
        level_.changed = true;
}

bool LevelEditor::canSave() const { return level_.loaded && hasStartAndFinish(level_); }

} // namespace cavesmith
