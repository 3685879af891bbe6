#pragma once
// Loudness as people hear it, the way broadcast meters measure it: the signal is K-weighted
// (a high shelf for the presence the ear favours, a high pass that ignores rumble) and its
// mean square is read in LUFS. Used to balance the content's music and effects against each
// other and to check a whole mix.

#include <span>

namespace sound {

// The loudness of the K-weighted mean square over a whole stretch of interleaved samples
// (-1..1, `channels` per frame, at `rate`), without gating. Below -120 for silence.
double loudnessOf(std::span<const float> samples, int channels, int rate);

// Gated loudness of a longer piece: blocks of 400 ms every 100 ms, leaving out the silent
// ones (below -70 LUFS) and those 10 LU quieter than the rest, as loudness meters do.
double integratedLoudness(std::span<const float> samples, int channels, int rate);

// The loudest stretch of `windowSeconds` (the whole signal when it is shorter).
double loudestWindow(std::span<const float> samples, int channels, int rate, double windowSeconds);

} // namespace sound
