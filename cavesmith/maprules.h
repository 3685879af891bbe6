#pragma once
// The rules of the map tools: painting with the edge rule, the random scatter, a new map, and
// the facts the view and the commands read from a map.

#include "cavesmith/editedlevel.h"
#include "cavesmith/mapundo.h"
#include "cavesmith/objectsummary.h"
#include "platform/randomsource.h"

namespace cavesmith {

// Paints cell (x, y) with `item`, unless it holds `item` already or it is an edge cell and
// `item` is neither the finish nor the border object. Returns whether the cell changed.
bool paintCell(EditedLevel& level, MapUndo& undo, int x, int y, int item, int borderObject);

// Scatters `item` over inner cells that hold neither the start nor the finish; the start and
// the finish themselves are never scattered.
void randomFill(EditedLevel& level, MapUndo& undo, int item, platform::RandomSource& random);
int randomFillTries(int sizeX, int sizeY);

// The border object on every edge cell, `fill` on every other.
void fillNewMap(EditedLevel& level, int borderObject, int fill);

// A level can be saved and test-played only with a start and a finish.
bool hasStartAndFinish(const EditedLevel& level);
// The diamonds all pickups of the level are worth, those on the edge included.
int availableDiamonds(const EditedLevel& level, const ObjectSummary& summary);
// Side in pixels of one cell of the complete view, which fits the level into 600 x 400.
int completeViewCellSize(int sizeX, int sizeY);

} // namespace cavesmith
