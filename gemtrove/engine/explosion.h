#pragma once
// Effect animations over cells and explosions: starting an effect, ordering an explosion,
// and the per-tick pass that advances both.

#include <string_view>

namespace engine {

struct CaveContext;

// Starts the effect `name` over cell (x, y), replacing one running there. "nothing" starts
// nothing; a name the effect table does not hold ends the running effect and starts none.
void startEffect(CaveContext& ctx, int x, int y, std::string_view name);

// Orders an explosion at (x, y); it starts in this tick's explosion pass. The start object's
// explosion (type 2) lets the player enter the cave there; every other object explodes by
// its own `radius`, `explosionType` and `spawn` (orderObjectExplosion).
void orderExplosion(CaveContext& ctx, int x, int y);

// The explosion of any object other than the start object, by the object's `explosionType` T,
// `spawn` and `radius` (above 4 acts as 4): the centre always goes; the rings around it take
// the cells whose objects are destroyable by type T, a ring-3 or ring-4 cell only where the
// cells between it and the centre went too. Queues the type's sound and shakes the screen
// (not for type 2). A type outside 1..3, which only an odd world file gives, destroys the
// centre alone and plays no sound; its ExplosionCell keeps that type, which has no pictures.
void orderObjectExplosion(CaveContext& ctx, int x, int y);

// Once per tick over all cells of the map (columns outer, rows inner): effects advance,
// ordered explosions start (an exploding cell holds the place holder, or the player when it
// enters there), running explosions advance and finally leave their spawn object.
void explosionAndEffectPass(CaveContext& ctx);

} // namespace engine
