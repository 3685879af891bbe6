/*
 * Puts an object that appears during play into a cell, through cellObject, and sets a new enemy
 * moving left.
 */
#include "gemtrove/engine/spawn.h"

#include "gemtrove/engine/context.h"

namespace engine {

void placeSpawned(CaveContext& ctx, int x, int y, int object) {
    const int n = cellObject(object);
    placeObject(ctx.level, ctx.random, x, y, n);
    if (ctx.kind(n) == ObjectKind::enemy)
        ctx.level.cave.at(x, y).motion = Motion::left;
}

} // namespace engine
