// Scary-Undergrounds: a B minor waltz at 84 BPM; a wavering theremin over a music box and an
// organ, with a slow tolling bell.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

namespace {

// Every pattern in this file passes kWaltz. The chord lengths of 12, six 2-row bass and arpeggio
// steps, three 4-row melody steps and 12-step grooves each add up to one 12-row bar.
constexpr int kWaltz = 12; // rows per bar: three beats

// Copies basicPalette() and overrides the lead, pad, bass, pluck (including its panning), bell,
// kick pitch and snare noise.
Palette scaryPalette() {
    Palette p = basicPalette();
    p.lead.tone = {Tone::Sine, 3000, 3000, 0.0};
    p.lead.envelope = {6, 10, 54, 14, 0x180};
    p.lead.volume = 44;
    p.lead.vibratoDepth = 10;
    p.lead.vibratoRate = 8;
    p.pad.tone = {Tone::Organ, 2200, 2200, 0.0, true};
    p.pad.volume = 16;
    p.bass.tone = {Tone::Triangle, 2000, 800, 0.1};
    p.bass.volume = 56;
    p.pluck.tone = {Tone::Triangle, 10000, 4000, 0.03};
    p.pluck.envelope = {0, 28, 0, 0, 0x300};
    p.pluck.volume = 22;
    p.pluck.panning = 80;
    // The bell is assigned as one aggregate, not field by field.
    p.bell = {3.5, 3.5, 2.2, 34, 170};
    p.drums.kickHz = 45;
    p.drums.snareNoiseHz = 2200;
    return p;
}

// Three lanes of 12 steps, one bar of kWaltz rows.
constexpr Groove kWaltzBeat{"x...........", "....o...o...", "....x...x..."};

} // namespace

// Builds and returns the song. Death, finish and game-over each set their own tempo; the rest run
// at 84 BPM.
WorldSong scaryUndergrounds() {
    WorldSong song;
    song.name = "Scary-Undergrounds";
    song.bpm = 84;
    song.palette = scaryPalette();

    // A tolling bell over the tonic and the dominant; the music box keeps turning there until
    // the player appears.
    song.intro = PatternBuilder(1, kWaltz)
                     .chords("Bm F#", 6)
                     .arpeggio(kChCounter, "1 5 8 5 3 5", 2, 71)
                     .melody(kChLead, kBell, "B3 . . F#3 . .", 2)
                     .pattern();
    // The intro before this holds Bm then F# for 6 rows each. Its bell plays B3 and then F#3, each
    // on the first of three 2-row steps. The hold keeps F# for the whole 12-row bar.
    song.introHold = PatternBuilder(1, kWaltz)
                         .harmony("F#", 12)
                         .arpeggio(kChCounter, "1 5 8 5 3 5", 2, 71, 36)
                         .bass("1 . . . . .", 2, 36, 44)
                         .drums(Groove{"x...........", "", "....o...o..."})
                         .pattern();

    // Each melody step is 4 rows, so each note lasts a full beat. C#5 in the last bar is the fifth
    // of F#.
    song.theme.push_back(PatternBuilder(4, kWaltz)
                             .chords("Bm G Em F#", 12)
                             .bass("1 . 5 . 5 .", 2)
                             .arpeggio(kChCounter, "1 5 8 5 3 5", 2, 71)
                             .melody(kChLead, kLead, "F#5 . B5 | A5 G5 . | G5 . E5 | C#5 . .", 4)
                             .drums(kWaltzBeat)
                             .pattern());
    // A#4, the third of F#, is the leading tone back to Bm. Over C#dim the melody touches C#5.
    song.theme.push_back(PatternBuilder(4, kWaltz)
                             .chords("G Em C#dim F#", 12)
                             .bass("1 . 5 . 5 .", 2)
                             .arpeggio(kChCounter, "1 5 8 5 3 5", 2, 71)
                             .melody(kChLead, kLead, "D5 . B4 | E5 . G5 | E5 . C#5 | A#4 . ^", 4)
                             .drums(kWaltzBeat)
                             .pattern());
    // The bell arpeggio of six 2-row steps sounds only its first step, so it tolls once per bar.
    song.theme.push_back(PatternBuilder(4, kWaltz)
                             .chords("Bm Em Bm F#", 12)
                             .bass("1 . 5 . 5 .", 2)
                             .melody(kChLead, kLead, "B4 . D5 | E5 . G5 | F#5 . D5 | C#5 . A#4", 4)
                             .arpeggio(kChCounter, "1 . . . . .", 2, 47, -1, kBell)
                             .drums(kWaltzBeat)
                             .pattern());

    // Two bars of 12 rows at tempo 70, the slowest in the song. B5 falls through A#5 to F#5.
    song.death = PatternBuilder(2, kWaltz)
                     .tempo(70)
                     .chords("G F#", 12)
                     .bass("1 . . . . .", 2)
                     .melody(kChLead, kLead, "B5 . A#5 | F#5 . ^", 4)
                     .pattern();
    // Three bars at tempo 96, faster than the song's 84. The ending on B major uses D#6, its major
    // third, in place of the key's D.
    song.finish = PatternBuilder(3, kWaltz)
                      .tempo(96)
                      .chords("E F# B", 12)
                      .bass("1 . 5 . 5 .", 2)
                      .melody(kChLead, kLead, "G#5 . B5 | A#5 . C#6 | D#6 . ^", 4)
                      .arpeggio(kChCounter, "1 3 5 8 5 3", 2, 71)
                      .pattern();
    // At tempo 72 the melody ends on B4. The bell on kChCounter is silent for two bars and enters
    // only on B3 in bar 3.
    song.gameOver = PatternBuilder(3, kWaltz)
                        .tempo(72)
                        .chords("Em F# Bm", 12)
                        .bass("1 . . . . .", 2)
                        .melody(kChLead, kLead, "G5 . E5 | F#5 . C#5 | B4 . ^", 4)
                        .melody(kChCounter, kBell, ". . . | . . . | B3 . .", 4)
                        .pattern();
    // introLevelDb is set 5.1 above levelDb (2.8 against -2.3).
    song.levelDb = -2.3;
    song.introLevelDb = 2.8;
    return song;
}

} // namespace music::scores
