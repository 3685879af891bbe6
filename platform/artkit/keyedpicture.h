#pragma once
// Pictures drawn with QPainter onto a transparent canvas, turned into the 24-bit pictures the
// media lists hold: transparent parts become the colour key.

#include "worlddata/medialist.h"

#include <QImage>

#include <cstdint>

namespace artkit {

// A transparent 32-bit canvas to draw on.
QImage newCanvas(int width, int height);

// Pixels covered less than `threshold` (alpha 0..255) become `key`; the others are composed
// over `matte`, the colour they will be seen against, so soft edges blend into it. A drawn
// colour that would read as the key on a 16-bit display is nudged off it.
worlddata::Picture toKeyedPicture(const QImage& canvas, std::uint32_t matte, int threshold = 128,
                                  std::uint32_t key = worlddata::kMagenta);

// Every pixel composed over `background`; no transparency.
worlddata::Picture toOpaquePicture(const QImage& canvas, std::uint32_t background);

} // namespace artkit
