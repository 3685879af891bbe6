#pragma once
// Objects that appear in a cell during play: an explosion's spawn, an amoeba's conversion, a
// respawner, a transformer's output. Their numbers come from world fields that may name any
// number; one the object table does not hold names nothing, and the cell is left empty.

#include "gemtrove/engine/cave.h"

namespace engine {

struct CaveContext;

constexpr int cellObject(int number) { return isObjectNumber(number) ? number : 0; }

// Puts `object` (a world field, see cellObject) into (x, y) with a random variant; an enemy
// placed during play starts moving "left". The cell's other fields are the caller's.
void placeSpawned(CaveContext& ctx, int x, int y, int object);

} // namespace engine
