// Tech-World: G minor at a driving 136 BPM; a saw lead, sixteenth-note bass and arpeggios,
// four-on-the-floor machine drums.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

namespace {

// Replaces all four tones but only the bass and pluck envelopes. The lead keeps squareLead's
// vibratoRate of 20 because only its depth changes here, and the pad keeps chorusPad's envelope.
Palette techPalette() {
    Palette p = basicPalette();
    p.lead.tone = {Tone::Saw, 9000, 3000, 0.06};
    p.lead.envelope = {0, 6, 40, 4, 0x300};
    p.lead.volume = 64;
    p.lead.vibratoDepth = 2;
    p.bass.tone = {Tone::Square, 3000, 500, 0.08};
    p.bass.envelope = {0, 6, 28, 2, 0x600};
    p.bass.volume = 36;
    p.pad.tone = {Tone::Pulse, 2200, 2200, 0.0, true};
    p.pad.volume = 14;
    p.pluck.tone = {Tone::Square, 6000, 1500, 0.03};
    p.pluck.envelope = {0, 8, 0, 0, 0x800};
    p.pluck.volume = 22;
    p.bell = {1.0, 3.0, 0.6, 28, 170};
    p.drums.crushBits = 8;
    p.drums.hatHz = 9000;
    p.drums.kickDrive = 2.5;
    return p;
}

// Main groove of the later theme sections; its first two strings equal groove::fourOnFloor's and
// only the third differs.
constexpr Groove kMachine{"x...x...x...x...", "....x.......x...", "..x.xxx...x.xx.x"};

} // namespace

WorldSong techWorld() {
    WorldSong song;
    song.name = "Tech-World";
    song.bpm = 136;
    song.palette = techPalette();

    // The machine starts up in one bar and idles on the seventh degree until the player appears.
    song.intro = PatternBuilder(1)
                     .chords("Gm F", 8)
                     .bass("1 . 1 8 . 1 8 .", 1, 31)
                     .arpeggio(kChCounter, "1 3 5 8 5 3 8 5", 1, 67)
                     .drums(groove::fill)
                     .pattern();
    // Repeats the intro's bass and arpeggio figures with an extra trailing value each (32 and 36).
    // It is harmonised on F, the chord the intro ends on. The groove keeps fourOnFloor's first and
    // third strings and leaves the second empty.
    song.introHold = PatternBuilder(1)
                         .harmony("F", 16)
                         .bass("1 . 1 8 . 1 8 .", 1, 31, 32)
                         .arpeggio(kChCounter, "1 3 5 8 5 3 8 5", 1, 67, 36)
                         .drums(Groove{"x...x...x...x...", "", "..x...x...x...x."})
                         .pattern();

    // The two drum calls hand over at 1: crashIn is given 0 and 1, and kMachine starts at 1.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Gm Eb Bb F", 16)
                             .bass("1 . 1 8 . 1 8 .", 1, 31)
                             .arpeggio(kChCounter, "1 3 5 8 5 3 8 5", 1, 67)
                             .melody(kChLead, kLead,
                                     "G5 . . D5 . . G5 . | G5 . Bb5 . A5 . G5 . | "
                                     "F5 . . D5 . . F5 . | A5 . . . . . ^ .")
                             .drums(groove::crashIn, 0, 1)
                             .drums(kMachine, 1)
                             .pattern());
    song.theme.push_back(PatternBuilder(4)
                             .chords("Cm Gm Eb D", 16)
                             .bass("1 . 1 8 . 1 8 .", 1, 31)
                             .arpeggio(kChCounter, "1 5 8 5", 1, 67)
                             .melody(kChLead, kLead,
                                     "C6 . Bb5 . G5 . Eb5 . | D5 . . . Bb4 . D5 . | "
                                     "Eb5 . G5 . Bb5 . G5 . | F#5 . . . A5 . . ^")
                             .drums(kMachine)
                             .pattern());
    // The three drum calls chain the same way: halfTime gets 0 and 2, kMachine 2 and 3, and fill
    // starts at 3. The bass is written out as 16 tokens instead of an 8-token figure.
    song.theme.push_back(PatternBuilder(4) // a breakdown that builds back up
                             .chords("Eb F Gm D", 16)
                             .bass("1 . . . 1 . . . 8 . . . 1 . 5 .", 1, 31)
                             .arpeggio(kChCounter, "1 5 8 5", 1, 67)
                             .melody(kChLead, kLead,
                                     "Bb5 . . . G5 . . . | A5 . . . F5 . C6 . | "
                                     "Bb5 . A5 . G5 . D5 . | F#5 . . . D5 . . ^")
                             .drums(groove::halfTime, 0, 2)
                             .drums(kMachine, 2, 3)
                             .drums(groove::fill, 3)
                             .pattern());

    // The melody slides down by semitones from G5 to Bb4 before landing on G4. Like every
    // 16-token-per-group melody in these scores, it passes a trailing 1.
    song.death = PatternBuilder(2)
                     .chords("Eb D Gm .", 8)
                     .bass("1 . . .", 4, 31)
                     .melody(kChLead, kLead,
                             "G5 . F#5 . F5 . E5 . Eb5 . D5 . C#5 . C5 . | B4 . . . Bb4 . . . G4 . . . . . ^ .", 1)
                     .pattern();
    // The bass has no rests (eight tokens at 1); fill is given 0 and 1, and crashHit starts at 1.
    song.finish = PatternBuilder(2)
                      .chords("Eb F G .", 8)
                      .bass("1 1 8 1 1 8 1 8", 1, 31)
                      .melody(kChLead, kLead, "Bb5 . C6 . D6 . . . | B5 . D6 . G6 . . ^")
                      .arpeggio(kChCounter, "1 3 5 8", 1, 67)
                      .drums(groove::fill, 0, 1)
                      .drums(groove::crashHit, 1)
                      .pattern();
    // Slows to 110 from the song's 136 over 3 bars; six chord tokens at 8 give 48 steps.
    song.gameOver = PatternBuilder(3)
                        .tempo(110)
                        .chords("Cm . Eb D Gm .", 8)
                        .bass("1 . . .", 4, 31)
                        .melody(kChLead, kLead, "Eb5 . . . G5 . . . | Bb4 . . . A4 . . . | G4 . . . . . ^ .")
                        .pattern();
    song.levelDb = -1.5;
    song.introLevelDb = 1.2;
    return song;
}

} // namespace music::scores
