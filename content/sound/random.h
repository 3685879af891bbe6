#pragma once
// Seeded randomness for sound design: the same seed always renders the same sound.

#include <cstdint>
#include <string_view>

namespace sound {

// splitmix64: fast, well mixed, and trivially reproducible on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); } // 0..1
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double bipolar() { return 2.0 * uniform() - 1.0; } // -1..1

private:
    std::uint64_t state_;
};

// A seed derived from a text and a number (FNV-1a), so every named sound has its own stream.
std::uint64_t seedFor(std::string_view text, std::uint64_t salt);

} // namespace sound
