#pragma once
// Mono audio signals as float samples at 44.1 kHz, and the operations that finish them:
// mixing, gain, soft clipping, fades, loudness normalisation and conversion to a RIFF wave.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;

using Signal = std::vector<float>;

std::size_t frameCount(double seconds);
double durationOf(const Signal& signal);
Signal silence(double seconds);

// Adds `source` × gain into `target` starting `atSeconds` in; `target` grows as needed.
void mixInto(Signal& target, const Signal& source, double gain = 1.0, double atSeconds = 0.0);
// Joins signals end to end.
Signal concat(const Signal& first, const Signal& second);

void applyGain(Signal& signal, double gain);
// Smooth saturation (tanh); drive 1 is gentle, 4 is gritty. Keeps the peak level.
void saturate(Signal& signal, double drive);
// Quantises to 2^bits levels: the grainy sound of old sound chips.
void crush(Signal& signal, int bits);
void fadeIn(Signal& signal, double seconds);
void fadeOut(Signal& signal, double seconds);
// Cuts the signal to `seconds`, fading out over the last `fadeSeconds`.
void trim(Signal& signal, double seconds, double fadeSeconds = 0.01);
// Removes a constant offset, which would waste headroom and click at the start.
void removeDc(Signal& signal);

double peakOf(const Signal& signal);
double toDb(double amplitude);
double fromDb(double decibels);

// The loudness every effect is brought to (its loudest 100 ms, K-weighted, see loudness.h):
// effects then sound equally loud, a little above the music at the game's default volumes.
constexpr double kEffectLoudness = -24.0;

// Brings the loudest 100 ms of the sound to `loudness` LUFS (after removeDc, so that the
// level is measured truly), so that short clicks and long rumbles feel equally loud; a sound
// whose peak would then pass `maxPeakDb` dBFS is turned down to that peak instead.
void normalise(Signal& signal, double loudness = kEffectLoudness, double maxPeakDb = -3.0);

std::vector<std::int16_t> toPcm16(const Signal& signal);
// A complete 44.1 kHz 16-bit mono RIFF WAVE.
std::vector<std::uint8_t> toWave(const Signal& signal);

} // namespace sound
