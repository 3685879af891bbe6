/*
 * Moves curtainOffset by a tick-dependent step, counted in curtainTicks, and pins the offset at
 * its end value when a slide finishes.
 */
#include "gemtrove/engine/curtain.h"

#include "gemtrove/engine/cave.h"

namespace engine {

bool slideIn(PlayState& s) {
    ++s.curtainTicks;
    const int t = s.curtainTicks;
    // Slide in: 25 a tick for ticks 1 to 25 (625 in all), then 10, 8, 6, 4 and 2 for ten ticks
    // each, then 1, until the offset drops below 1.
    const int step = t <= 25 ? 25 : t <= 35 ? 10 : t <= 45 ? 8 : t <= 55 ? 6 : t <= 65 ? 4 : t <= 75 ? 2 : 1;
    s.curtainOffset -= step;
    if (s.curtainOffset >= 1)
        return false;
    s.curtainOffset = 0;
    return true;
}

bool slideOut(PlayState& s) {
    ++s.curtainTicks;
    const int t = s.curtainTicks;
    const int step = t < 10 ? 1 : t < 20 ? 2 : t < 30 ? 4 : t < 40 ? 6 : t < 50 ? 8 : t < 60 ? 10 : 25;
    s.curtainOffset += step;
    if (s.curtainOffset <= 810)
        return false;
    s.curtainOffset = 930;
    return true;
}

} // namespace engine
