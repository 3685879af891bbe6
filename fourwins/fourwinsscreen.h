#pragma once
// Draws the four-in-a-row game onto its 600 x 440 display: the hovering piece, the pieces, the
// board over them, the status and the scores.

#include "fourwins/fourwinsgame.h"
#include "platform/surface.h"
#include "platform/surfacepicture.h"
#include "platform/textpainter.h"

#include <array>

namespace fourwins {

constexpr int kDisplayWidth = 600;
constexpr int kDisplayHeight = 440;

// The game's pictures, prepared for the display once.
struct FourWinsPictures {
    FourWinsPictures(); // draws them
    platform::SurfacePicture tile;
    std::array<platform::SurfacePicture, kTileSets + 1> dia;   // [1..10]
    std::array<platform::SurfacePicture, kTileSets + 1> stone; // [1..10]
};

class FourWinsScreen {
public:
    explicit FourWinsScreen(const FourWinsPictures& pictures) : pictures_(pictures) {}
    void draw(const FourWinsGame& game, platform::Surface& display);

private:
    const FourWinsPictures& pictures_;
    platform::TextPainter text_;
};

} // namespace fourwins
