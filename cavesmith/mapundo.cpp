/*
 * undoMap_ holds the latest copy and undoMap2_ the one before it. push moves the latest copy down,
 * and undo brings the older one back up.
 */
#include "cavesmith/mapundo.h"

namespace cavesmith {

void MapUndo::push(const worlddata::LevelMap& map) {
    // A third push drops the oldest copy.
    if (available_) {
        undoMap2_ = undoMap_;
        available2_ = true;
    }
    available_ = true;
    undoMap_ = map;
}

void MapUndo::undo(worlddata::LevelMap& map) {
    if (!available_)
        return;
    map = undoMap_;
    available_ = false;
    if (available2_) {
        undoMap_ = undoMap2_;
        available2_ = false;
        available_ = true;
    }
}

} // namespace cavesmith
