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

// The explosion of any object other than the start object: its centre, sound, shake and ring
// pattern.
void orderObjectExplosion(CaveContext& ctx, int x, int y);

// Once per tick over all cells of the map (columns outer, rows inner): effects advance,
// ordered explosions start (an exploding cell holds the place holder, or the player when it
// enters there), running explosions advance and finally leave their spawn object.
void explosionAndEffectPass(CaveContext& ctx);

} // namespace engine
