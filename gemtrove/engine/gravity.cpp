// Gravity: loose blocks and pickups fall one cell per step, roll off round objects (left
// before right), are heard and seen when they land, and stop over transformers, which take
// them ("getme").

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/explosion.h"

namespace engine {

namespace {

// A side cell an object can roll into: empty, not just left by an enemy, with nothing below.
bool canRollInto(const Cave& cave, int x, int y) {
    const maps& side = cave.at(x, y);
    return side.objectNumber == 0 && !side.vacatedByEnemy && cave.at(x, y + 1).objectNumber == 0;
}

void roll(Cave& cave, int x, int y, int toX, MoveDir dir) {
    moveObject(cave, x, y, toX, y);
    maps& moved = cave.at(toX, y);
    moved.moveDir = dir;
    if (dir == MoveDir::sideleft)
        moved.rolledLeft = true;
    else
        moved.rolledRight = true;
    moved.motion = Motion::falling;
    moved.arrived = true;
}

void fall(Cave& cave, int x, int y) {
    moveObject(cave, x, y, x, y + 1);
    maps& moved = cave.at(x, y + 1);
    moved.moveDir = moved.rolledLeft ? MoveDir::downleft : moved.rolledRight ? MoveDir::downright : MoveDir::down;
    moved.rolledLeft = false;
    moved.rolledRight = false;
    moved.motion = Motion::falling;
    moved.arrived = true;
}

} // namespace

void gravityTurn(CaveContext& ctx, int x, int y) {
    Cave& cave = ctx.level.cave;
    maps& cell = cave.at(x, y);
    bool explodeOnLanding = false;

    const ObjectKind kind = ctx.kind(cell.objectNumber);
    if ((kind != ObjectKind::block && kind != ObjectKind::pickup) || ctx.level.explosions.at(x, y).pending)
        return;
    RuntimeObject& object = ctx.object(cell.objectNumber);
    if (!object.canFall || cell.arrived)
        return;

    const int below = cave.at(x, y + 1).objectNumber;
    const bool belowIsTransformer = ctx.kind(below) == ObjectKind::transformer;

    // Landing: a falling object meets something that is not a transformer.
    if (below != 0 && !belowIsTransformer && cell.motion == Motion::falling) {
        if (object.onFall) {
            explodeOnLanding = true;
        } else {
            startEffect(ctx, x, y, object.onFallhit.effect);
            if (!object.stepSoundDone) {
                object.stepSoundDone = true; // one landing sound per object kind and step
                ctx.queueSound(object.onFallhit, x);
            }
        }
    }

    if (below != 0) {
        const bool round = ctx.classes[below].round;
        if (round && canRollInto(cave, x - 1, y)) {
            roll(cave, x, y, x - 1, MoveDir::sideleft);
        } else if (round && canRollInto(cave, x + 1, y)) {
            roll(cave, x, y, x + 1, MoveDir::sideright);
        } else {
            cell.moveDir = MoveDir::none;
            cell.motion = belowIsTransformer && cell.motion == Motion::falling ? Motion::getme : Motion::none;
        }
    } else {
        fall(cave, x, y);
    }

    // An object that rolled away explodes later, when it lands for good.
    if (explodeOnLanding && cave.at(x + 1, y).moveDir != MoveDir::sideright &&
        cave.at(x - 1, y).moveDir != MoveDir::sideleft)
        orderExplosion(ctx, x, y);
}

} // namespace engine
