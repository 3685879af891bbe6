/*
 * Builds paints as closures from a design point to a colour. Gradients turn a point into a
 * position t and look it up in colour stops, while mottled wraps another paint with noise. Stop
 * lists are shared between copies of a paint.
 */
#include "content/art/paint.h"

#include "content/art/noise.h"

#include <algorithm>
#include <memory>

namespace art {

Rgb sampleStops(const std::vector<Stop>& stops, float t)
{
    // Stops are read in order as ascending positions; a t before the first stop or after the last
    // takes that end's colour.
    if (stops.empty())
        return {};
    if (t <= stops.front().at)
        return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
            float span = stops[i].at - stops[i - 1].at;
            // With stops {0, a} and {1, b}, t 0.25 gives a mix of 0.25; two stops at one position
            // jump straight to the later colour.
            float k = span > 0 ? (t - stops[i - 1].at) / span : 1.0f;
            return mix(stops[i - 1].colour, stops[i].colour, k);
        }
    return stops.back().colour;
}

Paint solid(Rgb colour)
{
    return [colour](Vec2) { return colour; };
}

Paint linearGradient(Vec2 from, Vec2 to, std::vector<Stop> stops)
{
    Vec2 axis = to - from;
    // t is the projection onto the from-to axis, 0 at from and 1 at to; the floor avoids dividing
    // by zero when the two points coincide.
    float len2 = std::max(dot(axis, axis), 1e-6f);
    auto shared = std::make_shared<const std::vector<Stop>>(std::move(stops));
    return [from, axis, len2, shared](Vec2 p) { return sampleStops(*shared, dot(p - from, axis) / len2); };
}

Paint linearGradient(Vec2 from, Vec2 to, Rgb a, Rgb b) { return linearGradient(from, to, {{0, a}, {1, b}}); }

Paint radialGradient(Vec2 centre, float radius, std::vector<Stop> stops)
{
    auto shared = std::make_shared<const std::vector<Stop>>(std::move(stops));
    return [centre, radius, shared](Vec2 p) { return sampleStops(*shared, length(p - centre) / radius); };
}

Paint radialGradient(Vec2 centre, float radius, Rgb inner, Rgb outer)
{
    return radialGradient(centre, radius, {{0, inner}, {1, outer}});
}

Paint sphereShade(Vec2 centre, float radius, Rgb base)
{
    // The highlight sits up and to the left of the centre, and the gradient reaches 1.35 radii, so
    // stops above 1 still land on the sphere's far side.
    Vec2 spot = centre + Vec2{-0.38f, -0.42f} * radius;
    std::vector<Stop> stops{{0.0f, lighten(base, 0.55f)}, {0.25f, lighten(base, 0.18f)},
                            {0.7f, base}, {1.1f, darken(base, 0.45f)}, {1.5f, darken(base, 0.6f)}};
    return radialGradient(spot, radius * 1.35f, std::move(stops));
}

Paint mottled(Paint base, Rgb dark, Rgb light, float frequency, std::uint32_t seed, float strength,
              int period)
{
    return [base, dark, light, frequency, seed, strength, period](Vec2 p) {
        float n = fractalNoise(p * frequency, seed, 3, period);
        Rgb c = base(p);
        // Noise of 0.5 leaves the base colour; lower values lean towards dark and higher ones
        // towards light, with strength scaling the lean and the mix capped at full.
        float t = (n - 0.5f) * 2 * strength;
        return t < 0 ? mix(c, dark, std::min(-t, 1.0f)) : mix(c, light, std::min(t, 1.0f));
    };
}

} // namespace art
