#pragma once
// The game window's canvas: the engine's Canvas on the world's image list, plus the side
// pictures the window keeps apart from it (the loading picture and the level-change gate).

#include "gemtrove/engine/canvas.h"

#include <string_view>

namespace game {

class ScreenCanvas : public engine::Canvas {
public:
    // The side picture of that name, or kNoPicture.
    virtual int findSidePicture(std::string_view name) const = 0;
    // A side picture at (x, y); tiled, it is repeated over the whole canvas.
    virtual void drawSidePicture(int picture, int x, int y, bool tiled) = 0;
};

} // namespace game
