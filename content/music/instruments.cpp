#include "content/music/instruments.h"

#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/oscillator.h"
#include "content/sound/random.h"
#include "content/sound/signal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace music {

using sound::Signal;
using sound::Sweep;

namespace {

constexpr double kRate = sound::kSampleRate;
constexpr double kMiddleC = 261.6255653;
// Samples for tonal instruments are rendered at C2, C4 and C6; each plays notes up to an
// octave above its own pitch, so harmonics stop at a ratio of 2 below the top frequency.
constexpr std::array<int, 3> kZoneBase{36, 60, 84};
constexpr double kHighestHarmonicHz = 19000.0 / 2.0;

double midiHz(double midi) {
    return kMiddleC * std::pow(2.0, (midi - 60.0) / 12.0);
}

// Strength of harmonic k of a tone (before filtering).
double harmonic(Tone tone, int k) {
    const bool odd = k % 2 == 1;
    switch (tone) {
    case Tone::Sine: return k == 1 ? 1.0 : 0.0;
    case Tone::Triangle: return odd ? 1.0 / (double(k) * k) : 0.0;
    case Tone::Saw: return 1.0 / k;
    case Tone::Square: return odd ? 1.0 / k : 0.0;
    case Tone::Pulse: return std::fabs(std::sin(M_PI * k * 0.25)) / k;
    case Tone::Organ: {
        static constexpr std::array<double, 9> drawbars{0, 1.0, 0.6, 0.45, 0.3, 0, 0.2, 0, 0.15};
        return k < int(drawbars.size()) ? drawbars[static_cast<std::size_t>(k)] : 0.0;
    }
    case Tone::Flute: return k == 1 ? 1.0 : (k <= 4 ? 0.12 / k : 0.0);
    case Tone::Brass: return (k <= 3 ? 0.8 : 1.6) / k; // strong upper harmonics: a brassy edge
    }
    return 0;
}

// A 12 dB/octave low pass applied to one harmonic.
double lowPassGain(double hz, double cornerHz) {
    const double x = hz / cornerHz;
    return 1.0 / std::sqrt(1.0 + x * x * x * x);
}

std::vector<std::int16_t> toSampleData(const Signal& signal, double peak = 0.9) {
    const double current = sound::peakOf(signal);
    const double gain = current > 0 ? peak / current : 0.0;
    std::vector<std::int16_t> data(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
        data[i] = static_cast<std::int16_t>(std::lround(std::clamp(signal[i] * gain, -1.0, 1.0) * 32767.0));
    return data;
}

// One zone of a tonal instrument: an attack part whose colour settles, then a loop that
// repeats seamlessly because every partial completes whole cycles in it.
XmSample renderZone(const ToneSpec& spec, int baseMidi) {
    const int period = static_cast<int>(std::lround(kRate / midiHz(baseMidi)));
    const int cycles = spec.chorus ? 100 : 1;
    const int loopLength = period * cycles;
    const int attackLength = static_cast<int>(std::lround(spec.settleSeconds * kRate));
    const int total = attackLength + loopLength;

    // The chorus copies complete one cycle fewer and one more over the loop: a slow beating.
    std::vector<double> voiceHz{double(cycles) * kRate / loopLength};
    if (spec.chorus) {
        voiceHz.push_back(double(cycles - 1) * kRate / loopLength);
        voiceHz.push_back(double(cycles + 1) * kRate / loopLength);
    }

    Signal out(static_cast<std::size_t>(total), 0.0f);
    for (std::size_t v = 0; v < voiceHz.size(); ++v) {
        const double f = voiceHz[v];
        const int harmonics = std::max(1, static_cast<int>(kHighestHarmonicHz / f));
        std::vector<double> weights(static_cast<std::size_t>(harmonics + 1));
        const double phaseOffset = 0.37 * double(v); // copies start apart, so they do not add up at once
        for (int i = 0; i < total; ++i) {
            if (i % 64 == 0) { // the filter glides; its weights are refreshed every 64 samples
                const double position = attackLength > 0 ? std::min(1.0, double(i) / attackLength) : 1.0;
                const double corner = spec.brightHz * std::pow(spec.sustainHz / spec.brightHz, position);
                for (int k = 1; k <= harmonics; ++k)
                    weights[static_cast<std::size_t>(k)] = harmonic(spec.tone, k) * lowPassGain(k * f, corner);
            }
            const double phase = 2.0 * M_PI * f * i / kRate + phaseOffset;
            // sin(k·phase) by the Chebyshev recurrence: two multiplications per harmonic.
            const double twoCos = 2.0 * std::cos(phase);
            double previous = 0, current = std::sin(phase), value = 0;
            for (int k = 1; k <= harmonics; ++k) {
                value += weights[static_cast<std::size_t>(k)] * current;
                const double next = twoCos * current - previous;
                previous = current;
                current = next;
            }
            out[static_cast<std::size_t>(i)] += static_cast<float>(value);
        }
    }
    XmSample sample;
    sample.data = toSampleData(out);
    sample.loopStart = static_cast<std::uint32_t>(attackLength);
    sample.loopLength = static_cast<std::uint32_t>(loopLength);
    tuneSample(sample, kRate / period);
    return sample;
}

void applyEnvelope(XmInstrument& ins, const EnvelopeSpec& e) {
    const auto tick = [](int t) { return static_cast<std::uint16_t>(std::max(t, 0)); };
    const auto level = [](int v) { return static_cast<std::uint16_t>(std::clamp(v, 0, 64)); };
    ins.volumeEnvelope.clear();
    if (e.attackTicks > 0)
        ins.volumeEnvelope.push_back({0, 0});
    ins.volumeEnvelope.push_back({tick(e.attackTicks), 64});
    ins.volumeEnvelope.push_back({tick(e.attackTicks + std::max(e.decayTicks, 1)), level(e.sustain)});
    if (e.sustain > 0) {
        ins.sustainPoint = static_cast<int>(ins.volumeEnvelope.size()) - 1;
        ins.volumeEnvelope.push_back(
            {tick(e.attackTicks + std::max(e.decayTicks, 1) + std::max(e.releaseTicks, 1)), 0});
    }
    ins.fadeout = static_cast<std::uint16_t>(e.fadeout);
}

XmInstrument tonalInstrument(const char* name, const TonalSpec& spec) {
    XmInstrument ins;
    ins.name = name;
    for (std::size_t zone = 0; zone < kZoneBase.size(); ++zone) {
        XmSample sample = renderZone(spec.tone, kZoneBase[zone]);
        sample.name = std::string(name) + " C" + std::to_string(kZoneBase[zone] / 12 - 1);
        sample.volume = spec.volume;
        sample.panning = spec.panning;
        ins.samples.push_back(std::move(sample));
    }
    for (int key = 0; key < 96; ++key) {
        const int midi = key + 12;
        ins.keymap[static_cast<std::size_t>(key)] = midi < 48 ? 0 : (midi < 72 ? 1 : 2);
    }
    applyEnvelope(ins, spec.envelope);
    if (spec.vibratoDepth > 0) {
        ins.vibratoType = 0; // sine
        ins.vibratoSweep = 40; // fades in over the first ticks of a note
        ins.vibratoDepth = spec.vibratoDepth;
        ins.vibratoRate = spec.vibratoRate;
    }
    return ins;
}

// A one-shot instrument from a rendered sound; it plays at its own rate on C4.
XmInstrument oneShot(const char* name, const Signal& signal, std::uint8_t volume, std::uint8_t panning,
                     double sampleHz = kMiddleC) {
    XmInstrument ins;
    ins.name = name;
    XmSample sample;
    sample.name = name;
    sample.data = toSampleData(signal);
    sample.volume = volume;
    sample.panning = panning;
    tuneSample(sample, sampleHz);
    ins.samples.push_back(std::move(sample));
    return ins; // keymap all zeros: every note plays sample 0; no envelope: key off cuts
}

Signal bell(const BellSpec& spec) {
    const double hz = midiHz(72);
    Signal out = sound::fm(hz, spec.ratio, Sweep(spec.index, spec.index * 0.15), spec.decaySeconds);
    sound::applyPercussive(out, 0.002, spec.decaySeconds);
    return out;
}

Signal kick(const DrumKit& kit) {
    Signal body = sound::oscillator(sound::Waveform::Sine, Sweep(kit.kickHz * 3.2, kit.kickHz), kit.kickDecay);
    sound::applyPercussive(body, 0.001, kit.kickDecay);
    sound::Rng rng(0xC1C);
    Signal click = sound::lowPass(sound::noise(rng, 0.008), 4000);
    sound::applyPercussive(click, 0.0005, 0.008);
    sound::mixInto(body, click, 0.4);
    sound::saturate(body, kit.kickDrive);
    if (kit.crushBits)
        sound::crush(body, kit.crushBits);
    return body;
}

Signal snare(const DrumKit& kit) {
    Signal tone = sound::oscillator(sound::Waveform::Triangle, Sweep(kit.snareToneHz * 1.2, kit.snareToneHz), 0.12);
    sound::applyPercussive(tone, 0.001, 0.12);
    sound::Rng rng(0x5A4E);
    Signal rattle = sound::noise(rng, kit.snareDecay);
    rattle = sound::bandPass(rattle, kit.snareNoiseHz, 0.8);
    sound::mixInto(rattle, sound::highPass(sound::noise(rng, kit.snareDecay), 6000), 0.3);
    sound::applyPercussive(rattle, 0.001, kit.snareDecay);
    Signal out;
    sound::mixInto(out, tone, 0.7);
    sound::mixInto(out, rattle, 1.0);
    if (kit.crushBits)
        sound::crush(out, kit.crushBits);
    return out;
}

Signal hat(const DrumKit& kit, double decay, std::uint64_t seed) {
    sound::Rng rng(seed);
    Signal out = sound::highPass(sound::noise(rng, decay), kit.hatHz, 0.9);
    // A few inharmonic square partials give the metal of real cymbals.
    for (double ratio : {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523})
        sound::mixInto(out, sound::highPass(sound::oscillator(sound::Waveform::Square, 310 * ratio, decay), kit.hatHz), 0.08);
    sound::applyPercussive(out, 0.0008, decay);
    if (kit.crushBits)
        sound::crush(out, kit.crushBits);
    return out;
}

} // namespace

void tuneSample(XmSample& sample, double sampleHz) {
    // XM plays note C-4 (= MIDI 60 here) at 8363 Hz, shifted by relativeNote + finetune/128.
    const double shift = 12.0 * std::log2(kMiddleC * kRate / (8363.0 * sampleHz));
    const int semitones = static_cast<int>(std::lround(shift));
    int fine = static_cast<int>(std::lround((shift - semitones) * 128.0));
    fine = std::clamp(fine, -128, 127);
    sample.relativeNote = static_cast<std::int8_t>(semitones);
    sample.finetune = static_cast<std::int8_t>(fine);
}

std::vector<XmInstrument> buildInstruments(const Palette& p) {
    std::vector<XmInstrument> list;
    list.push_back(tonalInstrument("lead", p.lead));
    list.push_back(tonalInstrument("bass", p.bass));
    list.push_back(tonalInstrument("pad", p.pad));
    list.push_back(tonalInstrument("pluck", p.pluck));
    list.push_back(oneShot("bell", bell(p.bell), p.bell.volume, p.bell.panning, midiHz(72)));
    const auto drumVolume = [&](double volume) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(volume * p.drums.level), 0L, 64L));
    };
    list.push_back(oneShot("kick", kick(p.drums), drumVolume(64), 128));
    list.push_back(oneShot("snare", snare(p.drums), drumVolume(50), 120));
    list.push_back(oneShot("hat", hat(p.drums, p.drums.hatDecay, 0x4A7), drumVolume(30), 160));
    list.push_back(oneShot("crash", hat(p.drums, p.drums.crashDecay, 0xC4A5), drumVolume(36), 150));
    return list;
}

} // namespace music
