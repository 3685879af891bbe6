#pragma once
// Deterministic, seeded noise for textures: the same seed always gives the same picture.
// A period (in lattice cells, 0 for none) makes a texture tile without seams.

#include "content/art/geometry.h"

#include <cstdint>

namespace art {

std::uint32_t hashInts(int x, int y, std::uint32_t seed);
float hash01(int x, int y, std::uint32_t seed); // 0..1

// Smooth value noise in 0..1 on an integer lattice.
float valueNoise(Vec2 p, std::uint32_t seed, int period = 0);
// Sum of `octaves` noise layers, each twice as fine and half as strong; result in 0..1.
float fractalNoise(Vec2 p, std::uint32_t seed, int octaves, int period = 0);

struct CellularSample {
    float nearest = 0; // distance to the nearest feature point (lattice units)
    float second = 0;  // distance to the second nearest
    std::uint32_t id = 0; // hash of the nearest point's lattice cell
};
// Worley noise: one jittered feature point per lattice cell.
CellularSample cellular(Vec2 p, std::uint32_t seed, int period = 0);

// A small deterministic generator for scattering details.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u)
    {
        if (state_ == 0)
            state_ = 1;
        next();
    }
    std::uint32_t next();
    float uniform() { return (next() >> 8) * (1.0f / 16777216.0f); } // 0..1
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

} // namespace art
