#pragma once
// Text onto a Surface in a named font, size, colour and boldness, with a transparent background:
// only the letters change the surface. The letters are drawn into a 32-bit scratch image first
// (Qt garbles unsmoothed text drawn straight onto 16-bit images) and blended from there.

#include "platform/surface.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct TextStyle {
    std::string font = "arial"; // a Windows font name, see fonts.h
    int size = 8;               // points
    std::uint32_t color = 0xFFFFFF;
    bool bold = false;
    bool smooth = true;         // antialiased edges; false gives hard one-colour letters
};

class TextPainter {
public:
    // Writes `text` (Windows-1252 bytes) with the top left of its line at (x, y), as a window's
    // text-out call places it. Needs a QGuiApplication.
    void draw(Surface& surface, int x, int y, std::string_view text, const TextStyle& style);
    // Width in pixels the text takes in that style.
    int width(std::string_view text, const TextStyle& style);

private:
    QImage scratch_; // reused between calls, grown when a text needs more room
};

} // namespace platform
