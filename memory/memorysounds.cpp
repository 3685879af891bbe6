/*
 * Builds the game's three sound effects from SoundSketch tones and renders each one into wave
 * bytes when asked. Nothing is cached, so every makeSound call renders the sound again.
 */
#include "memory/memorysounds.h"

#include "platform/artkit/soundsketch.h"

namespace memory {

namespace {

using artkit::SoundSketch;
using artkit::Waveform;

// A small bell: a clear note with the bright, slightly off-key partials a bell has.
SoundSketch ding() {
    SoundSketch sketch(0.6);
    const double base = 1318.5;
    sketch.add({.start = 0.0, .length = 0.6, .fromHz = base, .toHz = base, .level = 0.7, .attack = 0.002, .decay = 0.22});
    // Partials at twice, 2.76 times and half the base frequency, each quieter than the main tone
    // and with its own length and decay.
    sketch.add({.start = 0.0, .length = 0.4, .fromHz = base * 2.0, .toHz = base * 2.0, .level = 0.25, .attack = 0.002,
                .decay = 0.1});
    sketch.add({.start = 0.0, .length = 0.25, .fromHz = base * 2.76, .toHz = base * 2.76, .level = 0.2,
                .attack = 0.001, .decay = 0.05});
    sketch.add({.start = 0.0, .length = 0.6, .fromHz = base / 2, .toHz = base / 2, .level = 0.15, .attack = 0.004,
                .decay = 0.25});
    return sketch;
}

// A nasal buzz that sinks a little: "wrong".
SoundSketch eeet() {
    SoundSketch sketch(0.34);
    sketch.add({.start = 0.0, .length = 0.34, .fromHz = 250, .toHz = 205, .waveform = Waveform::Saw, .level = 0.6,
                .attack = 0.008, .decay = 0.16});
    // A square wave a few hertz above the saw falls alongside it, so the two tones beat against
    // each other.
    sketch.add({.start = 0.0, .length = 0.34, .fromHz = 254, .toHz = 208, .waveform = Waveform::Square, .level = 0.35,
                .attack = 0.008, .decay = 0.16});
    return sketch;
}

// A cheer: a swooping "yuu" up into a bright, ringing "hey" chord.
SoundSketch yuuhey() {
    SoundSketch sketch(1.2);
    // The glide doubles its pitch over 0.32 s, with a quieter tone gliding an octave above it.
    sketch.add({.start = 0.0, .length = 0.32, .fromHz = 330, .toHz = 660, .waveform = Waveform::Triangle, .level = 0.7,
                .attack = 0.03, .vibratoHz = 7.0, .vibratoDepth = 0.02});
    sketch.add({.start = 0.0, .length = 0.32, .fromHz = 660, .toHz = 1320, .level = 0.2, .attack = 0.03});
    // Each chord tone starts at 0.3 s, overlapping the end of the glide, as a square tone plus a
    // default-waveform tone; all of them end at 1.0 s, within the 1.2 s sketch.
    for (double hz : {880.0, 1108.7, 1318.5, 1760.0}) {
        sketch.add({.start = 0.3, .length = 0.7, .fromHz = hz, .toHz = hz, .waveform = Waveform::Square, .level = 0.14,
                    .attack = 0.006, .decay = 0.3, .vibratoHz = 5.5, .vibratoDepth = 0.005});
        sketch.add({.start = 0.3, .length = 0.7, .fromHz = hz, .toHz = hz, .level = 0.16, .attack = 0.006, .decay = 0.35});
    }
    sketch.addNoise(0.3, 0.08, 0.2, 0.03, 7000, 5);
    sketch.addEcho(0.11, 0.3);
    return sketch;
}

} // namespace

std::vector<std::uint8_t> makeSound(Sound sound) {
    switch (sound) {
    case Sound::Ding:
        return ding().toWave();
    case Sound::Eeet:
        return eeet().toWave();
    case Sound::Yuuhey:
        return yuuhey().toWave();
    }
    // This is reached only with a value outside the enum, and gives no wave.
    return {};
}

} // namespace memory
