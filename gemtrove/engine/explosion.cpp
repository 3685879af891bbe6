/*
 * Ordering an explosion only marks cells pending, with an explosion type and a spawn object.
 * explosionAndEffectPass then turns each pending cell into a running explosion that holds the
 * place holder or the player, counts its frames down by the level speed, and finally puts the
 * spawn object in. Effects run on separate EffectCell records that index the level's effect table
 * through CaveContext::effectIndex.
 */
#include "gemtrove/engine/explosion.h"

#include "gemtrove/engine/context.h"
#include "gemtrove/engine/random.h"
#include "gemtrove/engine/spawn.h"

namespace engine {

void startEffect(CaveContext& ctx, int x, int y, std::string_view name) {
    // This check comes before the lookup, so "nothing" never reaches the table.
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
    // Delay 1 and frame 0 make the first advanceEffect step straight to frame 1 and load the
    // entry's aniSpeed.
    effect.delay = 1;
    effect.frame = 0;
}

void orderExplosion(CaveContext& ctx, int x, int y) {
    if (!isInGrid(x, y))
        return;
    const maps& cell = ctx.level.cave.at(x, y);
    // Only the start object takes the branch below. Its pending type-2 cell with spawn kPlayer
    // makes startExplosion put the player there, and it plays the start sound, not an explosion
    // sound.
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

// One cell of the explosion pattern: destroyed when the radius reaches its ring and the cells
// it lies behind (indices into this table, -1 for none) were destroyed too.
struct PatternCell {
    // ring is the smallest radius that reaches the cell. behind1 and behind2 always point to
    // earlier entries, so marked[] is filled before it is read.
    int ring, dx, dy, behind1, behind2;
};

// Ring 1 holds the four straight neighbours and ring 2 the diagonals. Ring 3 lies two cells out,
// behind a ring-1 cell. Ring 4 holds the knight-move cells: index 12 at (1, 2) needs index 0 at
// (1, 0) and index 4 at (1, 1).
constexpr PatternCell kPattern[] = {
    {1, 1, 0, -1, -1},  {1, -1, 0, -1, -1}, {1, 0, 1, -1, -1},  {1, 0, -1, -1, -1},   //  0.. 3
    {2, 1, 1, -1, -1},  {2, -1, 1, -1, -1}, {2, 1, -1, -1, -1}, {2, -1, -1, -1, -1},  //  4.. 7
    {3, 2, 0, 0, -1},   {3, -2, 0, 1, -1},  {3, 0, 2, 2, -1},   {3, 0, -2, 3, -1},    //  8..11
    {4, 1, 2, 0, 4},    {4, 1, -2, 0, 6},   {4, -1, 2, 1, 5},   {4, -1, -2, 1, 7},    // 12..15
    {4, 2, 1, 2, 4},    {4, -2, 1, 2, 5},   {4, 2, -1, 3, 6},   {4, -2, -1, 3, 7},    // 16..19
};
constexpr int kPatternCells = sizeof kPattern / sizeof kPattern[0];

bool destroyableBy(const RuntimeObject& o, int type) {
    switch (type) {
    case 1: return o.destroyableExp1;
    case 2: return o.destroyableExp2;
    case 3: return o.destroyableExp3;
    default: return false; // no object is destroyed by a type the explosion table lacks
    }
}

void makePending(ExplosionCell& explosion, int type, int spawn) {
    explosion.pending = true;
    explosion.explosionType = static_cast<std::int8_t>(type);
    explosion.spawnObject = spawn;
}

} // namespace

void orderObjectExplosion(CaveContext& ctx, int x, int y) {
    Level& level = ctx.level;
    PlayState& s = level.state;
    maps& centre = level.cave.at(x, y);
    const RuntimeObject& object = ctx.object(centre.objectNumber);
    // The table's largest ring is 4, so any radius above 4 reaches the same cells as 4.
    const int type = object.explosionType;
    const int spawn = object.spawnObject();
    const int radius = object.radius;

    // The centre goes whatever its own destroyable flags say.
    makePending(level.explosions.at(x, y), type, spawn);
    // level.explosion.sounds is indexed by the type itself, 1 to 3.
    if (type >= 1 && type <= 3)
        ctx.queueSound(level.explosion.sounds[type], kNoVariant, x);
    if (type != 2) {
        static constexpr int kShake[4][2] = {{20, 20}, {-20, 20}, {0, 20}, {20, 0}};
        // One of four fixed offsets, chosen at random.
        const int shake = ctx.random.below(4);
        s.shakeX = kShake[shake][0];
        s.shakeY = kShake[shake][1];
    }
    centre.motion = Motion::none;

    // The rings around it, each cell only where the cells it lies behind went too. Cells
    // beyond the grid (a big radius at the border) hold nothing and are skipped.
    bool marked[kPatternCells] = {};
    for (int i = 0; i < kPatternCells; ++i) {
        const PatternCell& p = kPattern[i];
        if (radius < p.ring)
            continue;
        // A cell whose blocker survived stays. Example: with radius 3 and an indestructible object
        // at (1, 0), index 0 is never marked, so (2, 0) is spared even if it is destroyable.
        if ((p.behind1 >= 0 && !marked[p.behind1]) || (p.behind2 >= 0 && !marked[p.behind2]))
            continue;
        const int cx = x + p.dx, cy = y + p.dy;
        if (!isInGrid(cx, cy))
            continue;
        maps& cell = level.cave.at(cx, cy);
        // Only cells the type actually destroys are marked, so a survivor shields the ring-3 and
        // ring-4 cells behind it.
        if (!destroyableBy(ctx.object(cell.objectNumber), type))
            continue;
        marked[i] = true;
        makePending(level.explosions.at(cx, cy), type, spawn);
        cell.motion = Motion::none;
    }
}

namespace {

void advanceEffect(CaveContext& ctx, EffectCell& effect) {
    const worlddata::specialfx& entry = ctx.level.effects.entries[effect.effect];
    // The delay > 1 test keeps the last frame for its full delay. Example: aniSteps 2 and aniSpeed
    // 3 show frame 2 for three ticks, and the effect ends on the next call.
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
    // The first frame lasts speed * 4 decrements and each later frame speed * 2.
    explosion.delay = ctx.level.properties.speed * 4;
    if (ctx.kind(cell.objectNumber) == ObjectKind::ally && s.playerAlive)
        s.killRequest = true; // the player dies with an ally
    resetCell(cell);
    // A player spawn is placed at the start of the explosion, so the player stands in the
    // exploding cell.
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
    // Frames run from 1 to 6. The explosion ends in the call where frame 6's delay reaches 0.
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
    // The player is already in the cell, so only other spawn objects are written here.
    if (explosion.spawnObject != kPlayer) {
        cell.objectNumber = cellObject(explosion.spawnObject);
    }
    cell.aniVariant = ctx.random.from1(ctx.object(cell.objectNumber).aniVar);
    cell.aniFrame = 1;
    cell.motion = playerAnimation(5);
    ctx.level.state.facing = Facing::right;
    if (explosion.spawnObject != kPlayer) {
        const ObjectKind kind = ctx.kind(cell.objectNumber);
        // enemyTurn only moves an enemy whose motion is one of the four directions, so a new enemy
        // is given left.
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
            // A pending explosion starts and takes its first countdown step in the same call.
            if (explosion.pending)
                startExplosion(ctx, explosion, cell);
            if (explosion.exploding)
                advanceExplosion(ctx, explosion, cell);
        }
    }
}

} // namespace engine
