/*
 * Turns integer lattice coordinates and a seed into repeatable pseudo-random numbers. From these
 * it builds smooth value noise, layered fractal noise and Worley cell noise. A period wraps
 * lattice coordinates so that patterns tile. Rng is a separate xorshift stream used for
 * scattering.
 */
#include "content/art/noise.h"

#include <algorithm>
#include <cmath>

namespace art {

std::uint32_t hashInts(int x, int y, std::uint32_t seed)
{
    // Mixes seed, x and y with multiplies, a rotate and xor-shifts, so neighbouring cells give
    // unrelated values.
    std::uint32_t h = seed * 0x27D4EB2Du;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The top 24 bits, scaled by 2^-24, fit a float exactly and give values from 0 up to just below 1.
float hash01(int x, int y, std::uint32_t seed) { return (hashInts(x, y, seed) >> 8) * (1.0f / 16777216.0f); }

namespace {

int wrap(int v, int period)
{
    if (period <= 0)
        return v;
    // The C++ remainder keeps the sign of v, so negative results are moved up: wrap(-1, 8) is 7.
    v %= period;
    return v < 0 ? v + period : v;
}

float smooth(float t) { return t * t * (3 - 2 * t); }

} // namespace

float valueNoise(Vec2 p, std::uint32_t seed, int period)
{
    // Uses floor rather than truncation, so -0.5 lies in cell -1 at fraction 0.5.
    int ix = static_cast<int>(std::floor(p.x)), iy = static_cast<int>(std::floor(p.y));
    // Smoothstep weights; a fraction of 0.25 becomes 0.15625.
    float fx = smooth(p.x - ix), fy = smooth(p.y - iy);
    auto at = [&](int dx, int dy) { return hash01(wrap(ix + dx, period), wrap(iy + dy, period), seed); };
    float top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
    float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

float fractalNoise(Vec2 p, std::uint32_t seed, int octaves, int period)
{
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(p, seed + i * 101u, period) * amplitude;
        weight += amplitude;
        p = p * 2;
        // The period doubles along with the coordinates, so every octave tiles over the same span.
        period *= 2;
        amplitude *= 0.5f;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in 0..1.
    return sum / weight;
}

CellularSample cellular(Vec2 p, std::uint32_t seed, int period)
{
    int ix = static_cast<int>(std::floor(p.x)), iy = static_cast<int>(std::floor(p.y));
    CellularSample s{1e9f, 1e9f, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Only the hash uses wrapped cells; positions stay unwrapped, so distances are
            // continuous across the tile seam.
            int cx = wrap(ix + dx, period), cy = wrap(iy + dy, period);
            std::uint32_t h = hashInts(cx, cy, seed);
            // Each feature point lies between 0.1 and 0.9 of its cell on each axis.
            Vec2 feature{ix + dx + (h & 0xFFFF) / 65536.0f * 0.8f + 0.1f,
                         iy + dy + (h >> 16) / 65536.0f * 0.8f + 0.1f};
            float d = length(feature - p);
            if (d < s.nearest) {
                s.second = s.nearest;
                s.nearest = d;
                s.id = h;
            } else if (d < s.second) {
                s.second = d;
            }
        }
    return s;
}

std::uint32_t Rng::next()
{
    // A nonzero state never becomes zero under these shifts, which is why the constructor avoids a
    // zero state.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

} // namespace art
