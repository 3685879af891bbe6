#pragma once
// Drawing a frame of the running level: the half-speed background, the dug earth, the visible
// cells with their smooth offsets, effects and explosions, all moved by the shake and the
// curtain; the HUD along the top edge; "gameover"; the score; "PAUSE".

#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/levelpictures.h"

#include <cstdint>
#include <memory>

namespace engine {

class Canvas;

// Where the background picture is placed for a camera: half the camera's pixel position
// (cameraX * 40 + shakeX - cameraPixelX, and likewise down), negated, halves rounded to even.
int backgroundPosition(int cell, int shake, int pixel);

// The digit shown at `place` (0 = last) of a HUD field: the last character of the decimal
// text, the second-to-last when the value exceeds 9 (else 0), the first when it exceeds 99
// (else 0). -1 when that character is no digit.
int hudDigit(std::int32_t value, int place);

class CaveDrawing {
public:
    explicit CaveDrawing(Canvas& canvas);

    // After every level load: resolves the level's picture names in the canvas's image list.
    void levelLoaded(const Level& level);

    // The numbers the HUD shows beside the level's own: the world's position in its game mode's
    // list and the level number being played.
    void setWorldNumber(int number) { worldNumber_ = number; }
    void setLevelNumber(int number) { levelNumber_ = number; }
    void setTextColour(std::uint32_t rgb) { textColour_ = rgb; }
    std::uint32_t textColour() const { return textColour_; }

    // Steps 1 to 7 of a frame: black, background, cells, HUD and "gameover".
    void drawCave(const Level& level);
    // The score (counted just before), "PAUSE" while paused, and the flip.
    void drawScoreAndFlip(const Level& level);
    // The one-frame white flash of the exit opening.
    void flashWhite();

    // Background step `frame` (1..10) tiled over the canvas from (x, y); nothing when its
    // picture is named "blank". Also used outside the frames, while the gates run.
    void drawBackgroundPicture(int frame, int x, int y) const;

private:
    void drawCells(const Level& level);
    void drawCell(const Level& level, int x, int y, int screenX, int screenY);
    void drawHud(const Level& level);
    void drawNumber(std::int32_t value, int places, const int* xs, int y);

    Canvas& canvas_;
    std::unique_ptr<LevelPictures> pictures_;
    bool transformer_[kObjectTableSize]{};
    int worldNumber_ = 0;
    int levelNumber_ = 0;
    std::uint32_t textColour_ = 0xFFFFFF;
};

} // namespace engine
