// The three explosion types: an ordinary blast, a blast with a glittering tail (things turn
// into gems), and a deep heavy blast.

#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/oscillator.h"
#include "content/sound/recipes.h"
#include "content/sound/soundkit.h"

namespace sound::recipe {

namespace {

// The core of every blast: a falling boom, a roar of noise that darkens, flying debris.
Signal blast(const SoundTheme& theme, Rng& rng, double depth, double seconds) {
    const double pitch = theme.pitch;
    Signal boom = oscillator(Waveform::Sine, Sweep(100 * pitch / depth, 28 * pitch / depth), seconds * 0.6);
    applyPercussive(boom, 0.002, seconds * 0.6);

    Signal roar = noise(rng, seconds, depth > 1.1 ? NoiseColour::Brown : NoiseColour::Pink);
    roar = lowPass(roar, Sweep(7000 * theme.brightness / depth, 120), 0.9);
    applyPercussive(roar, 0.004, seconds);

    Signal debris = lowPass(crackle(rng, seconds * 0.8, 60 + theme.crackle, 0.004), 4000 * theme.brightness);
    applyPercussive(debris, 0.05, seconds * 0.8);

    Signal out;
    mixInto(out, boom, 0.9);
    mixInto(out, roar, 1.4);
    mixInto(out, debris, 0.5, 0.03);
    if (theme.ring > 0.3)
        mixInto(out, resonator(theme.ringHz * 0.5 * pitch, theme.partials, 0.5, seconds * 0.6), theme.ring * 0.3);
    if (theme.bubble > 0)
        for (int i = 0; i < 5; ++i)
            mixInto(out, plop(rng.range(200, 500), 0.1), 0.3 * theme.bubble, rng.range(0.1, seconds * 0.7));
    saturate(out, 1.5 + depth);
    return out;
}

} // namespace

Signal explosion(const SoundTheme& theme, Rng& rng, int type) {
    Signal out;
    if (type == 2) {
        out = blast(theme, rng, 0.9, 0.6);
        // The glittering tail: pings scattered high in the world's key.
        for (int i = 0; i < 9; ++i) {
            const double at = 0.05 + 0.07 * i + rng.range(0.0, 0.03);
            const double note = scaleNote(theme, 9 + static_cast<int>(rng.range(0, 7)));
            mixInto(out, chimeNote(theme, note, 0.25, 0.25), 0.18 * (1.0 - i / 12.0), at);
        }
    } else if (type == 3) {
        out = blast(theme, rng, 1.6, 1.2);
    } else {
        out = blast(theme, rng, 1.0, 0.8);
    }
    finishSound(theme, out, 1.0);
    return out;
}

} // namespace sound::recipe
