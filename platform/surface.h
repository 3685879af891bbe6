#pragma once
// An RGB565 drawing surface of any size: the display's back buffer and any off-screen picture.
// Every operation clips to the surface, so drawing partly or wholly outside it is safe.

#include "platform/color565.h"
#include "platform/rect.h"
#include "platform/surfacepicture.h"

#include <cstdint>
#include <vector>

namespace platform {

class Surface {
public:
    Surface(int width, int height); // starts black

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    Pixel565* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel565* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel565* data() const { return pixels_.data(); }
    Pixel565 pixel(int x, int y) const { return row(y)[x]; }
    std::uint32_t rgbAt(int x, int y) const { return toRgb888(pixel(x, y)); }

    // Colours are 0x00RRGGBB.
    void fill(std::uint32_t rgb);
    void fillRect(const Rect& rect, std::uint32_t rgb);
    void frameRect(const Rect& rect, std::uint32_t rgb); // one-pixel outline just inside `rect`

    // Draws the whole picture with its top left at (x, y); transparent pixels are skipped.
    void draw(const SurfacePicture& picture, int x, int y);
    // Draws the part `source` of the picture (clipped to the picture) with its top left at (x, y).
    void draw(const SurfacePicture& picture, const Rect& source, int x, int y);
    // Stretches the whole picture, or its part `source`, over `dest` (nearest pixel).
    void drawStretched(const SurfacePicture& picture, const Rect& dest);
    void drawStretched(const SurfacePicture& picture, const Rect& source, const Rect& dest);

private:
    int width_;
    int height_;
    std::vector<Pixel565> pixels_;
};

} // namespace platform
