/*
 * Shapes a Signal's amplitude in place, taking time from the sample index and kSampleRate. Each
 * function multiplies the existing samples, so they can be stacked.
 */
#include "content/sound/envelope.h"

#include <algorithm>
#include <cmath>

namespace sound {

void applyAdsr(Signal& signal, const Adsr& adsr) {
    const double length = durationOf(signal);
    // The release ramp ends at the signal's end; if the release is longer than the signal, the
    // ramp starts at 0 already below full level.
    const double releaseStart = std::max(0.0, length - adsr.release);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / kSampleRate;
        double level;
        // A zero attack or decay makes its test false, so its division is never reached. With
        // attack 0.01, decay 0.1 and sustain 0.5, t = 0.06 gives 1 - 0.5 × 0.05 / 0.1 = 0.75.
        if (t < adsr.attack)
            level = t / adsr.attack;
        else if (t < adsr.attack + adsr.decay)
            level = 1.0 - (1.0 - adsr.sustain) * (t - adsr.attack) / adsr.decay;
        else
            level = adsr.sustain;
        if (t >= releaseStart && adsr.release > 0)
            level *= std::max(0.0, 1.0 - (t - releaseStart) / adsr.release);
        signal[i] = static_cast<float>(signal[i] * level);
    }
}

void applyPercussive(Signal& signal, double attack, double decay) {
    const std::size_t attackFrames = frameCount(attack);
    // The level reaches 1/1000 exactly decay seconds after the attack; the 1e-4 floor keeps the
    // divisor nonzero.
    const double fall = std::exp(-std::log(1000.0) / (std::max(decay, 1e-4) * kSampleRate)); // per sample
    double level = 1.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i < attackFrames) {
            signal[i] = static_cast<float>(signal[i] * double(i) / double(attackFrames));
        } else {
            signal[i] = static_cast<float>(signal[i] * level);
            level *= fall;
        }
    }
}

void applyTremolo(Signal& signal, double hz, double depth) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Gain is 1 at t = 0 and dips to 1 - depth half a period later; depth 0.4 bottoms out at
        // 0.6.
        const double level = 1.0 - depth * 0.5 * (1.0 - std::cos(2.0 * M_PI * hz * t));
        signal[i] = static_cast<float>(signal[i] * level);
    }
}

void applyLevels(Signal& signal, std::initializer_list<LevelPoint> points) {
    const LevelPoint* p = points.begin();
    const std::size_t count = points.size();
    if (count == 0)
        return;
    std::size_t segment = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // segment only moves forward, so points must be in ascending time. After the last point
        // its level holds, and a zero-length span jumps straight to its end level.
        while (segment + 1 < count && t >= p[segment + 1].seconds)
            ++segment;
        double level = p[segment].level;
        if (t < p[0].seconds) {
            level = p[0].level;
        } else if (segment + 1 < count) {
            const double span = p[segment + 1].seconds - p[segment].seconds;
            const double x = span > 0 ? (t - p[segment].seconds) / span : 1.0;
            level = p[segment].level + (p[segment + 1].level - p[segment].level) * x;
        }
        signal[i] = static_cast<float>(signal[i] * level);
    }
}

} // namespace sound
