// Slime lets a loose block or pickup resting on it seep through into an empty cell below, at
// random: on average once in `permanibility` x 20 steps (at once for 0). The object then falls
// on from the cell below.

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/explosion.h"
#include "gemtrove/engine/random.h"

namespace engine {

void slimeTurn(CaveContext& ctx, int x, int y) {
    Cave& cave = ctx.level.cave;
    maps& above = cave.at(x, y - 1);
    maps& below = cave.at(x, y + 1);
    const ObjectKind aboveKind = ctx.kind(above.objectNumber);
    if ((aboveKind != ObjectKind::block && aboveKind != ObjectKind::pickup) || below.objectNumber != 0 ||
        !ctx.object(above.objectNumber).canFall || above.arrived)
        return;
    const RuntimeObject& slime = ctx.objectAt(x, y);
    if (ctx.random.below(slime.permanibility * 20) != 0)
        return;
    ctx.queueSound(slime.onThroughAbove, x - 1);
    startEffect(ctx, x, y - 1, slime.onThroughAbove.effect);
    startEffect(ctx, x, y + 1, slime.onThroughUnder.effect);
    below = above;
    below.motion = Motion::falling;
    resetCell(above);
}

} // namespace engine
