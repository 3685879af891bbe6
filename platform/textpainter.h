#pragma once
// Text onto a Surface in a named font, size, colour and boldness, with a transparent background:
// only the letters change the surface. The letters are drawn into a 32-bit image first (Qt
// garbles unsmoothed text drawn straight onto 16-bit images) and blended from there. The texts
// drawn last are kept as drawn: a game draws the same score and menu lines frame after frame.

#include "platform/surface.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct TextStyle {
    std::string font = "arial"; // a Windows font name, see fonts.h
    int size = 8;               // points
    std::uint32_t color = 0xFFFFFF;
    bool bold = false;
    bool smooth = true;         // antialiased edges; false gives hard one-colour letters
    bool operator==(const TextStyle&) const = default;
};

class TextPainter {
public:
    // Writes `text` (Windows-1252 bytes) with the top left of its line at (x, y), as a window's
    // text-out call places it. Needs a QGuiApplication.
    void draw(Surface& surface, int x, int y, std::string_view text, const TextStyle& style);
    // Width in pixels the text takes in that style.
    int width(std::string_view text, const TextStyle& style);

private:
    // A text drawn in a style: its letters (premultiplied, in the text colour) with a margin all
    // round, and for each row the columns the letters cover.
    struct Letters {
        std::string text;
        TextStyle style;
        QImage image;
        int margin = 0;
        std::vector<std::pair<int, int>> covered; // [first, last) per row; first == last: none
    };
    static constexpr std::size_t kKeptTexts = 32;

    const Letters& letters(std::string_view text, const TextStyle& style);
    static Letters drawLetters(std::string_view text, const TextStyle& style);

    std::vector<Letters> kept_; // the most recently drawn first
};

} // namespace platform
