/*
 * Advances the frames of the background and of each cell except the player's once per tick. A
 * delay below 1 is reloaded with the speed and the frame steps on, wrapping from the last step to
 * 1; the delay then drops by one.
 */
#include "gemtrove/engine/animation.h"

#include "gemtrove/engine/context.h"

namespace engine {

void animateBackground(Level& level) {
    PlayState& s = level.state;
    if (s.bgDelay < 1) {
        s.bgDelay = level.background.aniSpeed;
        // With aniSpeed 3 the frame changes every third tick; with aniSteps 4 it runs 1, 2, 3, 4,
        // 1.
        s.bgFrame = s.bgFrame >= level.background.aniSteps ? 1 : s.bgFrame + 1;
    }
    --s.bgDelay;
}

namespace {

void advanceFrame(maps& cell, int speed, int steps) {
    if (cell.aniDelay < 1) {
        cell.aniDelay = speed;
        cell.aniFrame = cell.aniFrame > steps - 1 ? 1 : cell.aniFrame + 1;
    }
}

} // namespace

void animateCells(CaveContext& ctx) {
    Level& level = ctx.level;
    const bool exitOpen = level.state.exitOpen;
    for (int x = 1; x <= level.width(); ++x) {
        for (int y = 1; y <= level.height(); ++y) {
            maps& cell = level.cave.at(x, y);
            if (cell.objectNumber == kPlayer)
                continue;
            const RuntimeObject& o = level.objects[cell.objectNumber];
            const bool opened = cell.objectNumber == worlddata::kObjectFinish
                                    ? exitOpen
                                    : ctx.kind(cell.objectNumber) == ObjectKind::transformer && o.isOn;
            if (opened)
                advanceFrame(cell, o.openAniSpeed, o.openAniSteps);
            else
                advanceFrame(cell, o.aniSpeed, o.aniSteps);
            // Counted down here for every cell, whichever animation was chosen.
            --cell.aniDelay;
        }
    }
}

} // namespace engine
