#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace platform {

Surface::Surface(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, Pixel565{0}) {}

void Surface::fill(std::uint32_t rgb) {
    const Pixel565 value = toRgb565(rgb);
    // Black (every frame starts black) and white have two equal bytes: the C library's fill then
    // writes whole cache lines at once.
    if ((value & 0xFF) == (value >> 8))
        std::memset(pixels_.data(), value & 0xFF, pixels_.size() * sizeof(Pixel565));
    else
        std::fill(pixels_.begin(), pixels_.end(), value);
}

void Surface::fillRect(const Rect& rect, std::uint32_t rgb) {
    const Rect area = intersect(rect, bounds());
    if (area.empty())
        return;
    const Pixel565 value = toRgb565(rgb);
    for (int y = area.y; y < area.bottom(); ++y)
        std::fill_n(row(y) + area.x, area.width, value);
}

void Surface::frameRect(const Rect& rect, std::uint32_t rgb) {
    if (rect.empty())
        return;
    fillRect({rect.x, rect.y, rect.width, 1}, rgb);
    fillRect({rect.x, rect.bottom() - 1, rect.width, 1}, rgb);
    fillRect({rect.x, rect.y, 1, rect.height}, rgb);
    fillRect({rect.right() - 1, rect.y, 1, rect.height}, rgb);
}

void Surface::draw(const SurfacePicture& picture, int x, int y) {
    draw(picture, Rect{0, 0, picture.width(), picture.height()}, x, y);
}

void Surface::draw(const SurfacePicture& picture, const Rect& source, int x, int y) {
    // Clip the source to the picture, then the destination to the surface, moving both together.
    const Rect src = intersect(source, Rect{0, 0, picture.width(), picture.height()});
    if (src.empty())
        return;
    const int destX = x + (src.x - source.x), destY = y + (src.y - source.y);
    const Rect dest = intersect(Rect{destX, destY, src.width, src.height}, bounds());
    if (dest.empty())
        return;
    const int offsetX = src.x + (dest.x - destX), offsetY = src.y + (dest.y - destY);
    for (int row_ = 0; row_ < dest.height; ++row_) {
        const Pixel565* in = picture.row(offsetY + row_) + offsetX;
        Pixel565* out = row(dest.y + row_) + dest.x;
        if (!picture.keyed()) {
            std::copy_n(in, dest.width, out);
            continue;
        }
        // A select rather than a skipped store, so that the compiler makes vector code of it.
        const Pixel565 key = picture.key();
        for (int i = 0; i < dest.width; ++i)
            out[i] = in[i] == key ? out[i] : in[i];
    }
}

void Surface::drawStretched(const SurfacePicture& picture, const Rect& dest) {
    drawStretched(picture, Rect{0, 0, picture.width(), picture.height()}, dest);
}

void Surface::drawStretched(const SurfacePicture& picture, const Rect& source, const Rect& dest) {
    const Rect src = intersect(source, Rect{0, 0, picture.width(), picture.height()});
    if (src.empty() || dest.empty())
        return;
    const Rect visible = intersect(dest, bounds());
    for (int y = visible.y; y < visible.bottom(); ++y) {
        // Sample at the centre of each destination pixel so both edges of the source are reached.
        const int sy = src.y + static_cast<int>((static_cast<long long>(y - dest.y) * 2 + 1) * src.height /
                                                (static_cast<long long>(dest.height) * 2));
        const Pixel565* in = picture.row(sy);
        Pixel565* out = row(y);
        for (int x = visible.x; x < visible.right(); ++x) {
            const int sx = src.x + static_cast<int>((static_cast<long long>(x - dest.x) * 2 + 1) * src.width /
                                                    (static_cast<long long>(dest.width) * 2));
            const Pixel565 value = in[sx];
            if (!picture.keyed() || value != picture.key())
                out[x] = value;
        }
    }
}

} // namespace platform
