#pragma once
// Amplitude envelopes: the shape of a sound's level over time.

#include "content/sound/signal.h"

namespace sound {

// Attack to full level, decay to `sustain`, hold, then release to silence at the very end of
// the signal. Times in seconds; the release ends where the signal ends.
struct Adsr {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;
};
void applyAdsr(Signal& signal, const Adsr& adsr);

// A percussive shape: a short linear attack, then an exponential fall by 60 dB over `decay`.
void applyPercussive(Signal& signal, double attack, double decay);

// Tremolo: the level swings by `depth` (0..1) at `hz`.
void applyTremolo(Signal& signal, double hz, double depth);

// Level changes at given times, with straight lines between the points.
struct LevelPoint {
    double seconds;
    double level;
};
void applyLevels(Signal& signal, std::initializer_list<LevelPoint> points);

} // namespace sound
