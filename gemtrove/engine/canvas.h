#pragma once
// Where the game draws a frame: the display's back surface with the world's image list. The
// engine draws only through this interface; the game window puts it on an RGB565 surface and
// tests record the calls.

#include <cstdint>
#include <string_view>

namespace engine {

// A text's font (a Windows font name such as "arial black"), size in points, colour
// 0x00RRGGBB and weight. The background is always transparent.
struct TextLook {
    std::string_view font;
    int size = 10;
    std::uint32_t colour = 0;
    bool bold = false;
};

class Canvas {
public:
    static constexpr int kNoPicture = -1;

    virtual ~Canvas() = default;

    // The position of the picture of that name in the image list, letter case ignored, or
    // kNoPicture. Looked up once per level; frames use the positions.
    virtual int findPicture(std::string_view name) const = 0;

    virtual void fill(std::uint32_t rgb) = 0;
    // Frame 0 of the picture with its top left at (x, y), keyed pixels left out. kNoPicture
    // draws nothing.
    virtual void drawPicture(int picture, int x, int y) = 0;
    // The picture repeated over the whole canvas so that one copy lies at (x, y).
    virtual void drawTiled(int picture, int x, int y) = 0;
    // `text` (Windows-1252) with the top left of its line at (x, y).
    virtual void drawText(int x, int y, std::string_view text, const TextLook& look) = 0;
    // Shows the back surface.
    virtual void flip() = 0;
};

} // namespace engine
