#pragma once
// Randomness for the programs outside the cave engine, behind an interface so tests can
// feed chosen numbers.

#include <cstdint>
#include <random>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform integer in 0 .. range - 1; 0 when range is 1 or less.
    virtual int below(int range) = 0;
};

// A generator seeded from the clock when it is made, as each program does at start.
class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    int below(int range) override;

private:
    std::mt19937_64 generator_;
};

} // namespace platform
