#pragma once
// Draws the memory game onto its 600 x 440 display: the cards, the symbols of the face-up
// ones, and the clock. Between clicks the board stands still: it is drawn again only when what
// it shows changed.

#include "memory/memorygame.h"
#include "platform/surface.h"
#include "platform/surfacepicture.h"
#include "platform/textpainter.h"

#include <array>
#include <cstdint>
#include <optional>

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
    // Draws the game unless the display already shows it (a card turned or the clock moved since
    // the last draw); returns whether it drew.
    bool draw(const MemoryGame& game, platform::Surface& display);

private:
    // What the display shows: each card's symbol when face up (0 when face down), and the clock.
    struct Look {
        std::array<int, kColumns * kRows> cards{};
        std::uint32_t seconds = 0;
        bool operator==(const Look&) const = default;
    };
    static Look lookOf(const MemoryGame& game);

    const MemoryPictures& pictures_;
    platform::TextPainter text_;
    std::optional<Look> shown_;
};

} // namespace memory
