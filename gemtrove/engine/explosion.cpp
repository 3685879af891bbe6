#include "gemtrove/engine/explosion.h"

#include "gemtrove/engine/context.h"
#include "gemtrove/engine/random.h"

namespace engine {

void startEffect(CaveContext& ctx, int x, int y, std::string_view name) {
    if (name == "nothing" || !isInGrid(x, y))
        return;
    EffectCell& effect = ctx.level.effectCells.at(x, y);
    const int index = ctx.effectIndex(name);
    if (index < 0) {
        effect.active = false;
        return;
    }
    effect.active = true;
    effect.effect = static_cast<std::int16_t>(index);
    effect.delay = 1;
    effect.frame = 0;
}

void orderExplosion(CaveContext& ctx, int x, int y) {
    if (!isInGrid(x, y))
        return;
    const maps& cell = ctx.level.cave.at(x, y);
    if (cell.objectNumber != worlddata::kObjectStart) {
        orderObjectExplosion(ctx, x, y);
        return;
    }
    // The start object opens and the player appears in its place: no neighbours, no shake.
    ExplosionCell& explosion = ctx.level.explosions.at(x, y);
    explosion.pending = true;
    explosion.explosionType = 2;
    explosion.spawnObject = kPlayer;
    ctx.queueSound(ctx.object(cell.objectNumber).onStart.sound, kNoVariant, x);
}

namespace {

void advanceEffect(CaveContext& ctx, EffectCell& effect) {
    const worlddata::specialfx& entry = ctx.level.effects.entries[effect.effect];
    if (effect.frame < entry.aniSteps || (effect.delay > 1 && effect.frame <= entry.aniSteps)) {
        if (effect.delay > 1) {
            --effect.delay;
        } else {
            ++effect.frame;
            effect.delay = entry.aniSpeed;
        }
    } else {
        effect.active = false;
    }
}

void startExplosion(CaveContext& ctx, ExplosionCell& explosion, maps& cell) {
    PlayState& s = ctx.level.state;
    explosion.pending = false;
    explosion.exploding = true;
    explosion.frame = 1;
    explosion.delay = ctx.level.properties.speed * 4;
    if (ctx.kind(cell.objectNumber) == ObjectKind::ally && s.playerAlive)
        s.killRequest = true; // the player dies with an ally
    resetCell(cell);
    if (explosion.spawnObject == kPlayer) {
        cell.objectNumber = kPlayer;
        cell.aniVariant = ctx.random.from1(ctx.object(kPlayer).aniVar);
        cell.aniFrame = 1;
        cell.motion = playerAnimation(5);
        s.facing = Facing::right;
    } else {
        cell.objectNumber = kSpaceHolder;
    }
}

void advanceExplosion(CaveContext& ctx, ExplosionCell& explosion, maps& cell) {
    const int speed = ctx.level.properties.speed;
    if (explosion.delay != 0 || explosion.frame != 6) {
        if (explosion.delay < 1) {
            ++explosion.frame;
            explosion.delay = speed * 2;
        } else {
            --explosion.delay;
        }
    }
    if (explosion.delay != 0 || explosion.frame != 6)
        return;
    explosion.exploding = false;
    if (explosion.spawnObject != kPlayer) {
        // A spawn number beyond the object table names nothing: the cell is left empty.
        cell.objectNumber = isObjectNumber(explosion.spawnObject) ? explosion.spawnObject : 0;
    }
    cell.aniVariant = ctx.random.from1(ctx.object(cell.objectNumber).aniVar);
    cell.aniFrame = 1;
    cell.motion = playerAnimation(5);
    ctx.level.state.facing = Facing::right;
    if (explosion.spawnObject != kPlayer) {
        const ObjectKind kind = ctx.kind(cell.objectNumber);
        if (kind == ObjectKind::enemy)
            cell.motion = Motion::left;
        else if (kind == ObjectKind::amoeba)
            ctx.object(cell.objectNumber).canGrow = true;
    }
    cell.moveDir = MoveDir::none;
}

} // namespace

void explosionAndEffectPass(CaveContext& ctx) {
    Level& level = ctx.level;
    for (int x = 1; x <= level.width(); ++x) {
        for (int y = 1; y <= level.height(); ++y) {
            EffectCell& effect = level.effectCells.at(x, y);
            if (effect.active)
                advanceEffect(ctx, effect);
            ExplosionCell& explosion = level.explosions.at(x, y);
            maps& cell = level.cave.at(x, y);
            if (explosion.pending)
                startExplosion(ctx, explosion, cell);
            if (explosion.exploding)
                advanceExplosion(ctx, explosion, cell);
        }
    }
}

} // namespace engine
