/*
 * Places the background sprite from the level's camera and draws the scene's sprites back to
 * front, so each later picture covers the earlier ones.
 */
#include "gemtrove/playscene.h"

#include "gemtrove/engine/cavedrawing.h"
#include "gemtrove/screencanvas.h"

#include <cmath>

namespace game {

void PlayScene::placeBackground(const engine::Level& level) {
    const engine::PlayState& s = level.state;
    background.frame = s.bgFrame;
    background.x = engine::backgroundPosition(s.cameraX, 0, s.cameraPixelX);
    background.y = engine::backgroundPosition(s.cameraY, 0, s.cameraPixelY);
}

void drawSprites(const PlayScene& scene, ScreenCanvas& canvas, const engine::CaveDrawing& cave) {
    if (scene.background.visible)
        cave.drawBackgroundPicture(scene.background.frame, scene.background.x, scene.background.y);
    if (scene.loadingVisible)
        canvas.drawSidePicture(canvas.findSidePicture("loadingscreen"), 1, 1, true);
    if (scene.gate.visible)
        canvas.drawSidePicture(canvas.findSidePicture("screenchange"), static_cast<int>(std::lround(scene.gate.x)),
                               static_cast<int>(std::lround(scene.gate.y)), false);
}

} // namespace game
