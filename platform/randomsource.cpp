/*
 * Implements RandomSource with a 64-bit Mersenne Twister seeded from the system clock.
 */
#include "platform/randomsource.h"

#include <chrono>

namespace platform {

ClockSeededRandom::ClockSeededRandom()
    : generator_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

int ClockSeededRandom::below(int range) {
    // A range of 1 or less returns 0 without drawing, leaving the generator state untouched.
    if (range <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(generator_);
}

} // namespace platform
