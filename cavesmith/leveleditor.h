#pragma once
// The level editor's state without windows: the world's object summary, the palette, the level
// being edited with its undo steps, the view's state, and the rules of the view's 50 ms tick
// (everything but the drawing, which LevelPainter does from this state).

#include "cavesmith/editedlevel.h"
#include "cavesmith/mapundo.h"
#include "cavesmith/objectsummary.h"
#include "cavesmith/palette.h"
#include "cavesmith/viewstate.h"
#include "platform/randomsource.h"
#include "platform/steering.h"

#include <string>

namespace cavesmith {

// What one tick did, for the windows.
struct TickOutcome {
    bool completeView = false;  // the complete view is to be drawn, then the tick stops
    bool levelShown = false;    // a level was on show: the enabling below applies
    bool canSave = false;       // "Save", "Save As...", "Play" and "Test Play"
    bool canUndo = false;
    bool picked = false;        // the current item changed: the palette is to be refreshed
};

// The four panels of the status bar that the tick writes.
struct StatusTexts {
    std::string diamonds = " Availabe Diamonds : -";
    std::string camera = " Camera Pos : -";
    std::string cursor = " Cursor Pos : -";
    std::string currentItem = " Current Item -";
    bool operator==(const StatusTexts&) const = default;
};

class LevelEditor {
public:
    LevelEditor(const ObjectSummary& summary, platform::RandomSource& random);

    const ObjectSummary& summary() const { return summary_; }
    Palette& palette() { return palette_; }
    const Palette& palette() const { return palette_; }
    const EditedLevel& level() const { return level_; }
    const ViewState& view() const { return view_; }
    bool undoAvailable() const { return undo_.available(); }

    // Set when the editor was started again by the game after a test play; the first tick
    // takes the test level over.
    bool testReturn = false;

    // Mouse actions count only on a level in the normal view.
    void mouseMoved(int x, int y, bool leftHeld);
    void mousePressed(int x, int y, bool leftButton);

    // Steps of the tick in their order, apart from the take-over of the test level and the
    // drawing; `keys` are the arrows held (keyboard and joystick) at this tick.
    TickOutcome tick(const platform::Steering& keys);
    const StatusTexts& statusTexts() const { return status_; }

    void undo();
    void randomFill();
    // Returns whether the complete view is now on.
    bool toggleCompleteView();

    // A new level of this size: the border object on the edge, `fill` inside, the properties of
    // a new level (the intermission mark stays), no number, changed.
    void createLevel(int sizeX, int sizeY, int fill);
    // A level read from files: `changed` only for the test level.
    void takeLevel(const worlddata::LevelProperties& properties, const worlddata::LevelMap& map,
                   const std::string& number, bool changed);
    void setNumber(const std::string& number) { level_.number = number; }
    void markSaved() { level_.changed = false; }
    // The properties dialog's values; a change counts as a change of the level.
    void setValues(const LevelValues& values);

    bool canSave() const;

private:
    void startShowing();
    void updateStatus();

    const ObjectSummary& summary_;
    platform::RandomSource& random_;
    Palette palette_;
    EditedLevel level_;
    MapUndo undo_;
    ViewState view_;
    StatusTexts status_;
};

} // namespace cavesmith
