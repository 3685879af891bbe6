#pragma once
// The level view's own state: the camera (the map cell at the top left), the last mouse
// position, a paint or pick waiting for the next tick, and the motions of the "No Level" text
// and of the cursor's pulsing red.

#include "platform/steering.h"

namespace cavesmith {

constexpr int kCellPixels = 40;
constexpr int kViewColumns = 15;
constexpr int kViewRows = 10;
constexpr int kViewWidth = kViewColumns * kCellPixels;  // 600
constexpr int kViewHeight = kViewRows * kCellPixels;    // 400

enum class PendingKind { none, paint, pick };

struct PendingAction {
    PendingKind kind = PendingKind::none;
    int x = 0; // view pixels
    int y = 0;
};

class ViewState {
public:
    int cameraX = 0;
    int cameraY = 0;
    int cursorX = 1;
    int cursorY = 1;
    PendingAction pending;
    int bounceOffset = 10;
    bool bounceRising = true;
    int cursorShade = 255;
    bool shadeFalling = true;
    bool completeView = false;

    static bool insideView(int x, int y) { return x >= 0 && y >= 0 && x < kViewWidth && y < kViewHeight; }

    // A move stores the position; it paints while the left button is held and cancels a pick
    // that has not been carried out yet. Positions outside the view (a drag that left it) are
    // not taken.
    void mouseMoved(int x, int y, bool leftHeld);
    // Left: a paint, right: a pick, at the next tick.
    void mousePressed(int x, int y, bool left);

    void advanceBounce();
    void advanceShade();
    // One cell per tick for each arrow held, keeping the 15 x 10 window inside the level.
    void scroll(const platform::Steering& keys, int sizeX, int sizeY);

    // The map cell under a view pixel.
    int cellX(int pixelX) const { return pixelX / kCellPixels + cameraX; }
    int cellY(int pixelY) const { return pixelY / kCellPixels + cameraY; }
};

} // namespace cavesmith
