/*
 * Turns a theme's key and timbre fields into sound pieces that the recipes layer together. The
 * pitch helpers map scale degrees to MIDI notes and notes to hertz. impact and scrape mix sine,
 * noise, resonator and crackle layers weighted by theme fields, and chimeNote and arpeggio build
 * tonal phrases. finishSound then applies room, length cap, grain, clean edges and loudness. The
 * randomised pieces draw from the caller's Rng in a fixed order, so reordering layers changes
 * every seeded sound.
 */
#include "content/sound/soundkit.h"

#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/oscillator.h"
#include "content/sound/space.h"

#include <array>
#include <cmath>

namespace sound {

double midiHz(double note) {
    // This is equal temperament with note 69 at 440 Hz, so note 81 gives 880 Hz and note 57 gives
    // 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double scaleNote(const SoundTheme& theme, int degree) {
    static constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> minor{0, 2, 3, 5, 7, 8, 10};
    const auto& steps = theme.minor ? minor : major;
    // Floors the division for negative degrees as well. Degree -3 gives octave -1 and index 4,
    // which in major is root − 12 + 7. Degree 9 gives octave 1 and index 2, which is root + 16.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int index = degree - octave * 7;
    return theme.root + 12 * octave + steps[static_cast<std::size_t>(index)];
}

Signal impact(const SoundTheme& theme, Rng& rng, double weight, double pitch, double seconds) {
    const double p = pitch * theme.pitch;
    Signal out = silence(seconds);

    // The thump: a sine falling in pitch, deeper and longer for heavier things.
    Signal thump = oscillator(Waveform::Sine, Sweep(p * (170 - 90 * weight), p * (55 - 20 * weight)),
                              0.05 + 0.12 * weight);
    // At weight 0 the thump falls from 170 to 55 Hz (times p) over 0.05 s and decays in 0.05 s. At
    // weight 1 it falls from 80 to 35 Hz over 0.17 s and decays in 0.19 s.
    applyPercussive(thump, 0.001, 0.05 + 0.14 * weight);
    mixInto(out, thump, theme.body * (0.6 + 0.4 * weight));

    // The dirt: a noise burst whose brightness falls away.
    Signal dirt = noise(rng, 0.04 + 0.12 * weight, weight > 0.5 ? NoiseColour::Pink : NoiseColour::White);
    // The cutoff glides from brightness·(5500 − 3000·weight) down to brightness·300. Weights above
    // 0.5 use pink rather than white noise.
    dirt = lowPass(dirt, Sweep(theme.brightness * (5500 - 3000 * weight), theme.brightness * 300), 0.8);
    applyPercussive(dirt, 0.001, 0.03 + 0.1 * weight);
    mixInto(out, dirt, theme.grit * 0.9);

    // The material ringing.
    if (theme.ring > 0) {
        // The ring pitch drops with weight, from ×1.15 at weight 0 to ×0.8 at weight 1. It is also
        // jittered by ±3%, so repeated hits differ slightly.
        const double ringHz = theme.ringHz * p * (1.15 - 0.35 * weight) * rng.range(0.97, 1.03);
        Signal ring = resonator(ringHz, theme.partials, theme.ringDecay * (0.7 + 0.6 * weight), seconds);
        mixInto(out, ring, theme.ring * 0.5);
    }
    if (theme.crackle > 0) {
        Signal bits = crackle(rng, seconds * 0.7, theme.crackle * (1.0 + weight));
        bits = highPass(bits, 2500 * theme.brightness);
        applyPercussive(bits, 0.001, seconds * 0.7);
        mixInto(out, bits, 0.35);
    }
    if (theme.bubble > 0) {
        // The bubble starts at 280–420 Hz times p, and lower for heavy things: ×1.2 at weight 0,
        // ×0.7 at weight 1.
        const double hz = p * rng.range(280, 420) * (1.2 - 0.5 * weight);
        mixInto(out, plop(hz, 0.09 + 0.06 * weight), theme.bubble * 0.5, 0.01);
    }
    // out starts exactly frameCount(seconds) long and mixInto only grows it, so this trim always
    // returns that length. Any longer layer is cut back, with a 20 ms fade.
    trim(out, seconds, 0.02);
    return out;
}

Signal scrape(const SoundTheme& theme, Rng& rng, double centreHz, double pitch, double seconds) {
    // The band glides from 1.3× down to 0.7× the centre, which is scaled by the theme's brightness
    // and the caller's pitch.
    const double centre = centreHz * theme.brightness * pitch;
    Signal grains = noise(rng, seconds, NoiseColour::White);
    Signal band = bandPass(grains, Sweep(centre * 1.3, centre * 0.7), 1.4);
    // Uneven level: several rough grains rather than a smooth hiss.
    Signal level = noise(rng, seconds, NoiseColour::White);
    level = smoothed(level, 45);
    for (std::size_t i = 0; i < band.size(); ++i)
        band[i] *= static_cast<float>(0.35 + 3.5 * std::fabs(level[i]));
    if (theme.crackle > 0) {
        Signal bits = highPass(crackle(rng, seconds, theme.crackle * 0.8), 3000 * theme.brightness);
        mixInto(band, bits, 0.3);
    }
    return band;
}

Signal plop(double hz, double seconds) {
    // The pitch rises to 2.6 times the start frequency over the whole length.
    Signal bubble = oscillator(Waveform::Sine, Sweep(hz, hz * 2.6), seconds);
    applyPercussive(bubble, 0.004, seconds);
    return bubble;
}

Signal chimeNote(const SoundTheme& theme, double midiNote, double seconds, double decay) {
    const double hz = midiHz(midiNote);
    Signal tone = oscillator(theme.chime, hz, seconds, theme.wobble * 0.25, 5.5);
    // Bright waveforms are low-passed at six times the note, scaled by brightness and capped at 12
    // kHz. At brightness 1, a 440 Hz note is cut at 2640 Hz and a 2500 Hz note at 12000 Hz.
    if (theme.chime == Waveform::Saw || theme.chime == Waveform::Square || theme.chime == Waveform::Pulse25)
        tone = lowPass(tone, std::min(hz * 6 * theme.brightness, 12000.0), 0.9);
    // A little sine an octave up gives every chime a bell-like shine.
    mixInto(tone, oscillator(Waveform::Sine, hz * 2, seconds), 0.25);
    applyPercussive(tone, 0.003, decay);
    trim(tone, seconds, 0.01);
    return tone;
}

Signal arpeggio(const SoundTheme& theme, std::initializer_list<double> midiNotes, double step, double ring) {
    Signal out;
    double at = 0;
    for (double note : midiNotes) {
        // Each note enters `step` seconds after the previous one at gain 0.6. Four notes with step
        // 0.15 and ring 0.4 last 0.85 s.
        mixInto(out, chimeNote(theme, note, ring, ring), 0.6, at);
        at += step;
    }
    return out;
}

void finishSound(const SoundTheme& theme, Signal& signal, double roomScale, double maxSeconds) {
    const double room = theme.room * roomScale;
    // The reverb is skipped when the scaled room is 0.005 or below. The tail grows with room size,
    // and roomScale counts at most 1.5 toward it. The fade-out covers the tail but never more than
    // half the sound.
    if (room > 0.005) {
        const double tail = 0.1 + 0.5 * theme.roomSize * std::min(roomScale, 1.5);
        signal = reverb(signal, theme.roomSize, room, tail);
        fadeOut(signal, std::min(tail, durationOf(signal) * 0.5));
    }
    // Only ever shortens. The final fade is a quarter of the limit, at most 80 ms.
    if (maxSeconds > 0 && durationOf(signal) > maxSeconds)
        trim(signal, maxSeconds, std::min(0.08, maxSeconds * 0.25));
    // Crushing after the reverb makes the tail grainy as well.
    if (theme.crushBits > 0)
        crush(signal, theme.crushBits);
    // DC removal comes before the edge fades and normalise, so the fades end at true zero and the
    // loudness is measured without offset. The fades are about 22 frames in and 176 frames out.
    removeDc(signal);
    fadeIn(signal, 0.0005);
    fadeOut(signal, 0.004);
    normalise(signal);
}

} // namespace sound
