// Sounds that tell the player something: the time countdown, time up, the exit opening, an
// extra life, the player appearing and leaving, and the level gates.

#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/oscillator.h"
#include "content/sound/recipes.h"
#include "content/sound/soundkit.h"

#include <algorithm>

namespace sound::recipe {

Signal countdown(const SoundTheme& theme, Rng& rng, int remaining) {
    remaining = std::clamp(remaining, 1, 9);
    // Urgency rises as time runs out: higher, brighter, and from 3 on a double beep.
    const double urgency = (9 - remaining) / 8.0;
    const double note = scaleNote(theme, 9 - remaining) - 5;
    Signal out = impact(theme, rng, 0.0, 1.6, 0.05); // the tick of a clock
    applyGain(out, 0.5);
    const int beeps = remaining <= 3 ? 2 : 1;
    for (int i = 0; i < beeps; ++i) {
        Signal beep = oscillator(Waveform::Square, midiHz(note), 0.09);
        beep = lowPass(beep, 1500 + 4000 * urgency, 1.0);
        mixInto(beep, chimeNote(theme, note + 12, 0.09, 0.09), 0.5);
        applyAdsr(beep, {0.003, 0.02, 0.7, 0.03});
        mixInto(out, beep, 0.45 + 0.3 * urgency, 0.01 + 0.11 * i);
    }
    finishSound(theme, out, 0.2, 0.32);
    return out;
}

Signal timeUp(const SoundTheme& theme, Rng&) {
    // A falling phrase over a sinking buzz.
    Signal out = arpeggio(theme, {scaleNote(theme, 4), scaleNote(theme, 2), scaleNote(theme, 0), scaleNote(theme, -3)},
                          0.15, 0.4);
    Signal buzz = oscillator(Waveform::Saw, Sweep(midiHz(scaleNote(theme, -7)), midiHz(scaleNote(theme, -14))), 0.85,
                             0.2, 6);
    buzz = lowPass(buzz, 1400 * theme.brightness, 1.2);
    applyAdsr(buzz, {0.02, 0.1, 0.6, 0.3});
    mixInto(out, buzz, 0.35);
    finishSound(theme, out, 0.6);
    return out;
}

Signal enoughGems(const SoundTheme& theme, Rng& rng) {
    // The exit opens: a climbing call that rests on a bright chord.
    Signal out = arpeggio(theme, {scaleNote(theme, 0), scaleNote(theme, 2), scaleNote(theme, 4), scaleNote(theme, 7)},
                          0.07, 0.25);
    for (int degree : {7, 9, 11})
        mixInto(out, chimeNote(theme, scaleNote(theme, degree), 0.4, 0.4), 0.3, 0.28);
    Signal shine = highPass(crackle(rng, 0.4, 100, 0.003), 5000);
    applyPercussive(shine, 0.05, 0.4);
    mixInto(out, shine, 0.2, 0.2);
    finishSound(theme, out, 0.6);
    return out;
}

Signal extraLife(const SoundTheme& theme, Rng& rng) {
    Signal out = arpeggio(theme,
                          {scaleNote(theme, 0), scaleNote(theme, 2), scaleNote(theme, 4), scaleNote(theme, 7),
                           scaleNote(theme, 9), scaleNote(theme, 11), scaleNote(theme, 14)},
                          0.055, 0.25);
    mixInto(out, chimeNote(theme, scaleNote(theme, 14), 0.35, 0.35), 0.4, 0.39);
    Signal shine = highPass(crackle(rng, 0.5, 120, 0.003), 5000);
    applyPercussive(shine, 0.1, 0.5);
    mixInto(out, shine, 0.2, 0.1);
    finishSound(theme, out, 0.6);
    return out;
}

Signal start(const SoundTheme& theme, Rng& rng) {
    // The player materialises: a rising shimmer that lands on a chord.
    Signal rise = fm(Sweep(midiHz(scaleNote(theme, -7)), midiHz(scaleNote(theme, 7))), 2.0, Sweep(2.5, 0.5), 0.35);
    applyAdsr(rise, {0.1, 0.1, 0.7, 0.08});
    Signal air = bandPass(noise(rng, 0.35, NoiseColour::White), Sweep(400, 4000), 2.0);
    applyAdsr(air, {0.15, 0.1, 0.6, 0.1});
    Signal out;
    mixInto(out, rise, 0.5);
    mixInto(out, air, 0.35);
    for (int degree : {7, 9, 11})
        mixInto(out, chimeNote(theme, scaleNote(theme, degree), 0.35, 0.35), 0.3, 0.32);
    finishSound(theme, out, 0.5);
    return out;
}

Signal finish(const SoundTheme& theme, Rng& rng) {
    // The player steps through the exit: a whoosh upward and a resolving chord.
    Signal air = bandPass(noise(rng, 0.4, NoiseColour::Pink), Sweep(300, 5000), 2.5);
    applyAdsr(air, {0.2, 0.1, 0.5, 0.1});
    Signal out;
    mixInto(out, air, 0.6);
    mixInto(out, arpeggio(theme, {scaleNote(theme, 4), scaleNote(theme, 7), scaleNote(theme, 11)}, 0.06, 0.3), 0.8,
            0.15);
    for (int degree : {7, 11, 14})
        mixInto(out, chimeNote(theme, scaleNote(theme, degree), 0.45, 0.45), 0.35, 0.35);
    finishSound(theme, out, 0.6);
    return out;
}

Signal gateClose(const SoundTheme& theme, Rng& rng) {
    // A heavy door slamming shut: a deep boom, the world's material ringing, dust.
    Signal out = impact(theme, rng, 1.0, 0.75, 0.7);
    Signal boom = oscillator(Waveform::Sine, Sweep(70 * theme.pitch, 32 * theme.pitch), 0.6);
    applyPercussive(boom, 0.002, 0.6);
    mixInto(out, boom, 0.9);
    mixInto(out, resonator(theme.ringHz * 0.6 * theme.pitch, theme.partials, 0.6, 0.7), 0.2 + 0.3 * theme.ring);
    saturate(out, 2.0);
    finishSound(theme, out, 1.2);
    return out;
}

Signal gateMove(const SoundTheme& theme, Rng& rng) {
    // The gate sliding for about a second: a grinding rumble with the rattle of its rollers.
    constexpr double length = 1.0;
    Signal rumble = lowPass(noise(rng, length, NoiseColour::Brown), 300 * theme.brightness);
    Signal grind = scrape(theme, rng, 500, 1.0, length);
    Signal rattle = lowPass(crackle(rng, length, 40, 0.006), 2500 * theme.brightness);
    Signal motor = lowPass(oscillator(Waveform::Saw, Sweep(45 * theme.pitch, 38 * theme.pitch), length), 300);
    applyTremolo(motor, 18, 0.5);
    Signal out;
    mixInto(out, rumble, 1.4);
    mixInto(out, grind, 0.25);
    mixInto(out, rattle, 0.4);
    mixInto(out, motor, 0.35);
    // Fast at first, then slowing down, as the gate moves.
    applyLevels(out, {{0.0, 0.0}, {0.06, 1.0}, {0.5, 0.8}, {length, 0.0}});
    finishSound(theme, out, 0.4, length + 0.15);
    return out;
}

} // namespace sound::recipe
