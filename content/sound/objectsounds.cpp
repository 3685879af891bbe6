// Sounds of the cave's objects: collecting, the amoeba, growing walls, slime, transformers
// and respawners.

#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/oscillator.h"
#include "content/sound/recipes.h"
#include "content/sound/soundkit.h"

#include <cmath>

namespace sound::recipe {

namespace {

// A sprinkle of tiny high clicks: the glitter of gems.
Signal sparkle(const SoundTheme& theme, Rng& rng, double seconds, double perSecond) {
    Signal bits = highPass(crackle(rng, seconds, perSecond, 0.003), 5000 * std::min(theme.brightness, 1.3));
    applyPercussive(bits, 0.02, seconds);
    return bits;
}

int degreeShift(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

Signal collect(const SoundTheme& theme, Rng& rng, double v) {
    const int d = 7 + degreeShift(v);
    Signal out = arpeggio(theme, {scaleNote(theme, d), scaleNote(theme, d + 2), scaleNote(theme, d + 4)}, 0.045, 0.2);
    mixInto(out, sparkle(theme, rng, 0.2, 120), 0.25, 0.03);
    finishSound(theme, out, 0.4, 0.36);
    return out;
}

Signal bonus(const SoundTheme& theme, Rng& rng, double) {
    Signal out = arpeggio(theme,
                          {scaleNote(theme, 4), scaleNote(theme, 7), scaleNote(theme, 9), scaleNote(theme, 11),
                           scaleNote(theme, 14)},
                          0.05, 0.2);
    mixInto(out, sparkle(theme, rng, 0.3, 150), 0.25, 0.05);
    finishSound(theme, out, 0.5, 0.45);
    return out;
}

Signal amoebaExist(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = (1.0 + 0.08 * v) * theme.pitch;
    // A throbbing, gurgling mass: a low FM growl with a slow pulse.
    Signal out = fm(Sweep(95 * pitch, 82 * pitch), 0.51, Sweep(3.0, 1.5, false), 0.34);
    out = lowPass(out, 900 * theme.brightness);
    applyTremolo(out, 7 + v, 0.7);
    applyAdsr(out, {0.05, 0.1, 0.8, 0.12});
    for (int i = 0; i < 3; ++i)
        mixInto(out, plop(rng.range(220, 420) * pitch, 0.07), 0.35 + 0.3 * theme.bubble, rng.range(0.02, 0.24));
    finishSound(theme, out, 0.3, 0.4);
    return out;
}

Signal amoebaGrow(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = (1.0 + 0.07 * v) * theme.pitch;
    // A squelch that opens up: a resonant filter sweeping up over a buzzing tone.
    Signal source = oscillator(Waveform::Saw, Sweep(70 * pitch, 95 * pitch), 0.28, 0.3, 9);
    Signal out = lowPass(source, Sweep(180 * theme.brightness, 1700 * theme.brightness), 6.0);
    applyAdsr(out, {0.03, 0.1, 0.6, 0.1});
    mixInto(out, plop(rng.range(300, 400) * pitch, 0.08), 0.3, 0.18);
    finishSound(theme, out, 0.3, 0.38);
    return out;
}

Signal amoebaClosed(const SoundTheme& theme, Rng& rng, double) {
    // The mass hardens into gems: a quick shimmering climb.
    Signal out = arpeggio(theme,
                          {scaleNote(theme, 7), scaleNote(theme, 9), scaleNote(theme, 11), scaleNote(theme, 14),
                           scaleNote(theme, 16)},
                          0.04, 0.3);
    mixInto(out, sparkle(theme, rng, 0.45, 180), 0.3);
    finishSound(theme, out, 0.6, 0.6);
    return out;
}

Signal amoebaOpened(const SoundTheme& theme, Rng& rng, double) {
    // The mass grew too big and sets into stone: a sinking groan and a heavy settle.
    Signal groan = oscillator(Waveform::Saw, Sweep(150 * theme.pitch, 60 * theme.pitch), 0.5, 0.4, 5);
    groan = lowPass(groan, Sweep(1200 * theme.brightness, 250 * theme.brightness), 2.0);
    applyAdsr(groan, {0.03, 0.2, 0.6, 0.15});
    Signal out;
    mixInto(out, groan, 0.6);
    mixInto(out, impact(theme, rng, 0.9, 0.9, 0.35), 0.8, 0.15);
    finishSound(theme, out, 0.6, 0.7);
    return out;
}

Signal wallGrow(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = (1.0 + 0.06 * v);
    // Stone pressed out of the wall: a rising grind that settles with a knock.
    Signal grind = scrape(theme, rng, 800, pitch, 0.22);
    grind = highPass(grind, 200);
    applyAdsr(grind, {0.05, 0.05, 0.8, 0.04});
    Signal rise = lowPass(oscillator(Waveform::Square, Sweep(110 * pitch * theme.pitch, 180 * pitch * theme.pitch), 0.22),
                          700 * theme.brightness);
    applyAdsr(rise, {0.05, 0.05, 0.7, 0.04});
    Signal out;
    mixInto(out, grind, 0.8);
    mixInto(out, rise, 0.35);
    mixInto(out, impact(theme, rng, 0.45, pitch, 0.12), 0.6, 0.2);
    finishSound(theme, out, 0.3, 0.38);
    return out;
}

Signal slime(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = (1.0 + 0.08 * v) * theme.pitch;
    // Something sinking through goo: a falling wet gloop and a drop on the other side.
    Signal gloop = oscillator(Waveform::Sine, Sweep(520 * pitch, 140 * pitch), 0.14);
    applyPercussive(gloop, 0.01, 0.14);
    Signal wet = lowPass(noise(rng, 0.2, NoiseColour::Pink), Sweep(1500 * theme.brightness, 300), 3.0);
    applyPercussive(wet, 0.01, 0.2);
    Signal out;
    mixInto(out, gloop, 0.8);
    mixInto(out, wet, 0.6);
    mixInto(out, plop(260 * pitch, 0.09), 0.7, 0.16);
    finishSound(theme, out, 0.3, 0.38);
    return out;
}

Signal transformerOn(const SoundTheme& theme, Rng&, double) {
    // An electric hum with a quick flutter; short, as it sounds in every step while running.
    const double pitch = theme.pitch;
    Signal out = oscillator(Waveform::Saw, 110 * pitch, 0.2);
    mixInto(out, oscillator(Waveform::Square, 220.5 * pitch, 0.2), 0.4);
    out = lowPass(out, 1800 * theme.brightness, 1.5);
    applyTremolo(out, 30, 0.5);
    applyAdsr(out, {0.015, 0.05, 0.8, 0.06});
    finishSound(theme, out, 0.2, 0.3);
    return out;
}

Signal transformerThrough(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = (1.0 + 0.06 * v) * theme.pitch;
    // A zap as the object is remade: an FM chirp sliding down, and glitter.
    Signal out = fm(Sweep(1400 * pitch, 220 * pitch), 1.41, Sweep(6.0, 0.5), 0.24);
    applyPercussive(out, 0.003, 0.24);
    mixInto(out, sparkle(theme, rng, 0.2, 160), 0.3, 0.04);
    finishSound(theme, out, 0.3, 0.36);
    return out;
}

Signal spawn(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = (1.0 + 0.06 * v) * theme.pitch;
    // A rushing whoosh that ends in a pop: something appears.
    Signal whoosh = bandPass(noise(rng, 0.24, NoiseColour::White), Sweep(300 * pitch, 3200 * pitch), 3.0);
    applyAdsr(whoosh, {0.15, 0.04, 0.8, 0.04});
    Signal out;
    mixInto(out, whoosh, 0.9);
    mixInto(out, plop(330 * pitch, 0.1), 0.8, 0.22);
    finishSound(theme, out, 0.35, 0.4);
    return out;
}

} // namespace sound::recipe
