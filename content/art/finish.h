#pragma once
// Turning drawn layers into game pictures. A cell picture is magenta-keyed: every pixel is
// either fully drawn or exactly the key, and soft edges are blended into a dark outline colour
// instead of the key, so no pink fringe appears when the game drops the key colour.

#include "content/art/layer.h"
#include "worlddata/medialist.h"

namespace art {

// Adds a dark outline `width` pixels wide around everything drawn, under the drawing.
Layer withOutline(const Layer& drawing, Rgb outline, int width);

// A keyed picture: alpha below one half becomes magenta; partly covered pixels are blended
// with `edge` (the outline colour).
worlddata::Picture keyedPicture(const Layer& drawing, Rgb edge);
// Lays a drawing onto a keyed picture: key pixels count as transparent, so the result is keyed
// again (covered key pixels take the drawing blended with `edge`, others blend with what is there).
void compositeOntoKeyed(worlddata::Picture& target, const Layer& drawing, int x, int y, Rgb edge);
// An opaque picture: the drawing over black.
worlddata::Picture opaquePicture(const Layer& drawing);

// True for a colour a viewer would take for the key (or that equals it in 16-bit colour).
bool nearMagenta(std::uint32_t rgb);
// Moves a near-magenta colour safely away from the key (darker and less saturated).
std::uint32_t awayFromMagenta(std::uint32_t rgb);

} // namespace art
