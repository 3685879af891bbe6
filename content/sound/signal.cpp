/*
 * Implements the signal operations on plain float vectors at kSampleRate: converting lengths,
 * mixing and joining, shaping gain, fading, removing DC offset, measuring level, normalising and
 * writing 16-bit waves. Most of them edit the vector in place. silence, concat and the conversions
 * return new data instead. normalise measures whatever it is given, so every step that changes
 * level must run before it. toPcm16 clamps any sample still outside -1..1.
 */
#include "content/sound/signal.h"

#include "content/sound/loudness.h"

#include "worlddata/wavefile.h"

#include <algorithm>
#include <cmath>

namespace sound {

std::size_t frameCount(double seconds) {
    // Rounds to the nearest frame, and a zero or negative length gives 0: for example 0.01 s
    // becomes 441 frames.
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double durationOf(const Signal& signal) {
    return static_cast<double>(signal.size()) / kSampleRate;
}

Signal silence(double seconds) {
    return Signal(frameCount(seconds), 0.0f);
}

void mixInto(Signal& target, const Signal& source, double gain, double atSeconds) {
    const std::size_t offset = frameCount(atSeconds);
    // The target only ever grows, and any gap is zero-filled. A 100-frame target mixed with a
    // 200-frame source at 0.01 s becomes 641 frames, and frames 100..440 stay silent.
    if (target.size() < offset + source.size())
        target.resize(offset + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[offset + i] += static_cast<float>(source[i] * gain);
}

Signal concat(const Signal& first, const Signal& second) {
    Signal joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

void applyGain(Signal& signal, double gain) {
    for (float& s : signal)
        s = static_cast<float>(s * gain);
}

void saturate(Signal& signal, double drive) {
    const double peak = peakOf(signal);
    if (peak <= 0)
        return;
    // Dividing by tanh(drive) maps a sample at the peak back to the peak itself:
    // peak·tanh(drive)/tanh(drive). Smaller samples are pushed up relative to it.
    const double scale = std::tanh(drive);
    for (float& s : signal)
        s = static_cast<float>(peak * std::tanh(drive * s / peak) / scale);
}

void crush(Signal& signal, int bits) {
    const double peak = peakOf(signal);
    if (peak <= 0 || bits < 1)
        return;
    // levels is 2^(bits-1) steps on each side of zero, relative to the peak. With 4 bits, samples
    // snap to multiples of peak/8.
    const double levels = std::ldexp(1.0, bits - 1);
    for (float& s : signal)
        s = static_cast<float>(std::round(s / peak * levels) / levels * peak);
}

void fadeIn(Signal& signal, double seconds) {
    // n is capped at the signal length. The gain ramps from 0 at the first frame up to (n-1)/n.
    const std::size_t n = std::min(frameCount(seconds), signal.size());
    for (std::size_t i = 0; i < n; ++i)
        signal[i] = static_cast<float>(signal[i] * double(i) / double(n));
}

void fadeOut(Signal& signal, double seconds) {
    const std::size_t n = std::min(frameCount(seconds), signal.size());
    // The last n frames fall from full level to 1/n. A signal shorter than the fade is faded over
    // its whole length.
    const std::size_t start = signal.size() - n;
    for (std::size_t i = 0; i < n; ++i)
        signal[start + i] = static_cast<float>(signal[start + i] * double(n - i) / double(n));
}

void trim(Signal& signal, double seconds, double fadeSeconds) {
    // Only ever shortens the signal. A shorter signal keeps its length but still gets the
    // fade-out.
    if (signal.size() > frameCount(seconds))
        signal.resize(frameCount(seconds));
    fadeOut(signal, fadeSeconds);
}

void removeDc(Signal& signal) {
    // A gentle one-pole high pass at about 20 Hz: removes offsets without touching the sound.
    const double r = 1.0 - 2.0 * M_PI * 20.0 / kSampleRate;
    double previousIn = 0, previousOut = 0;
    for (float& s : signal) {
        // This is a one-pole DC blocker: y = x − x_prev + r·y_prev.
        const double out = s - previousIn + r * previousOut;
        previousIn = s;
        previousOut = out;
        s = static_cast<float>(out);
    }
}

double peakOf(const Signal& signal) {
    double peak = 0;
    for (float s : signal)
        peak = std::max(peak, double(std::fabs(s)));
    return peak;
}

double toDb(double amplitude) {
    // Zero and negative amplitudes map to a -200 dB floor rather than the logarithm of zero.
    return amplitude <= 0 ? -200.0 : 20.0 * std::log10(amplitude);
}

double fromDb(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

void normalise(Signal& signal, double loudness, double maxPeakDb) {
    const double peak = peakOf(signal);
    // A silent signal is left untouched.
    if (peak <= 0)
        return;
    const double now = loudestWindow(signal, 1, kSampleRate, 0.1);
    // Takes the smaller of two gains: the one that reaches the target loudness and the one that
    // puts the peak at maxPeakDb. At -30 LUFS with a -10 dB peak, the gain is +6 dB. With a -5 dB
    // peak, it is limited to +2 dB.
    const double gainDb = std::min(loudness - now, maxPeakDb - toDb(peak));
    applyGain(signal, fromDb(gainDb));
}

std::vector<std::int16_t> toPcm16(const Signal& signal) {
    std::vector<std::int16_t> pcm(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Full scale maps to ±32767, so the range is symmetric.
        const double value = std::clamp(double(signal[i]), -1.0, 1.0) * 32767.0;
        pcm[i] = static_cast<std::int16_t>(std::lround(value));
    }
    return pcm;
}

std::vector<std::uint8_t> toWave(const Signal& signal) {
    const std::vector<std::int16_t> pcm = toPcm16(signal);
    // Writes one channel at kSampleRate.
    return worlddata::buildPcm16Wave(pcm, kSampleRate, 1);
}

} // namespace sound
