#pragma once
// Draws the memory game onto its 600 x 440 display: the cards, the symbols of the face-up
// ones, and the clock.

#include "memory/memorygame.h"
#include "platform/surface.h"
#include "platform/surfacepicture.h"
#include "platform/textpainter.h"

#include <array>

namespace memory {

constexpr int kDisplayWidth = 600;
constexpr int kDisplayHeight = 440;

// The game's pictures, prepared for the display once.
struct MemoryPictures {
    MemoryPictures(); // draws them
    platform::SurfacePicture deck;  // card back
    platform::SurfacePicture deck2; // card front
    std::array<platform::SurfacePicture, kSymbols + 1> ding; // [1..35]
};

class MemoryScreen {
public:
    explicit MemoryScreen(const MemoryPictures& pictures) : pictures_(pictures) {}
    void draw(const MemoryGame& game, platform::Surface& display);

private:
    const MemoryPictures& pictures_;
    platform::TextPainter text_;
};

} // namespace memory
