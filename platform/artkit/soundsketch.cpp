/*
 * Mixes voices and noise bursts into a mono track of doubles at the rate given to the constructor.
 * Each call adds into the samples it covers, so overlapping sounds sum and anything past the
 * track's end is dropped. Voices and noise both pass through the shared envelope: a linear attack,
 * an exponential decay and a closing fade. addEcho works on what is already mixed, so it echoes
 * only sounds added before it. toPcm16 scales the loudest absolute sample to the requested level,
 * and toWave wraps those samples as a mono wave at the same rate.
 */
#include "platform/artkit/soundsketch.h"

#include "worlddata/wavefile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace artkit {

namespace {

constexpr double kFadeOut = 0.006; // seconds; every voice ends without a click

double oscillator(Waveform waveform, double phase) { // phase in cycles
    // Only the fraction of the phase matters, so the phase that add accumulates may grow without
    // bound.
    const double p = phase - std::floor(phase);
    switch (waveform) {
    case Waveform::Sine:
        return std::sin(2.0 * std::numbers::pi * p);
    case Waveform::Triangle:
        // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back to -1.
        return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case Waveform::Square:
        return p < 0.5 ? 0.8 : -0.8;
    case Waveform::Saw:
        return 2.0 * p - 1.0;
    }
    return 0.0;
}

} // namespace

// A negative length gives an empty track, and the sample count is truncated: 0.5 s at 44100 Hz is
// 22050 samples.
SoundSketch::SoundSketch(double seconds, int sampleRate)
    : rate_(sampleRate), track_(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate), 0.0) {}

double SoundSketch::envelope(double t, double length, double attack, double decay) const {
    if (t < 0.0 || t >= length)
        return 0.0;
    // With attack 0 the first branch is never taken, so there is no division by zero; the default
    // decay of 1e9 s keeps the level at about 1.
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    // Over the last kFadeOut seconds the level is pulled down linearly to 0 at the end.
    if (length - t < kFadeOut)
        level *= (length - t) / kFadeOut;
    return level;
}

void SoundSketch::add(const Voice& voice) {
    // A negative start is clamped to the first sample; samples beyond the track are skipped by the
    // loop condition.
    const auto first = static_cast<std::size_t>(std::max(0.0, voice.start) * rate_);
    const auto count = static_cast<std::size_t>(voice.length * rate_);
    double phase = 0.0;
    // The log of the pitch ratio makes the glide exponential: from 220 Hz to 880 Hz, glide is ln
    // 4, and halfway through the pitch is 220 · 2 = 440 Hz.
    const double glide = std::log(voice.toHz / voice.fromHz);
    for (std::size_t i = 0; i < count && first + i < track_.size(); ++i) {
        const double t = double(i) / rate_;
        double hz = voice.fromHz * std::exp(glide * (t / voice.length));
        if (voice.vibratoDepth > 0.0)
            hz *= 1.0 + voice.vibratoDepth * std::sin(2.0 * std::numbers::pi * voice.vibratoHz * t);
        track_[first + i] += voice.level * envelope(t, voice.length, voice.attack, voice.decay) *
                             oscillator(voice.waveform, phase);
        // Advancing the phase by the current frequency keeps the wave continuous while the pitch
        // glides or wobbles.
        phase += hz / rate_;
    }
}

void SoundSketch::addNoise(double start, double length, double level, double decay, double cutoffHz,
                           unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    // The one-pole coefficient lies between 0 and 1 and nears 1 as the cutoff rises, so more of
    // each new white value passes through.
    const double smoothing = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / rate_);
    double filtered = 0.0;
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * rate_);
    const auto count = static_cast<std::size_t>(length * rate_);
    for (std::size_t i = 0; i < count && first + i < track_.size(); ++i) {
        // The filter state carries over from sample to sample, and the same seed always gives the
        // same burst.
        filtered += smoothing * (white(generator) - filtered);
        track_[first + i] += level * envelope(double(i) / rate_, length, 0.002, decay) * filtered;
    }
}

// The forward pass reads samples that already hold earlier echoes, so repeats keep coming, each
// weaker by feedback; with an offset of 0 every sample is simply scaled by 1 + feedback.
void SoundSketch::addEcho(double delay, double feedback) {
    const auto offset = static_cast<std::size_t>(delay * rate_);
    for (std::size_t i = offset; i < track_.size(); ++i)
        track_[i] += feedback * track_[i - offset];
}

std::vector<std::int16_t> SoundSketch::toPcm16(double peakDbfs) const {
    double peak = 0.0;
    for (double value : track_)
        peak = std::max(peak, std::abs(value));
    // The peak target in sample units: -3 dBFS gives about 0.708 · 32767 ≈ 23197.
    const double target = 32767.0 * std::pow(10.0, peakDbfs / 20.0);
    // A silent track gives scale 0 and all-zero samples, instead of a division by zero.
    const double scale = peak > 0.0 ? target / peak : 0.0;
    std::vector<std::int16_t> samples(track_.size());
    std::transform(track_.begin(), track_.end(), samples.begin(),
                   [&](double value) { return static_cast<std::int16_t>(std::lround(value * scale)); });
    return samples;
}

std::vector<std::uint8_t> SoundSketch::toWave(double peakDbfs) const {
    const std::vector<std::int16_t> samples = toPcm16(peakDbfs);
    return worlddata::buildPcm16Wave(samples, static_cast<std::uint32_t>(rate_), 1);
}

} // namespace artkit
