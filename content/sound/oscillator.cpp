/*
 * Generates the raw signals the recipes build sounds from: band-limited basic waveforms,
 * two-operator FM, white, pink and brown noise, random clicks and decaying sine resonators. Pitch
 * and modulation glides come from Sweep, read at a position, or stepped once per sample by
 * SweepWalker. Each generator allocates frameCount(seconds) samples; the oscillators keep their
 * phase in 0..1 by wrapping with floor after every sample.
 */
#include "content/sound/oscillator.h"

#include <algorithm>
#include <cmath>

namespace sound {

// An exponential sweep needs both ends positive, otherwise it falls back to linear; 100 to 400 at
// position 0.5 gives 200 exponentially and 250 linearly.
double Sweep::at(double position) const {
    position = std::clamp(position, 0.0, 1.0);
    if (exponential && from > 0 && to > 0)
        return from * std::pow(to / from, position);
    return from + (to - from) * position;
}

SweepWalker::SweepWalker(const Sweep& sweep, std::size_t steps)
    : value_(sweep.from), multiply_(sweep.exponential && sweep.from > 0 && sweep.to > 0) {
    const double n = double(std::max<std::size_t>(1, steps));
    // Splits the sweep into equal steps: a constant ratio when exponential, a constant difference
    // otherwise; 100 to 400 over 2 steps multiplies by 2 each step. Zero steps is treated as one.
    step_ = multiply_ ? std::pow(sweep.to / sweep.from, 1.0 / n) : (sweep.to - sweep.from) / n;
}

// Returns the value before stepping, so the first call gives sweep.from and the last of `steps`
// calls stops one step short of sweep.to.
double SweepWalker::next() {
    const double current = value_;
    value_ = multiply_ ? value_ * step_ : value_ + step_;
    return current;
}

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// Every shape spans -1..1 over one cycle; the triangle peaks at phase 0.5 and Pulse25 is high only
// for the first quarter.
double shapeAt(Waveform shape, double phase) { // phase 0..1
    switch (shape) {
    case Waveform::Sine: return std::sin(kTwoPi * phase);
    case Waveform::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Waveform::Saw: return 2.0 * phase - 1.0;
    case Waveform::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Pulse25: return phase < 0.25 ? 1.0 : -1.0;
    }
    return 0;
}

// Band-limiting correction for the steps of saw and square waves (polyBLEP): without it the
// high notes alias into harsh whistles.
double polyBlep(double phase, double step) {
    // Just after a jump at phase 0 the correction runs from -1 at phase 0 to 0 at phase step; just
    // before phase 1 it rises from 0 to +1, so the jump is spread over two steps.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0;
}

double bandLimited(Waveform shape, double phase, double step) {
    double value = shapeAt(shape, phase);
    // The saw falls from +1 to -1 at phase 0, so subtracting the correction meets both sides at 0.
    if (shape == Waveform::Saw) {
        value -= polyBlep(phase, step);
    } else if (shape == Waveform::Square || shape == Waveform::Pulse25) {
        // Square and pulse rise at phase 0 and fall at `width`; the second correction is taken at
        // a phase shifted so that fall lands at 0.
        const double width = shape == Waveform::Square ? 0.5 : 0.25;
        value += polyBlep(phase, step);
        value -= polyBlep(std::fmod(phase + 1.0 - width, 1.0), step);
    }
    return value;
}

} // namespace

Signal oscillator(Waveform shape, Sweep hz, double seconds, double vibratoDepth, double vibratoHz) {
    Signal out(frameCount(seconds));
    SweepWalker pitch(hz, out.size());
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        double frequency = pitch.next();
        if (vibratoDepth != 0)
            frequency *= std::pow(2.0, vibratoDepth * std::sin(kTwoPi * vibratoHz * t) / 12.0);
        // Capped at half a cycle per sample, which also keeps polyBlep's two windows from
        // overlapping.
        const double step = std::min(frequency / kSampleRate, 0.5);
        out[i] = static_cast<float>(bandLimited(shape, phase, step));
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

Signal fm(Sweep carrierHz, double ratio, Sweep index, double seconds) {
    Signal out(frameCount(seconds));
    SweepWalker pitch(carrierHz, out.size());
    SweepWalker depth(index, out.size());
    double carrierPhase = 0, modulatorPhase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double frequency = pitch.next();
        // The swept index scales how far, in radians, the modulator pushes the carrier's phase;
        // the modulator runs at `ratio` times the carrier frequency.
        const double modulation = depth.next() * std::sin(kTwoPi * modulatorPhase);
        out[i] = static_cast<float>(std::sin(kTwoPi * carrierPhase + modulation));
        carrierPhase += frequency / kSampleRate;
        modulatorPhase += frequency * ratio / kSampleRate;
        carrierPhase -= std::floor(carrierPhase);
        modulatorPhase -= std::floor(modulatorPhase);
    }
    return out;
}

Signal noise(Rng& rng, double seconds, NoiseColour colour) {
    Signal out(frameCount(seconds));
    double brown = 0;
    double b0 = 0, b1 = 0, b2 = 0; // pink filter state (Paul Kellet's economy filter)
    for (float& s : out) {
        const double white = rng.bipolar();
        switch (colour) {
        case NoiseColour::White: s = static_cast<float>(white); break;
        case NoiseColour::Pink:
            // Pink: three one-pole filters with different decay rates, summed with part of the
            // white input and scaled by 0.25.
            b0 = 0.99765 * b0 + white * 0.0990460;
            b1 = 0.96300 * b1 + white * 0.2965164;
            b2 = 0.57000 * b2 + white * 1.0526913;
            s = static_cast<float>((b0 + b1 + b2 + white * 0.1848) * 0.25);
            break;
        case NoiseColour::Brown:
            // Brown: a leaky integral of white noise; dividing by 1.02 pulls it back toward zero
            // so it cannot drift, and 3.5 restores its level.
            brown = (brown + 0.02 * white) / 1.02;
            s = static_cast<float>(brown * 3.5);
            break;
        }
    }
    return out;
}

Signal crackle(Rng& rng, double seconds, double perSecond, double clickSeconds) {
    Signal out(frameCount(seconds));
    const std::size_t clickLength = std::max<std::size_t>(2, frameCount(clickSeconds));
    // Each sample starts a click with this chance, so on average perSecond clicks a second; clicks
    // may overlap and add.
    const double chance = perSecond / kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (rng.uniform() >= chance)
            continue;
        const double level = rng.range(0.3, 1.0) * (rng.uniform() < 0.5 ? -1.0 : 1.0);
        // Each click is noise under a squared fade to zero, with a random size from 0.3 to 1 and a
        // random sign; one starting near the end is cut short.
        for (std::size_t k = 0; k < clickLength && i + k < out.size(); ++k) {
            const double decay = 1.0 - double(k) / double(clickLength);
            out[i + k] += static_cast<float>(level * decay * decay * rng.bipolar());
        }
    }
    return out;
}

Signal resonator(double baseHz, std::span<const double> ratios, double decaySeconds, double seconds) {
    Signal out(frameCount(seconds));
    for (std::size_t m = 0; m < ratios.size(); ++m) {
        const double frequency = baseHz * ratios[m];
        if (frequency >= kSampleRate * 0.45)
            continue;
        // Mode m starts at level 1/(1 + 0.6m): 1, 0.625, about 0.45, and its decay time divides by
        // 1 + 0.5m.
        const double level = 1.0 / (1.0 + 0.6 * double(m));
        const double decay = decaySeconds / (1.0 + 0.5 * double(m)); // higher modes die sooner
        // A decaying sine by rotating a vector each sample: no sin() or exp() per sample.
        const double shrink = std::exp(-std::log(1000.0) / (decay * kSampleRate)); // -60 dB after `decay`
        const double c = std::cos(kTwoPi * frequency / kSampleRate) * shrink;
        const double s = std::sin(kTwoPi * frequency / kSampleRate) * shrink;
        // Outputting y from the vector (level, 0) starts each mode as a sine at zero, with no step
        // at the start.
        double x = level, y = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += static_cast<float>(y);
            const double nx = x * c - y * s;
            y = x * s + y * c;
            x = nx;
        }
    }
    return out;
}

} // namespace sound
