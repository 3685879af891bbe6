// AllYourSpaceBase: F# minor at 120 BPM; a cosmic synth lead, octave bass, shimmering
// arpeggios and bells.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

namespace {

// Starts from `basicPalette` and overrides single fields. The braces fill fields in declaration
// order, for example tone, bright, sustain, settle and chorus.
Palette spacePalette() {
    Palette p = basicPalette();
    p.lead.tone = {Tone::Saw, 6000, 2600, 0.1};
    p.lead.envelope = {1, 10, 42, 10, 0x200};
    p.lead.vibratoDepth = 4;
    p.lead.vibratoRate = 18;
    p.lead.volume = 56;
    // Bright and sustain are equal, so the colour never glides. A settle of 0 means the sample is
    // only the chorus loop.
    p.pad.tone = {Tone::Saw, 3000, 3000, 0.0, true};
    p.pad.volume = 16;
    p.bass.tone = {Tone::Saw, 3000, 700, 0.1};
    p.bass.envelope = {0, 8, 30, 3, 0x500};
    p.bass.volume = 44;
    p.pluck.tone = {Tone::Square, 7000, 2000, 0.04};
    // Sustain 0 makes the pluck die away without a key-off.
    p.pluck.envelope = {0, 12, 0, 0, 0x600};
    p.pluck.volume = 20;
    p.pluck.panning = 170;
    // Sets ratio 1.41, index 3, decay 1.6 s, volume 30 and panning 90.
    p.bell = {1.41, 3.0, 1.6, 30, 90};
    p.drums.hatHz = 8500;
    return p;
}

} // namespace

WorldSong allYourSpaceBase() {
    WorldSong song;
    song.name = "AllYourSpaceBase";
    song.bpm = 120;
    song.palette = spacePalette();

    // A signal from far away falls onto the seventh degree and keeps pulsing there.
    song.intro = PatternBuilder(1)
                     .chords("F#m E", 8)
                     .arpeggio(kChCounter, "1 5 8 5", 1, 66)
                     .melody(kChLead, kBell, "F#5 . . . C#6 . B5 .")
                     .drums(groove::fill)
                     .pattern();
    // Uses harmony only, so no pads play. The bass figure fills 16 rows in one pass: with E and
    // lowest root 36 the root is 40 and '8' is 52. The empty snare string writes no snare hits.
    song.introHold = PatternBuilder(1)
                         .harmony("E", 16)
                         .arpeggio(kChCounter, "1 5 8 5", 1, 66, 34)
                         .bass("1 . 8 . 1 . 8 .", 2, 36, 36)
                         .drums(Groove{"x.......x.......", "", "x.x.x.x.x.x.x.x."})
                         .pattern();

    // One chord per 16-row bar. With lowest root 30, F#m's root is 30 and its '8' is 42. The 32
    // melody tokens at 2 rows each fill exactly 64 rows. The crash groove covers bar 0 only and
    // the rock groove bars 1..3.
    song.theme.push_back(PatternBuilder(4)
                             .chords("F#m D A E", 16)
                             .bass("1 8 1 8 1 8 1 8", 2, 30)
                             .arpeggio(kChCounter, "1 5 8 5", 1, 66)
                             .melody(kChLead, kLead,
                                     "C#6 . . . A5 . F#5 . | F#5 . . . A5 . D6 . | "
                                     "C#6 . . . E5 . A5 . | B5 . . . G#5 . E5 .")
                             .drums(groove::crashIn, 0, 1)
                             .drums(groove::rock, 1)
                             .pattern());
    // The echo comes after the melody it copies and lands on the counter channel, which this
    // pattern leaves free: three rows later, an octave up, at volume 16.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Bm D F#m C#", 16)
                             .bass("1 8 1 8 1 8 1 8", 2, 30)
                             .melody(kChLead, kLead,
                                     "D6 . C#6 . B5 . F#5 . | A5 . . . F#5 . D5 . | "
                                     "C#5 . E5 . A5 . C#6 . | F5 . . . G#5 . C#6 .")
                             .echo(kChLead, kChCounter, 3, 16, 12)
                             .drums(groove::rock, 0, 3)
                             .drums(groove::fill, 3)
                             .pattern());

    // "1 . . ." at 4 rows per token strikes the root once every 16 rows, so once per bar. The 16
    // melody tokens fill the 32 rows, and the release falls on row 30.
    song.death = PatternBuilder(2)
                     .tempo(100)
                     .chords("D C#", 16)
                     .bass("1 . . .", 4, 30)
                     .melody(kChLead, kLead, "F#5 . E5 . D5 . C#5 . | F5 . . . C#5 . . ^")
                     .pattern();
    // The closing "." keeps F# for the last 8 rows without restriking the pads. The arpeggio plays
    // on the bell instrument.
    song.finish = PatternBuilder(2)
                      .chords("D E F# .", 8)
                      .bass("1 8 1 8 1 8 1 8", 2, 30)
                      .melody(kChLead, kLead, "A5 . B5 . C#6 . . . | A#5 . C#6 . F#6 . . ^")
                      .arpeggio(kChCounter, "1 3 5 8", 1, 66, -1, kBell)
                      .drums(groove::fill, 0, 1)
                      .drums(groove::crashHit, 1)
                      .pattern();
    // Six chords of 8 rows and 24 melody tokens of 2 rows each fill the 48 rows.
    song.gameOver = PatternBuilder(3)
                        .tempo(96)
                        .chords("Bm D C# . F#m .", 8)
                        .bass("1 . . .", 4, 30)
                        .melody(kChLead, kLead, "D5 . . . F#5 . D5 . | G#4 . . . F4 . . . | F#4 . . . . . ^ .")
                        .pattern();
    song.levelDb = -0.6;
    song.introLevelDb = 1.6;
    return song;
}

} // namespace music::scores
