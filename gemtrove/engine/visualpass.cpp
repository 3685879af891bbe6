/*
 * Works out where moving cells are drawn in each quarter of a step. setQuarterMotionValues picks
 * the pixel offsets and dig frame for that quarter into the shared state, and visualPass then
 * walks every cell. That walk runs the player's animation and sets each moving cell's drawing
 * offset from its moveDir. decayShake shrinks and flips the screen shake values.
 */
#include "gemtrove/engine/visualpass.h"

#include "gemtrove/engine/context.h"
#include "gemtrove/engine/player.h"

namespace engine {

namespace {

struct QuarterValues {
    SmoothOffsets offsets;
    int digFrame; // 0: digging ends
};

// Pixels: straight, roll x, roll y, diagonal x, diagonal y; then the dig frame.
constexpr QuarterValues kQuarters[4] = {
    {{30, 28, 1, 6, 25}, 1},
    {{20, 22, 3, 3, 18}, 2},
    {{10, 16, 6, 1, 10}, 3},
    {{0, 10, 10, 0, 0}, 0},
};

void applyOffsets(maps& cell, bool somethingBelow, const SmoothOffsets& o) {
    switch (cell.moveDir) {
    // An object that arrived moving right is drawn shifted back to the left by the straight
    // offset, e.g. 30, 20, 10 and then 0 pixels over the four quarters, so it slides into its
    // cell.
    case MoveDir::right: cell.offsetX = static_cast<std::int8_t>(-o.straight); break;
    case MoveDir::left: cell.offsetX = o.straight; break;
    case MoveDir::up: cell.offsetY = o.straight; break;
    case MoveDir::down: cell.offsetY = static_cast<std::int8_t>(-o.straight); break;
    case MoveDir::sideright:
        // With something below, a roll is drawn as a straight sideways move and its rolled flag is
        // cleared; otherwise the roll offsets also lift it.
        if (somethingBelow) {
            cell.offsetX = static_cast<std::int8_t>(-o.straight);
            cell.rolledRight = false;
        } else {
            cell.offsetX = static_cast<std::int8_t>(-o.rollX);
            cell.offsetY = o.rollY;
        }
        break;
    case MoveDir::sideleft:
        if (somethingBelow) {
            cell.offsetX = o.straight;
            cell.rolledLeft = false;
        } else {
            cell.offsetX = o.rollX;
            cell.offsetY = o.rollY;
        }
        break;
    case MoveDir::downright:
        cell.offsetX = static_cast<std::int8_t>(-o.diagonalX);
        cell.offsetY = static_cast<std::int8_t>(-o.diagonalY);
        break;
    case MoveDir::downleft:
        cell.offsetX = o.diagonalX;
        cell.offsetY = static_cast<std::int8_t>(-o.diagonalY);
        break;
    case MoveDir::none: break;
    }
}

} // namespace

void setQuarterMotionValues(Level& level, int quarter) {
    // Quarter 3 holds a dig frame of 0, so digging ends there; the other quarters set frames 1 to
    // 3.
    const QuarterValues& values = kQuarters[quarter];
    level.state.smooth = values.offsets;
    if (values.digFrame == 0)
        level.dig.digging = false;
    else
        level.dig.digFrame = values.digFrame;
}

void visualPass(CaveContext& ctx, int quarter) {
    Level& level = ctx.level;
    const int width = level.width();
    const int height = level.height();
    const SmoothOffsets& offsets = level.state.smooth;
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            maps& cell = level.cave.at(x, y);
            // In the last quarter the outer ring of cells stops moving, because stopInnerMovement
            // leaves those cells alone.
            if (quarter == 3 && (x == 1 || y == 1 || x == width || y == height))
                cell.moveDir = MoveDir::none;
            // The player animation runs first, before the offsets, whenever the player's cell
            // shows a motion other than none.
            if (cell.objectNumber == kPlayer && cell.motion != Motion::none)
                playerAnimationPass(ctx, x, y);
            if (cell.moveDir != MoveDir::none) {
                // Below the last row of the grid there is nothing.
                const bool somethingBelow = y < kCaveHeight && level.cave.at(x, y + 1).objectNumber != 0;
                applyOffsets(cell, somethingBelow, offsets);
            }
        }
    }
}

void decayShake(PlayState& s) {
    // Each call moves a value 2 steps closer to 0 and flips its sign: 6 becomes -4, then 2, then
    // 0, which then stays 0.
    auto decay = [](std::int32_t& v) {
        if (v < 0)
            v = -v - 2;
        else if (v > 0)
            v = 2 - v;
    };
    decay(s.shakeX);
    decay(s.shakeY);
}

} // namespace engine
