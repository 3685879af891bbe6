#pragma once
// Building blocks of the sound recipes, coloured by a world's theme: a struck impact, a
// scrape, a bubble, a tuned chime note, and the final touch (room, grain, level).

#include "content/sound/random.h"
#include "content/sound/signal.h"
#include "content/sound/soundtheme.h"

namespace sound {

double midiHz(double note);
// Note of the theme's key: degree 0 is the root, 7 an octave up; major or minor per theme.
double scaleNote(const SoundTheme& theme, int degree);

// Something hitting the ground: `weight` 0 (a pebble) .. 1 (a boulder) sets depth and
// length; the theme decides how much thump, dirt, ringing, crackle and splash it has.
Signal impact(const SoundTheme& theme, Rng& rng, double weight, double pitch, double seconds);
// Friction: noise in a moving band with a grainy, uneven level (digging, pushing, sliding).
Signal scrape(const SoundTheme& theme, Rng& rng, double centreHz, double pitch, double seconds);
// A bubble: a sine whose pitch rises quickly as it closes.
Signal plop(double hz, double seconds);
// A tonal note in the theme's chime colour, percussive, with the theme's wobble.
Signal chimeNote(const SoundTheme& theme, double midiNote, double seconds, double decay);
// Notes played one after another, `step` seconds apart, each ringing `ring` seconds.
Signal arpeggio(const SoundTheme& theme, std::initializer_list<double> midiNotes, double step, double ring);

// The final touch shared by every sound: the theme's room (scaled by `roomScale`), its chip
// grain, a click-free end, and the common loudness. A `maxSeconds` above 0 cuts the room's
// tail there, so that short effects stay short.
void finishSound(const SoundTheme& theme, Signal& signal, double roomScale = 1.0, double maxSeconds = 0);

} // namespace sound
