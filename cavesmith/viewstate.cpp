/*
 * Updates the view's mouse state, its two looping animations and the camera; each call changes
 * only ViewState's own fields, and pending holds one action that the latest mouse call overwrites.
 */
#include "cavesmith/viewstate.h"

namespace cavesmith {

void ViewState::mouseMoved(int x, int y, bool leftHeld) {
    if (!insideView(x, y))
        return;
    cursorX = x;
    cursorY = y;
    // With the button up, pending is cleared, so a pick not yet carried out is dropped.
    if (leftHeld)
        pending = {PendingKind::paint, x, y};
    else
        pending = {};
}

void ViewState::mousePressed(int x, int y, bool left) {
    if (!insideView(x, y))
        return;
    pending = {left ? PendingKind::paint : PendingKind::pick, x, y};
}

// Starting at 10 and rising, the offset turns at 301 and again at 9, so it swings between 9 and
// 301.
void ViewState::advanceBounce() {
    bounceOffset += bounceRising ? 1 : -1;
    if (bounceOffset > 300)
        bounceRising = false;
    if (bounceOffset < 10)
        bounceRising = true;
}

// From 255, steps of 20 reach 95, turn, climb to 235, turn; it then swings between 95 and 235.
void ViewState::advanceShade() {
    cursorShade += shadeFalling ? -20 : 20;
    if (cursorShade < 101)
        shadeFalling = false;
    if (cursorShade > 233)
        shadeFalling = true;
}

void ViewState::scroll(const platform::Steering& keys, int sizeX, int sizeY) {
    if (keys.left && cameraX > 1)
        --cameraX;
    if (keys.up && cameraY > 1)
        --cameraY;
    // E.g. sizeX = 40: the camera stops at 26. Moving left stops at 1.
    if (keys.right && cameraX < sizeX - (kViewColumns - 1))
        ++cameraX;
    if (keys.down && cameraY < sizeY - (kViewRows - 1))
        ++cameraY;
}

} // namespace cavesmith
