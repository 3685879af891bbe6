// Sounds of moving through the cave: digging, footsteps, pushing, and boulders and gems that
// roll and land. All short (under 0.4 s): they repeat constantly during play.

#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/oscillator.h"
#include "content/sound/recipes.h"
#include "content/sound/soundkit.h"

namespace sound::recipe {

namespace {
constexpr double kShort = 0.38; // longest a movement sound may ring, room included
}

Signal dig(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = 1.0 + 0.07 * v;
    Signal out = scrape(theme, rng, 1500, pitch, 0.17);
    applyPercussive(out, 0.006, 0.17);
    // The loosened earth crumbling down.
    mixInto(out, impact(theme, rng, 0.12, pitch * 1.15, 0.12), 0.55, 0.03 + 0.01 * v);
    finishSound(theme, out, 0.3, kShort);
    return out;
}

Signal walk(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = 1.0 + 0.08 * v;
    Signal out = impact(theme, rng, 0.05, pitch * 1.3, 0.1);
    Signal shuffle = scrape(theme, rng, 2600, pitch, 0.05);
    applyPercussive(shuffle, 0.002, 0.05);
    mixInto(out, shuffle, 0.4);
    finishSound(theme, out, 0.25, 0.25);
    return out;
}

Signal push(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = 1.0 + 0.06 * v;
    Signal out = scrape(theme, rng, 650, pitch, 0.28);
    applyAdsr(out, {0.03, 0.08, 0.7, 0.1});
    // A low grind underneath: heavy stone dragged along the floor.
    Signal grind = lowPass(oscillator(Waveform::Saw, Sweep(52 * pitch * theme.pitch, 46 * pitch * theme.pitch), 0.28),
                           380 * theme.brightness);
    applyTremolo(grind, 16 + 3 * v, 0.6);
    applyAdsr(grind, {0.04, 0.05, 0.8, 0.1});
    mixInto(out, grind, 0.5 * theme.body + 0.2);
    finishSound(theme, out, 0.3, kShort);
    return out;
}

Signal boulderRoll(const SoundTheme& theme, Rng& rng, double v) {
    const double pitch = 1.0 + 0.06 * v;
    Signal rumble = lowPass(noise(rng, 0.32, NoiseColour::Brown), 420 * theme.brightness * pitch);
    applyTremolo(rumble, 13 + 2 * v, 0.75); // the bumps of a turning rock
    applyAdsr(rumble, {0.02, 0.05, 0.8, 0.12});
    Signal out;
    mixInto(out, rumble, 1.2);
    for (double at : {0.0, 0.085, 0.17, 0.25})
        mixInto(out, impact(theme, rng, 0.4, pitch, 0.09), 0.35, at + 0.004 * v);
    finishSound(theme, out, 0.3, kShort);
    return out;
}

Signal boulderLand(const SoundTheme& theme, Rng& rng, double v) {
    Signal out = impact(theme, rng, 0.85 + 0.1 * v, 1.0 + 0.06 * v, 0.34);
    finishSound(theme, out, 0.45, kShort);
    return out;
}

Signal gemRoll(const SoundTheme& theme, Rng& rng, double v) {
    static constexpr double glass[] = {1.0, 2.32, 4.25};
    const double pitch = (1.0 + 0.05 * v) * theme.pitch;
    Signal out = scrape(theme, rng, 2200, 1.0 + 0.05 * v, 0.28);
    applyPercussive(out, 0.01, 0.28);
    applyGain(out, 0.35);
    double level = 0.9;
    for (double at : {0.0, 0.07, 0.13, 0.2}) {
        mixInto(out, resonator(rng.range(1900, 2300) * pitch, glass, 0.09, 0.09), level, at);
        level *= 0.75;
    }
    finishSound(theme, out, 0.35, kShort);
    return out;
}

Signal gemLand(const SoundTheme& theme, Rng& rng, double v) {
    Signal out = impact(theme, rng, 0.25, 1.2 + 0.08 * v, 0.22);
    applyGain(out, 0.7);
    // The clink of a cut stone: a bright chime high in the world's key.
    mixInto(out, chimeNote(theme, scaleNote(theme, 14 + static_cast<int>(v * 1.5)), 0.26, 0.22), 0.55, 0.002);
    finishSound(theme, out, 0.4, kShort);
    return out;
}

} // namespace sound::recipe
