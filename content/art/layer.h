#pragma once
// A floating-point RGBA drawing surface (premultiplied alpha) and a painter that fills shapes
// on it through a placement, so one drawing routine serves a 40 x 40 cell and a big scene alike.

#include "content/art/color.h"
#include "content/art/geometry.h"
#include "content/art/paint.h"

#include <vector>

namespace art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // premultiplied
};

class Layer {
public:
    Layer() = default;
    Layer(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    // Draws `top` over this layer with its top-left corner at (x, y).
    void composite(const Layer& top, int x = 0, int y = 0, float opacity = 1.0f);

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

// Maps design units to pixels: pixel = origin + scale * point, mirrored about `mirrorAxis` first.
struct Placement {
    Vec2 origin{0, 0};
    float scale = 1;
    bool mirror = false;
    float mirrorAxis = 20;
    Vec2 toPixel(Vec2 p) const;
    Vec2 toDesign(Vec2 pixel) const;
};

enum class Blend { Normal, Add, Erase };

struct Style {
    float opacity = 1;
    // Bevel width in design units: the shape's rim is lit from the top left and shaded at the
    // bottom right over this width; 0 for flat.
    float bevel = 0;
    float bevelStrength = 0.45f;
    // Width of a dark line drawn just inside the shape's edge (cartoon line art); 0 for none.
    float rim = 0;
    float rimDarkness = 0.55f;
    Blend blend = Blend::Normal;
};

class Painter {
public:
    explicit Painter(Layer& layer, Placement placement = {}) : layer_(layer), placement_(placement) {}
    void fill(const Shape& shape, const Paint& paint, const Style& style = {});
    void fill(const Shape& shape, Rgb colour, const Style& style = {}) { fill(shape, solid(colour), style); }
    void erase(const Shape& shape, float amount = 1.0f);
    Layer& layer() { return layer_; }
    const Placement& placement() const { return placement_; }
    // A painter on the same layer with this painter's placement followed by `inner`.
    Painter nested(Vec2 origin, float scale) const;
    Painter mirrored(float axisX) const; // mirror in design units

private:
    Layer& layer_;
    Placement placement_;
};

} // namespace art
