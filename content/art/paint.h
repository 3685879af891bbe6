#pragma once
// Paints give the colour at a point in design units: solid, gradients and noise textures.

#include "content/art/color.h"
#include "content/art/geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

using Paint = std::function<Rgb(Vec2)>;

struct Stop {
    float at = 0; // 0..1 along the gradient
    Rgb colour;
};

Paint solid(Rgb colour);
Paint linearGradient(Vec2 from, Vec2 to, std::vector<Stop> stops);
Paint linearGradient(Vec2 from, Vec2 to, Rgb a, Rgb b);
Paint radialGradient(Vec2 centre, float radius, std::vector<Stop> stops);
Paint radialGradient(Vec2 centre, float radius, Rgb inner, Rgb outer);
// A lit sphere: bright spot towards the top left, dark rim at the bottom right.
Paint sphereShade(Vec2 centre, float radius, Rgb base);
// Mottles a paint with fractal noise: dark where the noise is low, light where it is high.
Paint mottled(Paint base, Rgb dark, Rgb light, float frequency, std::uint32_t seed,
              float strength = 1.0f, int period = 0);
Rgb sampleStops(const std::vector<Stop>& stops, float t);

} // namespace art
