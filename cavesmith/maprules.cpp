/*
 * Free functions that change or read an EditedLevel's map. The two that change it push a copy of
 * the map onto MapUndo first and set level.changed, so undo and the save state follow every edit.
 * Cells are 1-based, from 1..sizeX by 1..sizeY.
 */
#include "cavesmith/maprules.h"

#include <cmath>

namespace cavesmith {

bool paintCell(EditedLevel& level, MapUndo& undo, int x, int y, int item, int borderObject) {
    // Coordinates outside the level are refused before any undo step is taken.
    if (x < 1 || y < 1 || x > level.sizeX || y > level.sizeY)
        return false;
    // Painting a cell with the item it already holds pushes no copy, so dragging over such cells
    // does not use up the two undo steps.
    if (level.map.at(x, y) == item)
        return false;
    if (level.isEdge(x, y) && item != kFinishObject && item != borderObject)
        return false;
    // The copy is taken before the write, so undo restores the map as it was.
    undo.push(level.map);
    level.changed = true;
    level.map.at(x, y) = item;
    return true;
}

// Six tries for each whole 20 x 15 block, e.g. 45 x 31 gives 2 * 2 * 6 = 24; a level under 20 wide
// or 15 high gets none.
int randomFillTries(int sizeX, int sizeY) { return (sizeX / 20) * (sizeY / 15) * 6; }

void randomFill(EditedLevel& level, MapUndo& undo, int item, platform::RandomSource& random) {
    // Start and finish are refused before the undo push, so a refused fill leaves no undo step.
    if (item == kStartObject || item == kFinishObject)
        return;
    undo.push(level.map);
    const int tries = randomFillTries(level.sizeX, level.sizeY);
    // Tries may hit the same cell or one that already holds the item, so fewer than `tries` cells
    // may change.
    for (int i = 0; i < tries; ++i) {
        const int x = 2 + random.below(level.sizeX - 2);
        const int y = 2 + random.below(level.sizeY - 2);
        std::int32_t& cell = level.map.at(x, y);
        // Cells holding the start or the finish keep them.
        if (cell != kStartObject && cell != kFinishObject)
            cell = item;
        level.changed = true;
    }
}

void fillNewMap(EditedLevel& level, int borderObject, int fill) {
    level.map = {};
    for (int x = 1; x <= level.sizeX; ++x)
        for (int y = 1; y <= level.sizeY; ++y)
            level.map.at(x, y) = level.isEdge(x, y) ? borderObject : fill;
}

bool hasStartAndFinish(const EditedLevel& level) {
    bool start = false, finish = false;
    for (int x = 1; x <= level.sizeX; ++x)
        for (int y = 1; y <= level.sizeY; ++y) {
            // The whole map is scanned without stopping early; only whether each object is found
            // matters, not how often.
            start = start || level.map.at(x, y) == kStartObject;
            finish = finish || level.map.at(x, y) == kFinishObject;
        }
    return start && finish;
}

int availableDiamonds(const EditedLevel& level, const ObjectSummary& summary) {
    int sum = 0;
    for (int x = 1; x <= level.sizeX; ++x)
        for (int y = 1; y <= level.sizeY; ++y) {
            // Only pickups carry a diamond value in the summary.
            const int object = level.map.at(x, y);
            // Numbers outside 0..200 add nothing.
            if (object >= 0 && object <= kHighestSummaryObject)
                sum += summary.objectList[object].upDiamonds;
        }
    return sum;
}

int completeViewCellSize(int sizeX, int sizeY) {
    if (sizeX <= 0 || sizeY <= 0)
        return 0;
    // A level relatively taller than the view's 3 : 2 is fitted to the height.
    if (sizeY > static_cast<int>(std::lround(sizeX * 0.67)))
        return 400 / sizeY - 1;
    return 600 / sizeX - 1;
}

} // namespace cavesmith
