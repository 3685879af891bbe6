#pragma once
// The one source of randomness of the cave. Deterministic for a given seed, so a replay of
// the same inputs gives the same game.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { seed_(seed); }
    void reseed(std::uint64_t seed) { seed_(seed); }

    // Uniform integer in 0 .. range - 1; 0 when range is 1 or less.
    int below(int range) {
        if (range <= 1)
            return 0;
        return static_cast<int>((static_cast<std::uint64_t>(next32()) * static_cast<std::uint32_t>(range)) >> 32);
    }
    // Uniform integer in 1 .. n; 1 when n is 1 or less.
    int from1(int n) { return 1 + below(n); }

    std::uint32_t next32() {
        // PCG32 (XSH RR): small, fast and well distributed.
        std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

private:
    void seed_(std::uint64_t seed) {
        state_ = 0;
        next32();
        state_ += seed;
        next32();
    }
    std::uint64_t state_ = 0;
};

} // namespace engine
