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
// Highest RMS over any window of `windowSeconds`: how loud the sound's loudest moment feels.
double loudestRms(const Signal& signal, double windowSeconds = 0.05);
double toDb(double amplitude);
double fromDb(double decibels);

// Sets the peak to `peakDb` dBFS (after removeDc, so that the level is measured truly). Dense sounds (whose loudest 50 ms are louder than
// `maxRmsDb`) are turned down further, but never below a peak of `floorDb`: short clicks and
// long rumbles then feel about equally loud.
void normalise(Signal& signal, double peakDb = -3.0, double maxRmsDb = -11.0, double floorDb = -5.5);

std::vector<std::int16_t> toPcm16(const Signal& signal);
// A complete 44.1 kHz 16-bit mono RIFF WAVE.
std::vector<std::uint8_t> toWave(const Signal& signal);

} // namespace sound
