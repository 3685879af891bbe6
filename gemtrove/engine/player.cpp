// The player's turn in the movement scan: dig or walk, collect, push sideways, snap while fire
// is held, or walk into the open exit.

#include "gemtrove/engine/player.h"

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/explosion.h"
#include "gemtrove/engine/random.h"

#include <algorithm>
#include <optional>

namespace engine {

// These tables are indexed by Facing's numeric value, which levelpictures.cpp also treats as the
// order left, right, up, down.
int standAnimation(Facing f) {
    static constexpr int numbers[] = {4, 5, 6, 7}; // left, right, up, down
    return numbers[static_cast<int>(f)];
}
int runAnimation(Facing f) {
    static constexpr int numbers[] = {0, 1, 2, 3};
    return numbers[static_cast<int>(f)];
}
int digAnimation(Facing f) {
    static constexpr int numbers[] = {9, 10, 11, 12};
    return numbers[static_cast<int>(f)];
}

// The rules apply in order. First, a direction pressed now but not at the previous step wins,
// tested up, down, left, right, so up beats a simultaneous new right. Second, if exactly one
// direction is held, it becomes the request. Third, if several are held and none is new, the
// previous request stays. Example: with right held, pressing up too makes up new, so up wins. Next
// step both are held and neither is new, so up stays. Releasing up leaves right alone, so right is
// requested. With nothing pressed every request is cleared.
void updateDirectionRequest(PlayState& s, const InputState& input) {
    // The previous requests are saved before clearing so that a held combination can restore them.
    const bool oldUp = s.requestUp, oldDown = s.requestDown, oldLeft = s.requestLeft, oldRight = s.requestRight;
    s.requestUp = s.requestDown = s.requestLeft = s.requestRight = false;

    // A direction pressed now that was not pressed at the previous step.
    if (input.up && !s.heldUp)
        s.requestUp = true;
    else if (input.down && !s.heldDown)
        s.requestDown = true;
    else if (input.left && !s.heldLeft)
        s.requestLeft = true;
    else if (input.right && !s.heldRight)
        s.requestRight = true;

    // The held flags change only after the new-press test, which must compare against the previous
    // step's input.
    s.heldUp = input.up;
    s.heldDown = input.down;
    s.heldLeft = input.left;
    s.heldRight = input.right;

    const int pressed = input.up + input.down + input.left + input.right;
    if (pressed == 1) {
        s.requestUp = input.up;
        s.requestDown = input.down;
        s.requestLeft = input.left;
        s.requestRight = input.right;
    }
    const bool anyRequest = s.requestUp || s.requestDown || s.requestLeft || s.requestRight;
    if (!anyRequest && pressed > 0) {
        s.requestUp = oldUp;
        s.requestDown = oldDown;
        s.requestLeft = oldLeft;
        s.requestRight = oldRight;
    }
}

// Starting from a count of 0 with the cooldown set, two calls raise the count to 1 and then 2. The
// third call clears the cooldown and resets the count to 0.
void advanceSnapCooldown(PlayState& s) {
    if (!s.snapCooldown)
        return;
    if (s.snapCooldownCount > 1) {
        s.snapCooldownCount = 0;
        s.snapCooldown = false;
    } else {
        ++s.snapCooldownCount;
    }
}

namespace {

// If several requests were set, up is taken before down, left and right.
std::optional<Facing> requestedDirection(const PlayState& s) {
    if (s.requestUp)
        return Facing::up;
    if (s.requestDown)
        return Facing::down;
    if (s.requestLeft)
        return Facing::left;
    if (s.requestRight)
        return Facing::right;
    return std::nullopt;
}

// Screen coordinates, so y grows downward and up is -1.
int stepX(Facing d) { return d == Facing::left ? -1 : d == Facing::right ? 1 : 0; }
int stepY(Facing d) { return d == Facing::up ? -1 : d == Facing::down ? 1 : 0; }

// Every facing other than left, right and up maps to down.
MoveDir moveDirOf(Facing d) {
    switch (d) {
    case Facing::left: return MoveDir::left;
    case Facing::right: return MoveDir::right;
    case Facing::up: return MoveDir::up;
    default: return MoveDir::down;
    }
}

// The player's own cell and the one it turns to, with the direction.
struct Turn {
    CaveContext& ctx;
    int x, y;   // the player
    Facing d;
    int tx, ty; // the neighbour in direction d
    bool fire;

    Level& level() { return ctx.level; }
    PlayState& state() { return ctx.level.state; }
    maps& playerCell() { return ctx.level.cave.at(x, y); }
    maps& target() { return ctx.level.cave.at(tx, ty); }

    // Moves the player into the neighbour cell with the run animation.
    void enterTarget() {
        moveObject(level().cave, x, y, tx, ty);
        maps& entered = target();
        entered.arrived = true;
        playerCell().vacatedByPlayer = true;
        entered.moveDir = moveDirOf(d);
        entered.motion = playerAnimation(runAnimation(d));
        state().facing = d;
    }

    // The player stays in its cell with the dig animation and starts the cooldown that
    // advanceSnapCooldown later clears.
    void snapDone(Facing animation) {
        playerCell().motion = playerAnimation(digAnimation(animation));
        state().snapCooldown = true;
    }
};

// Reached for an empty neighbour or for earth. For earth, the dig is recorded in level.dig and the
// earth's onDig effect and sound start before the fire test. A snap therefore sounds like a dig,
// and this also happens while the cooldown blocks the snap.
void digOrWalk(Turn& t) {
    CaveContext& ctx = t.ctx;
    const int neighbour = t.target().objectNumber;
    earthdig& dig = t.level().dig;
    if (neighbour != 0) { // earth
        dig.digging = true;
        dig.digDir = t.d;
        dig.earthObject = neighbour;
        dig.x = t.tx;
        dig.y = t.ty;
        const RuntimeObject& earth = ctx.object(neighbour);
        startEffect(ctx, t.tx, t.ty, earth.onDig.effect);
        ctx.queueSound(earth.onDig, t.tx);
    }
    // With fire held the player never moves. Once the cooldown allows, the target is cleared and
    // the player faces it.
    if (t.fire) {
        if (!t.state().snapCooldown) {
            resetCell(t.target());
            t.state().facing = t.d;
            t.snapDone(t.d);
        }
        return;
    }
    t.enterTarget();
    // The walk effect appears in the cell being left only while level.dig is not marked as
    // digging, but the walk sound plays on every walk.
    if (!dig.digging)
        startEffect(ctx, t.x, t.y, t.level().player.onWalk.effect);
    ctx.queueSound(t.level().player.onWalk, t.tx);
}

// While the cooldown runs, fire makes the whole collect do nothing and the pickup stays. Otherwise
// every gain is added, and a non-zero upLives, negative included, also plays the HUD's life-up
// sound.
void collect(Turn& t) {
    CaveContext& ctx = t.ctx;
    PlayState& s = t.state();
    const bool snap = t.fire && !s.snapCooldown;
    if (t.fire && !snap)
        return;
    const RuntimeObject& pickup = ctx.object(t.target().objectNumber);
    s.timeRemaining += pickup.upTime;
    if (pickup.upLives != 0)
        ctx.queueSound(t.level().hudSection.liveUp, kNoVariant, kCentred);
    s.lives += pickup.upLives;
    // An `activate` outside the object table names nothing to activate.
    if (pickup.activate != worlddata::kNone && isObjectNumber(pickup.activate))
        ctx.object(pickup.activate).activated = true;
    s.diamondsCollected += pickup.upDiamonds;
    // For example, upScore1 10 and upScore2 20 give 10 before the exit opens and 20 after.
    s.currentScore += s.exitOpen ? pickup.upScore2 : pickup.upScore1;
    startEffect(ctx, t.tx, t.ty, pickup.onCollect.effect);
    ctx.queueSound(pickup.onCollect, t.x);
    if (snap) {
        resetCell(t.target());
        t.snapDone(t.d);
    } else {
        t.enterTarget();
    }
}

// Only left and right pushes arrive here, where ty equals y, so the row is t.y throughout.
void push(Turn& t) {
    CaveContext& ctx = t.ctx;
    PlayState& s = t.state();
    Cave& cave = t.level().cave;
    const int farX = t.tx + stepX(t.d);
    const RuntimeObject& block = ctx.object(t.target().objectNumber);
    // Blocks are pushed into an empty cell of the grid only.
    if (!isInGrid(farX, t.y) || cave.at(farX, t.y).objectNumber != 0 || !block.pushable)
        return;

    s.facing = t.d;
    // Animations 13 and 14 push left and right.
    t.playerCell().motion = playerAnimation(t.d == Facing::left ? 13 : 14);
    // Plays once every ten push tries: at a count of 9 it resets to 0. The counter carries over
    // between separate pushes.
    if (s.pushSoundCounter == 9) {
        ctx.queueSound(t.level().player.onPush, t.x);
        s.pushSoundCounter = 0;
    } else {
        ++s.pushSoundCounter;
    }

    const int heavyness = block.heavyness;
    // Even a failed try has already turned and animated the player. The block moves only when
    // Random::below(heavyness) gives heavyness - 1.
    if (ctx.random.below(heavyness) != heavyness - 1)
        return;

    // With fire held the block slides away while the player stays, and no push effect or sound
    // plays.
    if (t.fire) {
        moveObject(cave, t.tx, t.y, farX, t.y);
        cave.at(farX, t.y).arrived = true;
        cave.at(farX, t.y).moveDir = moveDirOf(t.d);
        return;
    }
    startEffect(ctx, t.tx, t.y, block.onPush.effect);
    ctx.queueSound(block.onPush, t.tx);
    // The block moves first so that the target cell is empty when the player follows.
    moveObject(cave, t.tx, t.y, farX, t.y);
    moveObject(cave, t.x, t.y, t.tx, t.y);
    maps& movedBlock = cave.at(farX, t.y);
    maps& movedPlayer = cave.at(t.tx, t.y);
    movedBlock.arrived = true;
    movedPlayer.arrived = true;
    cave.at(t.x, t.y).vacatedByPlayer = true;
    ctx.queueSound(t.level().player.onWalk, farX);
    movedBlock.moveDir = moveDirOf(t.d);
    movedPlayer.moveDir = moveDirOf(t.d);
}

// Reached only without fire and with the exit open. The exit's sound and effect play at the
// target, the level is marked finished, and the player steps onto the exit cell.
void enterExit(Turn& t) {
    CaveContext& ctx = t.ctx;
    const RuntimeObject& exit = ctx.object(worlddata::kObjectFinish);
    ctx.queueSound(exit.onFinish.sound, kNoVariant, t.tx);
    startEffect(ctx, t.tx, t.ty, exit.onFinish.effect);
    t.state().playerFinished = true;
    t.enterTarget();
}

} // namespace

void playerTurn(CaveContext& ctx, int x, int y) {
    PlayState& s = ctx.level.state;
    updateDirectionRequest(s, ctx.input);

    maps& cell = ctx.level.cave.at(x, y);
    // Every turn starts by standing the player for its current facing with no move direction. A
    // turn that moves or snaps nothing leaves it this way, and digOrWalk, collect and push
    // overwrite it when they act.
    cell.motion = playerAnimation(standAnimation(s.facing));
    cell.moveDir = MoveDir::none;

    if (const std::optional<Facing> d = requestedDirection(s)) {
        Turn t{ctx, x, y, *d, x + stepX(*d), y + stepY(*d), ctx.input.fire};
        const int neighbour = t.target().objectNumber;
        const ObjectKind kind = ctx.kind(neighbour);
        // Any other neighbour, or a block pushed up or down, leaves the player standing.
        if (neighbour == 0 || kind == ObjectKind::earth)
            digOrWalk(t);
        else if (kind == ObjectKind::pickup)
            collect(t);
        else if (kind == ObjectKind::block && (*d == Facing::left || *d == Facing::right))
            push(t);
        else if (neighbour == worlddata::kObjectFinish && !t.fire && s.exitOpen)
            enterExit(t);
    }
    // Applied after every turn, even one with no request: 995 plus a pickup worth 10 ends at 999.
    s.diamondsCollected = std::min(s.diamondsCollected, 999);
}

} // namespace engine
