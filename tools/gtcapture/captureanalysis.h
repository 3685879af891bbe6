#pragma once
// Figures of a captured stream (interleaved 16-bit stereo at 44.1 kHz): clipping, the steps
// that make clicks, and loudness.

#include <cstdint>
#include <span>

namespace capture {

// Samples at digital full scale (32767 or -32768).
int fullScaleSamples(std::span<const std::int16_t> samples);
// Runs of three or more equal samples of one channel above half scale: the flat tops of a
// clipped wave (a wave's own crest rarely holds one value that long).
int flatTops(std::span<const std::int16_t> samples);
int peakOf(std::span<const std::int16_t> samples);
// The largest difference between consecutive frames of one channel, over frames [from, to).
int largestStep(std::span<const std::int16_t> samples, long from, long to);
// Loudness in LUFS (gated, see sound::integratedLoudness) of frames [from, to).
double loudnessOf(std::span<const std::int16_t> samples, long from, long to);
// The loudest 400 ms of frames [from, to), in LUFS.
double loudestMoment(std::span<const std::int16_t> samples, long from, long to);
// A 16-bit level in dBFS.
double dbfs(double level);

} // namespace capture
