// A converter ("umwandler") turns every enemy next to it into that enemy's `transform`
// object, below, above, right and left in this order. Only the object and its picture change;
// the cell keeps its other fields.

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/explosion.h"
#include "gemtrove/engine/random.h"
#include "gemtrove/engine/spawn.h"

namespace engine {

void converterTurn(CaveContext& ctx, int x, int y) {
    static constexpr int kOrderX[4] = {0, 0, 1, -1};
    static constexpr int kOrderY[4] = {1, -1, 0, 0};
    const RuntimeObject& converter = ctx.objectAt(x, y);
    for (int i = 0; i < 4; ++i) {
        const int nx = x + kOrderX[i], ny = y + kOrderY[i];
        maps& neighbour = ctx.level.cave.at(nx, ny);
        if (ctx.kind(neighbour.objectNumber) != ObjectKind::enemy || neighbour.vacatedByEnemy)
            continue;
        const int into = cellObject(ctx.object(neighbour.objectNumber).transform);
        neighbour.objectNumber = into;
        neighbour.aniVariant = ctx.random.from1(ctx.object(into).aniVar);
        neighbour.aniFrame = 1;
        ctx.queueSound(converter.onSpawn, nx);
        startEffect(ctx, nx, ny, converter.onSpawn.effect);
    }
}

} // namespace engine
