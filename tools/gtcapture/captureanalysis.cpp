/*
 * Measures a captured stream of interleaved 16-bit stereo samples: samples at full scale, flat
 * clipped tops, the peak, the largest step between frames, and loudness through
 * sound::integratedLoudness and sound::loudestWindow. The functions that take a range take frame
 * indices, not sample indices. They clamp the range to the frames present, so a range reaching
 * past either end is cut short.
 */
#include "tools/gtcapture/captureanalysis.h"

#include "content/sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace capture {

namespace {

constexpr int kRate = 44100;

// Clamps [from, to) to the frames present and scales each sample by 1/32768 into about [-1, 1).
// For example, with 100 frames, from -5 and to 200 become 0 and 100, which gives 200 floats.
std::vector<float> toFloat(std::span<const std::int16_t> samples, long from, long to) {
    const long frames = static_cast<long>(samples.size() / 2);
    from = std::clamp(from, 0L, frames);
    to = std::clamp(to, from, frames);
    std::vector<float> out(static_cast<std::size_t>(to - from) * 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = samples[static_cast<std::size_t>(from) * 2 + i] / 32768.0f;
    return out;
}

} // namespace

int fullScaleSamples(std::span<const std::int16_t> samples) {
    return static_cast<int>(
        std::count_if(samples.begin(), samples.end(), [](std::int16_t v) { return v == 32767 || v == -32768; }));
}

int flatTops(std::span<const std::int16_t> samples) {
    int runs = 0;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        int length = 1;
        // Steps by two to stay on one channel. A run is counted once, when it reaches three equal
        // samples, however long it then lasts, and only if its value is at least 16384 in
        // magnitude.
        for (std::size_t i = channel + 2; i < samples.size(); i += 2) {
            length = samples[i] == samples[i - 2] ? length + 1 : 1;
            if (length == 3 && std::abs(samples[i]) >= 16384)
                ++runs;
        }
    }
    return runs;
}

int peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (std::int16_t v : samples)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

int largestStep(std::span<const std::int16_t> samples, long from, long to) {
    const long frames = static_cast<long>(samples.size() / 2);
    int step = 0;
    // Starting at frame 1 at the earliest gives every frame a predecessor. A one-frame range [f,
    // f+1) yields the jump from frame f-1 into frame f.
    for (long i = std::max(from, 1L); i < std::min(to, frames); ++i)
        for (int channel = 0; channel < 2; ++channel)
            step = std::max(step, std::abs(samples[static_cast<std::size_t>(i * 2 + channel)] -
                                           samples[static_cast<std::size_t>((i - 1) * 2 + channel)]));
    return step;
}

double loudnessOf(std::span<const std::int16_t> samples, long from, long to) {
    return sound::integratedLoudness(toFloat(samples, from, to), 2, kRate);
}

double loudestMoment(std::span<const std::int16_t> samples, long from, long to) {
    return sound::loudestWindow(toFloat(samples, from, to), 2, kRate, 0.4);
}

// A level of 32768 gives 0 dBFS and 16384 gives about -6.02. Zero or a negative level gives -200
// instead of minus infinity.
double dbfs(double level) { return level > 0 ? 20.0 * std::log10(level / 32768.0) : -200.0; }

} // namespace capture
