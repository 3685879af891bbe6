// A respawner turns itself into its `spawn` object once a collected pickup has activated its
// object number. The activation lasts for the level, so a respawner of that number placed
// later turns at its first turn.

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/explosion.h"
#include "gemtrove/engine/spawn.h"

namespace engine {

void respawnTurn(CaveContext& ctx, int x, int y) {
    const RuntimeObject& respawner = ctx.objectAt(x, y);
    if (!respawner.activated)
        return;
    const int spawn = respawner.spawnObject();
    ctx.queueSound(respawner.onSpawn, x);
    startEffect(ctx, x, y, respawner.onSpawn.effect);
    resetCell(ctx.level.cave.at(x, y));
    placeSpawned(ctx, x, y, spawn);
}

} // namespace engine
