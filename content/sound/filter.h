#pragma once
// Filters that shape a sound's colour: one-pole smoothing and resonant biquads whose cutoff
// may glide over the sound (a falling cutoff makes a blast die away into a rumble).

#include "content/sound/oscillator.h"
#include "content/sound/signal.h"

namespace sound {

enum class FilterKind { LowPass, HighPass, BandPass };

// Biquad (12 dB/octave) with cutoff gliding along `cutoffHz`; `q` 0.7 is flat, 5+ rings.
Signal filtered(const Signal& input, FilterKind kind, Sweep cutoffHz, double q = 0.707);
inline Signal lowPass(const Signal& input, Sweep cutoffHz, double q = 0.707) {
    return filtered(input, FilterKind::LowPass, cutoffHz, q);
}
inline Signal highPass(const Signal& input, Sweep cutoffHz, double q = 0.707) {
    return filtered(input, FilterKind::HighPass, cutoffHz, q);
}
inline Signal bandPass(const Signal& input, Sweep cutoffHz, double q = 2.0) {
    return filtered(input, FilterKind::BandPass, cutoffHz, q);
}

// A gentle 6 dB/octave low pass: softens without ringing.
Signal smoothed(const Signal& input, double cutoffHz);

} // namespace sound
