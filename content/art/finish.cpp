/*
 * Turns drawn RGBA layers into pictures of packed 0xRRGGBB pixels, where the value kMagenta marks
 * transparency. Drawn color is combined with an edge or existing color using the leftover coverage
 * 1 - a, as for premultiplied color. Every opaque color written goes through awayFromMagenta, so
 * it cannot be read as the key. withOutline can run first to ring a drawing in a solid color;
 * keyedPicture starts a fresh picture, compositeOntoKeyed stacks more layers onto one, and
 * opaquePicture skips keying.
 */
#include "content/art/finish.h"

#include <algorithm>
#include <cmath>

namespace art {

Layer withOutline(const Layer& drawing, Rgb outline, int width)
{
    Layer out(drawing.width(), drawing.height());
    if (width > 0) {
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                float a = 0;
                for (int dy = -width; dy <= width; ++dy)
                    for (int dx = -width; dx <= width; ++dx) {
                        int sx = x + dx, sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= out.width() || sy >= out.height())
                            continue;
                        // Full weight up to distance width, then fading linearly to zero at width
                        // + 1: with width 2, offset (2,1) lies about 2.24 away and gets weight
                        // 0.76.
                        float weight = std::clamp(width + 1 - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                        a = std::max(a, drawing.at(sx, sy).a * weight);
                    }
                out.at(x, y) = {outline.r * a, outline.g * a, outline.b * a, a};
            }
    }
    out.composite(drawing);
    return out;
}

bool nearMagenta(std::uint32_t rgb)
{
    int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // Sums each channel's distance from pure magenta: (250, 10, 240) gives 5 + 10 + 15 = 30, so it
    // counts as near.
    return (255 - r) + g + (255 - b) < 150;
}

std::uint32_t awayFromMagenta(std::uint32_t rgb)
{
    if (!nearMagenta(rgb))
        return rgb;
    // Red and blue both drop to at most 191 and green rises to at least 40: clear of the key.
    int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    r = r * 3 / 4;
    b = b * 3 / 4;
    g = std::max(g, 40);
    return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

worlddata::Picture keyedPicture(const Layer& drawing, Rgb edge)
{
    worlddata::Picture pic{drawing.width(), drawing.height(), {}};
    pic.pixels.resize(std::size_t(pic.width) * pic.height);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const Rgba& p = drawing.at(x, y);
            std::uint32_t& out = pic.pixels[std::size_t(y) * pic.width + x];
            // Coverage below half becomes the key. Above it, the missing coverage k is filled with
            // edge, so a = 0.75 adds a quarter of the edge color.
            if (p.a < 0.5f) {
                out = worlddata::kMagenta;
                continue;
            }
            float k = 1 - std::min(p.a, 1.0f);
            out = awayFromMagenta(toHex({p.r + edge.r * k, p.g + edge.g * k, p.b + edge.b * k}));
        }
    return pic;
}

void compositeOntoKeyed(worlddata::Picture& target, const Layer& drawing, int ox, int oy, Rgb edge)
{
    for (int y = std::max(0, oy); y < std::min(target.height, oy + drawing.height()); ++y)
        for (int x = std::max(0, ox); x < std::min(target.width, ox + drawing.width()); ++x) {
            const Rgba& p = drawing.at(x - ox, y - oy);
            std::uint32_t& out = target.pixels[std::size_t(y) * target.width + x];
            float k = 1 - std::min(p.a, 1.0f);
            Rgb under = edge;
            // Key pixels stay key under weak coverage and otherwise blend over edge. Other pixels
            // blend over their existing color, even at zero coverage.
            if (out == worlddata::kMagenta) {
                if (p.a < 0.5f)
                    continue;
            } else {
                under = rgb(out);
            }
            out = awayFromMagenta(toHex({p.r + under.r * k, p.g + under.g * k, p.b + under.b * k}));
        }
}

worlddata::Picture opaquePicture(const Layer& drawing)
{
    worlddata::Picture pic{drawing.width(), drawing.height(), {}};
    pic.pixels.resize(std::size_t(pic.width) * pic.height);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const Rgba& p = drawing.at(x, y);
            pic.pixels[std::size_t(y) * pic.width + x] = awayFromMagenta(toHex({p.r, p.g, p.b}));
        }
    return pic;
}

} // namespace art
