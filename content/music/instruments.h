#pragma once
// Instruments synthesized in code for our modules: tonal instruments rendered additively as
// clean seamless loops (one sample per two octaves, so that no note aliases), an FM bell,
// and a drum kit. Every module uses the same slots, so scores can name them.

#include "content/music/xmmodule.h"

#include <vector>

namespace music {

// 1-based instrument numbers, the same in every module.
enum Instrument : std::uint8_t {
    kLead = 1, kBass = 2, kPad = 3, kPluck = 4, kBell = 5, kKick = 6, kSnare = 7, kHat = 8, kCrash = 9,
};

enum class Tone { Sine, Triangle, Saw, Square, Pulse, Organ, Flute, Brass };

// The colour of a tonal instrument: a waveform through a low pass whose corner glides from
// `brightHz` at the attack to `sustainHz` over `settleSeconds` (a pluck gets duller).
struct ToneSpec {
    Tone tone = Tone::Saw;
    double brightHz = 5000;
    double sustainHz = 2500;
    double settleSeconds = 0.1;
    bool chorus = false; // three slightly detuned copies: a wide, moving pad
};

// A volume envelope in ticks (about 20 ms each at our tempos): rise, fall to `sustain`
// (0..64, held until key off; 0 makes a pluck that dies by itself), then `fadeout` per tick.
struct EnvelopeSpec {
    int attackTicks = 0;
    int decayTicks = 8;
    int sustain = 40;
    int releaseTicks = 6;
    int fadeout = 0x300;
};

struct TonalSpec {
    ToneSpec tone;
    EnvelopeSpec envelope;
    std::uint8_t volume = 48;   // sample default volume 0..64
    std::uint8_t panning = 128;
    std::uint8_t vibratoDepth = 0; // auto-vibrato, fading in
    std::uint8_t vibratoRate = 0;
};

struct BellSpec {
    double ratio = 3.5;   // modulator to carrier: 2 sounds like an electric piano, 3.5 like a bell
    double index = 3.0;   // brightness of the strike
    double decaySeconds = 1.2;
    std::uint8_t volume = 40;
    std::uint8_t panning = 100;
};

struct DrumKit {
    double kickHz = 50;      // where the kick's pitch settles
    double kickDecay = 0.35;
    double kickDrive = 1.5;
    double snareToneHz = 185;
    double snareNoiseHz = 3500; // centre of the rattle
    double snareDecay = 0.2;
    double hatHz = 8000;
    double hatDecay = 0.05;
    double crashDecay = 1.2;
    int crushBits = 0; // lo-fi drums for the machine worlds
    double level = 1.0; // scales the whole kit against the other instruments
};

// Everything a module plays with, in the slots of `Instrument`.
struct Palette {
    TonalSpec lead, bass, pad, pluck;
    BellSpec bell;
    DrumKit drums;
};

std::vector<XmInstrument> buildInstruments(const Palette& palette);

// Sample tuning: the relative note and finetune that make XM note (midi − 11) sound at the
// pitch of MIDI note midi, for a sample whose pitch at its own rate (44.1 kHz) is `sampleHz`.
void tuneSample(XmSample& sample, double sampleHz);

} // namespace music
