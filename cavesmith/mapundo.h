#pragma once
// The two undo steps of the map: copies of the whole grid taken before each paint or random
// fill, so the last two changes can be taken back.

#include "worlddata/level.h"

namespace cavesmith {

class MapUndo {
public:
    // Before a change of `map`.
    void push(const worlddata::LevelMap& map);
    // Puts the last copy back into `map`; nothing without one.
    void undo(worlddata::LevelMap& map);
    void clear() { available_ = available2_ = false; }
    bool available() const { return available_; }

private:
    worlddata::LevelMap undoMap_;
    worlddata::LevelMap undoMap2_;
    bool available_ = false;
    bool available2_ = false;
};

} // namespace cavesmith
