#pragma once
// A small vector font of round-capped strokes (A-Z, 0-9 and a few signs) for the pictures
// that carry lettering: the digits of the HUD, "gameover" and the titles of the world scenes.
// Glyphs are designed on a 4 x 6 grid; lower-case letters are drawn as capitals.

#include "content/art/geometry.h"

#include <string_view>

namespace art {

struct TextLayout {
    float height = 24; // from the top of the strokes to their bottom, in design units
    float stroke = 4;  // stroke width
    float gap = -1;    // space between letters; negative: a gap fitting the stroke
    float slant = 0;   // horizontal shift per unit of height (italic look)
};

Shape textShape(std::string_view text, Vec2 topLeft, const TextLayout& layout);
float textWidth(std::string_view text, const TextLayout& layout);

} // namespace art
