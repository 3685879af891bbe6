/*
 * Composites floating-point layers and fills shapes onto them. A Painter pairs a layer with a
 * Placement. fill maps each pixel centre inside the shape's box back to design units and turns the
 * signed distance there into antialiased coverage. It then shades bevels and rims and blends by
 * the chosen mode. nested and mirrored derive new painters on the same layer with changed
 * placements.
 */
#include "content/art/layer.h"

#include <algorithm>
#include <cmath>

namespace art {

void Layer::composite(const Layer& top, int ox, int oy, float opacity)
{
    // The loops are clamped to where top overlaps this layer, so offsets past either edge only
    // shrink the range.
    for (int y = std::max(0, oy); y < std::min(height_, oy + top.height()); ++y)
        for (int x = std::max(0, ox); x < std::min(width_, ox + top.width()); ++x) {
            const Rgba& s = top.at(x - ox, y - oy);
            if (s.a <= 0)
                continue;
            Rgba& d = at(x, y);
            // Premultiplied "over": the source scaled by opacity, plus the destination times the
            // part the scaled source leaves uncovered.
            float k = 1 - s.a * opacity;
            d = {s.r * opacity + d.r * k, s.g * opacity + d.g * k, s.b * opacity + d.b * k,
                 s.a * opacity + d.a * k};
        }
}

Vec2 Placement::toPixel(Vec2 p) const
{
    // Mirrors before scaling; toDesign undoes the scale first and then mirrors, since a reflection
    // is its own inverse. With axis 20, x 5 becomes 35.
    if (mirror)
        p.x = 2 * mirrorAxis - p.x;
    return origin + p * scale;
}

Vec2 Placement::toDesign(Vec2 pixel) const
{
    Vec2 p = (pixel - origin) * (1 / scale);
    if (mirror)
        p.x = 2 * mirrorAxis - p.x;
    return p;
}

Painter Painter::nested(Vec2 origin, float scale) const
{
    // Only unmirrored nesting is needed: the inner drawing is placed like a sub-picture.
    Placement p = placement_;
    p.origin = placement_.toPixel(origin);
    // A mirrored outer placement maps the inner origin to the right edge of the inner box, so the
    // origin is shifted back by the box's pixel width; the inner mirror then reflects about 20,
    // the middle of a 40-unit box.
    if (placement_.mirror)
        p.origin.x -= 40 * scale * placement_.scale; // keep the nested 40-unit box in place
    p.scale = placement_.scale * scale;
    p.mirrorAxis = 20;
    return Painter(layer_, p);
}

Painter Painter::mirrored(float axisX) const
{
    Placement p = placement_;
    p.mirror = !p.mirror;
    p.mirrorAxis = axisX;
    return Painter(layer_, p);
}

namespace {

struct PixelRange {
    int x0, y0, x1, y1;
};

PixelRange pixelRange(const Layer& layer, const Placement& placement, const Box& bounds)
{
    Vec2 a = placement.toPixel({bounds.x0, bounds.y0});
    Vec2 b = placement.toPixel({bounds.x1, bounds.y1});
    // Uses min and max because mirroring swaps the corners' x order; the extra pixel on each side
    // leaves room for the antialiased fringe, and the range is clipped to the layer.
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))) - 1;
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))) - 1;
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1;
    int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1;
    return {std::max(x0, 0), std::max(y0, 0), std::min(x1, layer.width()), std::min(y1, layer.height())};
}

} // namespace

void Painter::fill(const Shape& shape, const Paint& paint, const Style& style)
{
    PixelRange r = pixelRange(layer_, placement_, shape.bounds);
    const float unit = 1 / placement_.scale; // one pixel in design units
    const Vec2 light{-0.7071f, -0.7071f};
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            Vec2 p = placement_.toDesign({x + 0.5f, y + 0.5f});
            float d = shape(p);
            // Dividing the distance by the pixel size gives pixels from the edge, and a centre
            // exactly on the edge gets 0.5. At scale 4 a distance of 0.1 gives 0.5 - 0.4 = 0.1.
            float coverage = std::clamp(0.5f - d / unit, 0.0f, 1.0f);
            if (coverage <= 0)
                continue;
            Rgb c = paint(p);
            if (style.bevel > 0 || style.rim > 0) {
                float depth = -d;
                if (style.bevel > 0 && depth < style.bevel) {
                    float e = unit * 0.5f;
                    // Central differences of the distance give the outward normal.
                    Vec2 n{shape({p.x + e, p.y}) - shape({p.x - e, p.y}),
                           shape({p.x, p.y + e}) - shape({p.x, p.y - e})};
                    float len = length(n);
                    if (len > 1e-6f) {
                        n = n * (1 / len);
                        if (placement_.mirror)
                            n.x = -n.x; // the light stays at the top left of the picture
                        // A negative strength lights the bottom right instead: a carved hollow.
                        float facing = dot(n, light) * (style.bevelStrength < 0 ? -1.0f : 1.0f);
                        // The light fades linearly from the edge to the bevel depth: bevel 2 at
                        // depth 0.5 with strength 0.45 gives 0.3375.
                        float t = (1 - std::max(depth, 0.0f) / style.bevel) * std::abs(style.bevelStrength);
                        c = facing > 0 ? lighten(c, facing * t) : darken(c, -facing * t * 1.1f);
                    }
                }
                if (style.rim > 0) {
                    // About 1 for depths shallower than rim, falling to 0 over one pixel.
                    float k = std::clamp((style.rim - depth) / unit + 0.5f, 0.0f, 1.0f);
                    c = mix(c, darken(c, style.rimDarkness), k);
                }
            }
            float a = coverage * style.opacity;
            Rgba& dst = layer_.at(x, y);
            switch (style.blend) {
            case Blend::Normal:
                dst = {c.r * a + dst.r * (1 - a), c.g * a + dst.g * (1 - a), c.b * a + dst.b * (1 - a),
                       a + dst.a * (1 - a)};
                break;
            case Blend::Add:
                // Light added onto what is there; it only brightens drawn pixels.
                dst = {std::min(dst.r + c.r * a * dst.a, dst.a), std::min(dst.g + c.g * a * dst.a, dst.a),
                       std::min(dst.b + c.b * a * dst.a, dst.a), dst.a};
                break;
            case Blend::Erase:
                // Every channel, alpha included, shrinks by the coverage.
                dst = {dst.r * (1 - a), dst.g * (1 - a), dst.b * (1 - a), dst.a * (1 - a)};
                break;
            }
        }
}

void Painter::erase(const Shape& shape, float amount)
{
    Style s;
    s.opacity = amount;
    s.blend = Blend::Erase;
    // The colour is ignored by the Erase blend.
    fill(shape, Rgb{}, s);
}

} // namespace art
