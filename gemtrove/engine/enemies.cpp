// Enemies follow walls: a "left" enemy keeps a wall on its left, a "right" enemy on its
// right. Each turn tests the direction rules in the order left, down, right, up against the
// enemy's current direction; a move ends the turn, a turn to a direction tested later in that
// order is tried again at once. An enemy moving up waits one move beside a converter.

#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/context.h"

namespace engine {

namespace {

enum Direction { kLeft, kDown, kRight, kUp };

constexpr int kStepX[4] = {-1, 0, 1, 0};
constexpr int kStepY[4] = {0, 1, 0, -1};
constexpr Motion kMotion[4] = {Motion::left, Motion::down, Motion::right, Motion::up};
constexpr MoveDir kMoveDir[4] = {MoveDir::left, MoveDir::down, MoveDir::right, MoveDir::up};

// For the current direction: the move tried first, the move tried next, the turn otherwise.
struct Rule {
    Direction first, second, turnTo;
};

constexpr Rule kKeepLeft[4] = {
    {kDown, kLeft, kUp},     // "left"
    {kRight, kDown, kLeft},  // "down"
    {kUp, kRight, kDown},    // "right"
    {kLeft, kUp, kRight},    // "up"
};
constexpr Rule kKeepRight[4] = {
    {kUp, kLeft, kDown},     // "left"
    {kLeft, kDown, kRight},  // "down"
    {kDown, kRight, kUp},    // "right"
    {kRight, kUp, kLeft},    // "up"
};

struct EnemyTurn {
    CaveContext& ctx;
    int x, y;

    Cave& cave() { return ctx.level.cave; }

    bool isFree(Direction d) {
        const maps& next = cave().at(x + kStepX[d], y + kStepY[d]);
        return next.objectNumber == 0 && !next.vacatedByEnemy;
    }

    // Moves into the free neighbour in direction d; false when it is not free. An enemy moving
    // up beside a converter (on its right) makes every other move a wait, so the converter,
    // treated after it in the row, gets its chance.
    bool tryMove(Direction d) {
        if (!isFree(d))
            return false;
        PlayState& s = ctx.level.state;
        maps& here = cave().at(x, y);
        if (here.motion == Motion::up) {
            if (ctx.kindAt(x + 1, y) == ObjectKind::umwandler && !s.converterWait) {
                s.converterWait = true;
                here.moveDir = MoveDir::none;
                return true;
            }
            s.converterWait = false;
        }
        const int toX = x + kStepX[d], toY = y + kStepY[d];
        moveObject(cave(), x, y, toX, toY);
        cave().at(x, y).vacatedByEnemy = true;
        maps& moved = cave().at(toX, toY);
        moved.moveDir = kMoveDir[d];
        moved.motion = kMotion[d];
        moved.arrived = true;
        return true;
    }
};

} // namespace

void enemyTurn(CaveContext& ctx, int x, int y) {
    const maps& cell = ctx.level.cave.at(x, y);
    if (cell.arrived || ctx.level.explosions.at(x, y).pending)
        return;
    const EnemyWalk walk = ctx.classes[cell.objectNumber].walk;
    if (walk == EnemyWalk::none)
        return; // an enemy of any other moving type stays where it is
    const Rule* rules = walk == EnemyWalk::keepLeft ? kKeepLeft : kKeepRight;

    EnemyTurn turn{ctx, x, y};
    for (const Direction current : {kLeft, kDown, kRight, kUp}) {
        maps& here = ctx.level.cave.at(x, y);
        if (here.motion != kMotion[current])
            continue;
        const Rule& rule = rules[current];
        if (turn.tryMove(rule.first) || turn.tryMove(rule.second))
            return;
        here.motion = kMotion[rule.turnTo];
        here.moveDir = MoveDir::none;
    }
}

} // namespace engine
