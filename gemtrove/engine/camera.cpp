/*
 * Scrolls the camera a cell at a time in smooth pixel steps and picks the scroll directions from
 * where the player sits in the view. followPlayer sets the directions at each simulation step, and
 * scrollCamera moves the camera by them and by the previous ones each tick.
 */
#include "gemtrove/engine/camera.h"

namespace engine {

bool cameraScrolls(GameState state) {
    switch (state) {
    case GameState::aufbau:
    case GameState::abbau:
    case GameState::next:
    case GameState::finishing:
    case GameState::finishing2: return false;
    default: return true;
    }
}

namespace {

// One axis of the camera: towards the start (up, left) or the end (down, right) of the map.
struct Axis {
    std::int8_t cell;
    std::int32_t pixel;
};

void scrollTowardsStart(const Axis& old, Axis& next, int step) {
    if (old.cell > 1 || old.pixel < 1 - step) {
        if (old.pixel > -step) {
            // Stepping back one cell: with step 10, pixel 0 becomes cell - 1 at -30, then -20, -10
            // and 0.
            next.pixel = step - 40;
            --next.cell;
        } else {
            next.pixel = old.pixel + step;
        }
    }
}

void scrollTowardsEnd(const Axis& old, Axis& next, int step, int lastCell) {
    if (old.cell < lastCell || old.pixel != 0) {
        if (old.pixel < step - 40) {
            next.pixel = 0;
            ++next.cell;
        } else {
            next.pixel = old.pixel - step;
        }
    }
}

} // namespace

void scrollCamera(Level& level) {
    PlayState& s = level.state;
    const int step = s.scrollStep;
    const Axis oldY{s.cameraY, s.cameraPixelY};
    const Axis oldX{s.cameraX, s.cameraPixelX};
    Axis y = oldY;
    Axis x = oldX;
    // When the current and previous directions differ, both helpers run from the same old position
    // and the second one's writes win.
    if (s.vScroll == Scroll::up || s.vScrollPrev == Scroll::up)
        scrollTowardsStart(oldY, y, step);
    if (s.vScroll == Scroll::down || s.vScrollPrev == Scroll::down)
        scrollTowardsEnd(oldY, y, step, level.height() - 14);
    if (s.hScroll == Scroll::left || s.hScrollPrev == Scroll::left)
        scrollTowardsStart(oldX, x, step);
    if (s.hScroll == Scroll::right || s.hScrollPrev == Scroll::right)
        scrollTowardsEnd(oldX, x, step, level.width() - 19);
    s.cameraY = y.cell;
    s.cameraPixelY = y.pixel;
    s.cameraX = x.cell;
    s.cameraPixelX = x.pixel;
}

void followPlayer(PlayState& s) {
    const int d = s.playerX - s.cameraX;
    // Camera column 10 with the player in column 14 gives d 4 and scrolls left; d from 5 to 14
    // leaves the camera still.
    s.hScroll = d <= 4 ? Scroll::left : d >= 15 ? Scroll::right : Scroll::none;
    const int e = s.playerY - s.cameraY;
    s.vScroll = e <= 4 ? Scroll::up : e >= 10 ? Scroll::down : Scroll::none;
}

} // namespace engine
