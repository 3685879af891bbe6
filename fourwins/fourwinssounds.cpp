/*
 * Builds the game's three sounds from artkit sketches. Each helper fixes the total length in
 * seconds, then adds tone voices and noise bursts. A tone voice has a start, length, pitch glide,
 * level, envelope and optional waveform and vibrato. makeSound renders the chosen sketch to RIFF
 * WAVE bytes and synthesizes it afresh on every call.
 */
#include "fourwins/fourwinssounds.h"

#include "platform/artkit/soundsketch.h"

namespace fourwins {

namespace {

using artkit::SoundSketch;
using artkit::Voice;
using artkit::Waveform;

// A gem clinking into place: a bright chime over a tiny glassy tick.
SoundSketch dia() {
    // The length matches the longest voice, which starts at 0 and lasts 0.34 s.
    SoundSketch sketch(0.34);
    sketch.addNoise(0.0, 0.02, 0.25, 0.004, 9000, 3);
    sketch.add({.start = 0.0, .length = 0.34, .fromHz = 1568, .toHz = 1568, .level = 0.6, .attack = 0.002, .decay = 0.09});
    sketch.add({.start = 0.0, .length = 0.3, .fromHz = 2349, .toHz = 2349, .level = 0.35, .attack = 0.002, .decay = 0.06});
    // The third tone enters 35 ms late, so the chime is heard in two steps.
    sketch.add({.start = 0.035, .length = 0.3, .fromHz = 3136, .toHz = 3136, .level = 0.3, .attack = 0.002, .decay = 0.07});
    return sketch;
}

// A stone knocking onto the board: a low thump with a short woody clack.
SoundSketch stone() {
    SoundSketch sketch(0.26);
    // The pitch glides down from 150 to 55 Hz over the whole 0.26 s.
    sketch.add({.start = 0.0, .length = 0.26, .fromHz = 150, .toHz = 55, .level = 1.0, .attack = 0.002, .decay = 0.07});
    sketch.add({.start = 0.0, .length = 0.08, .fromHz = 330, .toHz = 260, .waveform = Waveform::Triangle,
                .level = 0.45, .attack = 0.001, .decay = 0.02});
    sketch.addNoise(0.0, 0.12, 0.7, 0.025, 900, 7);
    return sketch;
}

// A short rising fanfare ending on a held, shimmering chord.
SoundSketch won() {
    SoundSketch sketch(1.05);
    const double notes[] = {523.25, 659.25, 783.99};
    for (int i = 0; i < 3; ++i) {
        // Notes start 0.1 s apart and last 0.16 s, so each overlaps the next by 0.06 s.
        const double at = 0.1 * i;
        sketch.add({.start = at, .length = 0.16, .fromHz = notes[i], .toHz = notes[i], .waveform = Waveform::Square,
                    .level = 0.35, .attack = 0.004, .decay = 0.12});
        // A triangle voice an octave below each note, at half its frequency.
        sketch.add({.start = at, .length = 0.16, .fromHz = notes[i] / 2, .toHz = notes[i] / 2,
                    .waveform = Waveform::Triangle, .level = 0.4, .attack = 0.004, .decay = 0.12});
    }
    // The held chord starts at 0.3 s, right after the third note, and lasts 0.75 s, ending at 1.05
    // s, the sketch length.
    for (double hz : {523.25, 659.25, 783.99, 1046.5}) {
        sketch.add({.start = 0.3, .length = 0.75, .fromHz = hz, .toHz = hz, .waveform = Waveform::Square, .level = 0.18,
                    .attack = 0.01, .decay = 0.35, .vibratoHz = 6.0, .vibratoDepth = 0.006});
    }
    sketch.add({.start = 0.3, .length = 0.75, .fromHz = 261.63, .toHz = 261.63, .waveform = Waveform::Triangle,
                .level = 0.45, .attack = 0.01, .decay = 0.4});
    sketch.addNoise(0.3, 0.15, 0.15, 0.05, 6000, 9);
    return sketch;
}

} // namespace

std::vector<std::uint8_t> makeSound(Sound sound) {
    switch (sound) {
    case Sound::Dia:
        return dia().toWave();
    case Sound::Stone:
        return stone().toWave();
    case Sound::Won:
        return won().toWave();
    }
    // Only a value outside the enumerators gets here, and it yields no bytes.
    return {};
}

} // namespace fourwins
