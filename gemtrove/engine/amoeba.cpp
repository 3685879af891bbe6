// Amoebas grow at random into empty cells and earth, and turn into other objects: into their
// `closedSpawn` one step after none of their cells had room to grow, into their `openedSpawn`
// once `fullNumber` time units have passed since the amoeba was first met. All cells of one
// object number form one amoeba: they share its timer and its enclosed state, so they convert
// in the same step (enclosed and overdue are fixed at the start of each step).

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/explosion.h"
#include "gemtrove/engine/random.h"
#include "gemtrove/engine/spawn.h"

namespace engine {

namespace {

// Left, right, up, down: also the directions a random draw of 0..3 selects.
constexpr int kStepX[4] = {-1, 1, 0, 0};
constexpr int kStepY[4] = {0, 0, -1, 1};

bool roomToGrow(const CaveContext& ctx, const maps& cell) {
    return cell.objectNumber == 0 || ctx.kind(cell.objectNumber) == ObjectKind::earth;
}

void convert(CaveContext& ctx, int x, int y, RuntimeObject& amoeba, const worlddata::EventSlot& event, int into) {
    amoeba.timerStarted = false;
    amoeba.deadline = -1;
    startEffect(ctx, x, y, event.effect);
    ctx.queueSound(event, x);
    maps& cell = ctx.level.cave.at(x, y);
    resetCell(cell);
    placeSpawned(ctx, x, y, into);
    cell.moveDir = MoveDir::none;
}

void grow(CaveContext& ctx, int x, int y, int direction) {
    const int tx = x + kStepX[direction], ty = y + kStepY[direction];
    maps& target = ctx.level.cave.at(tx, ty);
    if (!roomToGrow(ctx, target))
        return;
    const int amoebaNumber = ctx.level.cave.at(x, y).objectNumber;
    const RuntimeObject& amoeba = ctx.object(amoebaNumber);
    resetCell(target); // it may hold earth
    placeObject(ctx.level, ctx.random, tx, ty, amoebaNumber);
    target.grown = true;
    startEffect(ctx, tx, ty, amoeba.onGrow.effect);
    ctx.queueSound(amoeba.onGrow, tx);
}

} // namespace

void amoebaTurn(CaveContext& ctx, int x, int y) {
    const PlayState& s = ctx.level.state;
    const maps& cell = ctx.level.cave.at(x, y);
    RuntimeObject& amoeba = ctx.objectAt(x, y);

    if (!amoeba.timerStarted) {
        amoeba.timerStarted = true;
        amoeba.deadline = timeMinus(s.timeRemaining, amoeba.fullNumber);
    }
    if (amoeba.enclosed) {
        convert(ctx, x, y, amoeba, amoeba.onClosed, amoeba.closedSpawn);
        return;
    }
    if (amoeba.overdue) {
        convert(ctx, x, y, amoeba, amoeba.onOpened, amoeba.openedSpawn);
        return;
    }

    if (!amoeba.stepSoundDone) {
        amoeba.stepSoundDone = true; // one "existing" sound per amoeba and step
        ctx.queueSound(amoeba.onExist, x);
    }
    bool room = false;
    for (int d = 0; d < 4; ++d)
        room = room || roomToGrow(ctx, ctx.level.cave.at(x + kStepX[d], y + kStepY[d]));
    if (!room)
        return;
    amoeba.canGrow = true;
    const int r = ctx.random.below(amoeba.growingRatio);
    if (r < 4 && !cell.grown)
        grow(ctx, x, y, r);
}

} // namespace engine
