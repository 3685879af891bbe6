#pragma once
// What the game window shows besides the cave, as sprites over one another: the level's
// background picture (lowest), the loading picture, and the level-change gate (highest), and
// the caption the gate carries for a fresh level.

#include "gemtrove/engine/cave.h"

#include <cstdint>
#include <string>

namespace engine {
class CaveDrawing;
}

namespace game {

class ScreenCanvas;

struct GateCaption {
    bool on = false; // drawn with the gates of a fresh level
    std::string world;
    int level = 0;
    std::string levelName;
    int diamondsToWin = 0;
};

struct PlayScene {
    static constexpr int kGateWidth = 800, kGateHeight = 600;

    struct Background {
        bool visible = false;
        int frame = 1; // the background step shown
        int x = 0, y = 0;
    } background;

    bool loadingVisible = false; // the loading picture, tiled from (1, 1)

    struct Gate {
        bool visible = false;
        double x = 900, y = 1;
    } gate;

    GateCaption caption;
    std::uint32_t textColour = 0; // of the status lines and the caption; 0x00RRGGBB

    // Places the background for the level's camera (without shake) and shows the current step.
    void placeBackground(const engine::Level& level);
};

// Draws the visible sprites, lowest first: the background through the level's pictures, the
// loading picture and the gate from the side pictures.
void drawSprites(const PlayScene& scene, ScreenCanvas& canvas, const engine::CaveDrawing& cave);

} // namespace game
