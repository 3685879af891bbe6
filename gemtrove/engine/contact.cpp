// The contact scan at the start of a simulation step: enemies, allies and the player explode
// because of what touches them. Each rule that holds orders the explosion; a cell may be
// ordered more than once in a step, with the same result.

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/explosion.h"

namespace engine {

namespace {

constexpr int kNeighbourX[4] = {-1, 1, 0, 0};
constexpr int kNeighbourY[4] = {0, 0, -1, 1};

// A falling object whose `deathOnHeadbut` is set has arrived in the cell above.
bool underFallingObject(CaveContext& ctx, int x, int y) {
    const maps& above = ctx.level.cave.at(x, y - 1);
    return above.motion == Motion::falling && ctx.object(above.objectNumber).deathOnHeadbut;
}

// Some neighbour (left, right, above, below) holds an object for which `has` is true.
template <typename Test>
bool anyNeighbour(CaveContext& ctx, int x, int y, Test has) {
    for (int i = 0; i < 4; ++i)
        if (has(ctx.level.cave.at(x + kNeighbourX[i], y + kNeighbourY[i]).objectNumber))
            return true;
    return false;
}

void enemyContacts(CaveContext& ctx, int x, int y) {
    if (anyNeighbour(ctx, x, y, [&](int n) { return ctx.object(n).explosive; }))
        orderExplosion(ctx, x, y);
    if (anyNeighbour(ctx, x, y, [](int n) { return n == kPlayer; }))
        orderExplosion(ctx, x, y);
    if (underFallingObject(ctx, x, y))
        orderExplosion(ctx, x, y);
}

void playerContacts(CaveContext& ctx, int x, int y) {
    const PlayState& s = ctx.level.state;
    if (underFallingObject(ctx, x, y))
        orderExplosion(ctx, x, y);
    if (anyNeighbour(ctx, x, y, [&](int n) { return ctx.object(n).deathOnContact; }))
        orderExplosion(ctx, x, y);
    if (s.killRequest && s.playerAlive)
        orderExplosion(ctx, x, y);
}

void allyContacts(CaveContext& ctx, int x, int y) {
    if (underFallingObject(ctx, x, y))
        orderExplosion(ctx, x, y);
    if (anyNeighbour(ctx, x, y, [&](int n) { return ctx.object(n).deathOnContact; }))
        orderExplosion(ctx, x, y);
}

} // namespace

void contactScan(CaveContext& ctx) {
    const Level& level = ctx.level;
    for (int y = 2; y < level.height(); ++y) {
        for (int x = 2; x < level.width(); ++x) {
            const int n = level.cave.at(x, y).objectNumber;
            if (n == kPlayer)
                playerContacts(ctx, x, y);
            else if (ctx.kind(n) == ObjectKind::enemy)
                enemyContacts(ctx, x, y);
            else if (ctx.kind(n) == ObjectKind::ally)
                allyContacts(ctx, x, y);
        }
    }
    // A kill request is used up once the scan has met the living player; otherwise a player
    // brought back by the cheat word would explode again at once.
    PlayState& s = ctx.level.state;
    if (s.playerAlive)
        s.killRequest = false;
}

} // namespace engine
