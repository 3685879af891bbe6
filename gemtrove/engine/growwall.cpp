// Growing walls extend into every empty neighbour in their directions, once a step: "growwall"
// left and right, "growwall_updown" up and down, "growwall_all" up, down, left and right. A
// wall that grew in this step does not grow again in it.

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/explosion.h"

namespace engine {

namespace {

enum Side { kUp, kDown, kLeft, kRight };

constexpr int kStepX[4] = {0, 0, -1, 1};
constexpr int kStepY[4] = {-1, 1, 0, 0};

void growInto(CaveContext& ctx, int x, int y, Side side) {
    const int tx = x + kStepX[side], ty = y + kStepY[side];
    maps& target = ctx.level.cave.at(tx, ty);
    if (target.objectNumber != 0)
        return;
    // The left and upper neighbours were scanned already: a cell the player has just left
    // there would otherwise wall the player in from behind.
    if ((side == kLeft || side == kUp) && target.vacatedByPlayer)
        return;
    const int wall = ctx.level.cave.at(x, y).objectNumber;
    const RuntimeObject& grower = ctx.object(wall);
    placeObject(ctx.level, ctx.random, tx, ty, wall);
    target.grown = true;
    startEffect(ctx, tx, ty, grower.onGrow.effect);
    ctx.queueSound(grower.onGrow, tx);
}

} // namespace

void growwallTurn(CaveContext& ctx, int x, int y) {
    if (ctx.level.cave.at(x, y).grown)
        return;
    switch (ctx.kindAt(x, y)) {
    case ObjectKind::growwall:
        growInto(ctx, x, y, kLeft);
        growInto(ctx, x, y, kRight);
        break;
    case ObjectKind::growwallUpDown:
        growInto(ctx, x, y, kUp);
        growInto(ctx, x, y, kDown);
        break;
    case ObjectKind::growwallAll:
        for (Side side : {kUp, kDown, kLeft, kRight})
            growInto(ctx, x, y, side);
        break;
    default: break;
    }
}

} // namespace engine
