// A transformer swallows blocks and pickups that fall onto it ("getme"). While it is on, the
// swallowed object's `transform` object appears in the cell below when that cell is empty;
// off, expired or blocked below, the object just vanishes. It is switched on by the first fall
// (`activeOnFall`) or by a collected pickup (`activeOnPickup`), and expires `transformDelay`
// time units later for good. All transformers of one number share this state.

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/explosion.h"
#include "gemtrove/engine/spawn.h"

namespace engine {

namespace {

void switchOn(RuntimeObject& transformer, const PlayState& s) {
    transformer.isOn = true;
    transformer.deadline = timeMinus(s.timeRemaining, transformer.transformDelay);
}

} // namespace

void transformerTurn(CaveContext& ctx, int x, int y) {
    Cave& cave = ctx.level.cave;
    const PlayState& s = ctx.level.state;
    RuntimeObject& transformer = ctx.objectAt(x, y);

    if (transformer.activeOnPickup && transformer.activated && !transformer.expired && !transformer.isOn)
        switchOn(transformer, s);

    maps& above = cave.at(x, y - 1);
    const ObjectKind aboveKind = ctx.kind(above.objectNumber);
    if ((aboveKind == ObjectKind::block || aboveKind == ObjectKind::pickup) && above.motion == Motion::getme) {
        if (transformer.activeOnFall && !transformer.expired && !transformer.isOn)
            switchOn(transformer, s);
        maps& below = cave.at(x, y + 1);
        if (below.objectNumber == 0 && transformer.isOn) {
            // Not marked as arrived: the new object takes its own turn later in this step.
            placeSpawned(ctx, x, y + 1, ctx.object(above.objectNumber).transform);
            below.offsetX = 0;
            below.offsetY = 0;
            startEffect(ctx, x, y + 1, transformer.onThroughAbove.effect);
            ctx.queueSound(transformer.onThroughAbove, x);
        }
        resetCell(above);
        startEffect(ctx, x, y - 1, transformer.onThroughAbove.effect);
    }

    if (transformer.isOn && !transformer.stepSoundDone) {
        transformer.stepSoundDone = true; // the running sound, once a step per transformer number
        ctx.queueSound(transformer.onOn, x);
    }

    if (s.timeRemaining < transformer.deadline) {
        transformer.isOn = false;
        transformer.expired = true;
        cave.at(x, y).aniFrame = 1;
    }
}

} // namespace engine
