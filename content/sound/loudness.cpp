/*
 * Measures loudness in LUFS: each channel of interleaved samples runs through its own two-stage
 * K-weighting filter, the squared outputs are summed per frame, and that per-frame power is
 * averaged over the whole signal, over gated 400 ms blocks, or over sliding windows whose loudest
 * is kept. windowPowers uses a prefix sum so each window costs one subtraction. Zero power and
 * empty input return kSilence instead of taking the log of zero.
 */
#include "content/sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sound {

namespace {

constexpr double kSilence = -200.0;

// One second-order section in direct form I.
struct Biquad {
    // Coefficients arrive with a0 already divided out; the four state values start at zero, so
    // each filter begins from silence.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The history shifts only after y is computed, so on the next call x1 and y1 hold this
        // sample.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K weighting, designed for `rate` (the published 48 kHz filters,
// derived again from their corner, gain and quality so that 44.1 kHz weighs the same).
std::vector<Biquad> kWeighting(int rate) {
    const double pi = 3.14159265358979323846;
    std::vector<Biquad> stages;
    {
        // First stage: a high shelf built from its corner, gain and quality by the bilinear
        // transform, with k = tan(pi·f0/rate) so the same shape holds at any rate.
        const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(pi * f0 / rate);
        const double vh = std::pow(10.0, gainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        stages.push_back({(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0});
    }
    {
        // Second stage: a high pass whose numerator is fixed at 1, -2, 1, a double zero at DC that
        // removes any constant offset.
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(pi * f0 / rate);
        const double a0 = 1.0 + k / q + k * k;
        stages.push_back({1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0});
    }
    return stages;
}

// The K-weighted power of every frame, summed over the channels.
std::vector<double> weightedPower(std::span<const float> samples, int channels, int rate) {
    // Zero or negative channels give no frames; integer division drops a trailing partial frame.
    const std::size_t frames = channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        // A fresh filter per channel, so one channel's state never carries into the next.
        std::vector<Biquad> filter = kWeighting(rate);
        for (std::size_t i = 0; i < frames; ++i) {
            // Frame i, channel c of the interleaved layout.
            double v = samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            for (Biquad& stage : filter)
                v = stage.run(v);
            power[i] += v * v;
        }
    }
    return power;
}

// The -0.691 offset makes a mean square of 1 read -0.691 LUFS.
double toLufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilence; }

// Mean power of each window of `window` frames, starting every `step` frames.
std::vector<double> windowPowers(const std::vector<double>& power, std::size_t window, std::size_t step) {
    std::vector<double> out;
    if (power.empty())
        return out;
    // The window is clamped to 1..power.size(), so a signal shorter than the window yields exactly
    // one window covering all of it.
    window = std::max<std::size_t>(1, std::min(window, power.size()));
    // sums[i] is the total of the first i powers: powers 1, 2, 3 give sums 0, 1, 3, 6, and the
    // window of 2 starting at 1 is (6 - 1) / 2 = 2.5.
    std::vector<double> sums(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i)
        sums[i + 1] = sums[i] + power[i];
    // Only whole windows are taken; frames after the last full window are not measured on their
    // own.
    for (std::size_t start = 0; start + window <= power.size(); start += step)
        out.push_back((sums[start + window] - sums[start]) / double(window));
    return out;
}

} // namespace

double loudnessOf(std::span<const float> samples, int channels, int rate) {
    const std::vector<double> power = weightedPower(samples, channels, rate);
    if (power.empty())
        return kSilence;
    double sum = 0;
    for (double p : power)
        sum += p;
    return toLufs(sum / double(power.size()));
}

// With rate 48000, blocks are 19200 frames long and start every 4800 frames, so consecutive blocks
// overlap by three quarters.
double integratedLoudness(std::span<const float> samples, int channels, int rate) {
    const std::vector<double> blocks =
        windowPowers(weightedPower(samples, channels, rate), static_cast<std::size_t>(rate * 0.4),
                     static_cast<std::size_t>(rate * 0.1));
    // Averages the block powers whose loudness is above gate, or returns 0 when none are.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : blocks)
            if (toLufs(p) > gate)
                sum += p, ++count;
        return count > 0 ? sum / count : 0.0;
    };
    // Absolute gate: blocks at or below -70 LUFS are dropped, and if none remain the result is
    // kSilence.
    const double ungated = gatedMean(-70.0);
    if (ungated <= 0)
        return kSilence;
    // Relative gate: blocks are averaged again, keeping those above the absolute-gated loudness
    // minus 10; a mean of -20 LUFS keeps blocks louder than -30.
    return toLufs(gatedMean(toLufs(ungated) - 10.0));
}

double loudestWindow(std::span<const float> samples, int channels, int rate, double windowSeconds) {
    const std::vector<double> windows = windowPowers(weightedPower(samples, channels, rate),
                                                     static_cast<std::size_t>(rate * windowSeconds), 64);
    if (windows.empty())
        return kSilence;
    return toLufs(*std::max_element(windows.begin(), windows.end()));
}

} // namespace sound
