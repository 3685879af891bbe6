/*
 * Measures the timer rate twice at the start of play and raises frameSkip from the results. The
 * tick draws only when skipCounter is 0.
 */
#include "gemtrove/engine/framerate.h"

#include "gemtrove/engine/cave.h"

namespace engine {

namespace {

// Counts one tick of a measurement; true when the measurement is complete, with its average.
bool measure(PlayState& s, int rate, int& average) {
    // Ticks below 80 are not summed. At tick 321 the sum is divided by 241 and both counters
    // restart for the next measurement.
    ++s.rateTicks;
    if (s.rateTicks >= 80)
        s.rateSum += rate;
    if (s.rateTicks <= 320)
        return false;
    average = s.rateSum / (s.rateTicks - 80);
    s.rateSum = 0;
    s.rateTicks = 0;
    return true;
}

} // namespace

void adaptFrameRate(PlayState& s, int measuredFrameRate) {
    int average = 0;
    if (!s.firstRateDone && measure(s, measuredFrameRate, average)) {
        s.firstRateDone = true;
        s.secondRateRunning = true;
        if (average < 64)
            s.frameSkip = 1;
    }
    if (s.secondRateRunning && measure(s, measuredFrameRate, average)) {
        s.secondRateRunning = false;
        // The second measurement can only raise the skip to 2.
        if (average < 61)
            s.frameSkip = 2;
    }
    // With frameSkip 1 the counter runs 0, 1, 0, so every second tick draws. With 2, every third
    // tick draws.
    s.skipCounter = s.skipCounter >= s.frameSkip ? 0 : s.skipCounter + 1;
}

} // namespace engine
