// Micro-Cosmos: a bubbly D dorian groove at 112 BPM; a wobbling pulse lead, bouncing plucks.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

namespace {

// Copies basicPalette() and overrides the lead, pluck, pad, bass (tone, envelope and volume),
// bell, kick pitch and snare tone.
Palette microPalette() {
    Palette p = basicPalette();
    p.lead.tone = {Tone::Pulse, 6000, 2500, 0.05};
    p.lead.envelope = {0, 6, 40, 4, 0x300};
    p.lead.volume = 64;
    p.lead.vibratoDepth = 6;
    p.lead.vibratoRate = 30;
    p.pluck.tone = {Tone::Square, 5000, 1200, 0.04};
    p.pluck.envelope = {0, 10, 0, 0, 0x600};
    p.pluck.volume = 24;
    p.pad.tone = {Tone::Organ, 3000, 3000, 0.0, true};
    p.pad.volume = 16;
    p.bass.tone = {Tone::Triangle, 4000, 1200, 0.08};
    p.bass.envelope = {0, 10, 24, 3, 0x600};
    p.bass.volume = 48;
    // The bell is assigned as one aggregate, replacing all of its basic values together.
    p.bell = {2.0, 2.0, 1.0, 30, 150};
    p.drums.kickHz = 58;
    p.drums.snareToneHz = 220;
    return p;
}

} // namespace

// Builds and returns the song. Death and game-over set their own tempos, and every other pattern
// runs at 112 BPM.
WorldSong microCosmos() {
    WorldSong song;
    song.name = "Micro-Cosmos";
    song.bpm = 112;
    song.palette = microPalette();

    // A bouncing bar that lands on the dominant seventh, which keeps bubbling.
    song.intro = PatternBuilder(1)
                     .chords("Dm7 G7", 8)
                     .bass("1 . ^ 1 . 8 ^ .", 2)
                     .arpeggio(kChCounter, "1 5 8 5", 1, 62)
                     .drums(groove::shuffle)
                     .pattern();
    // The hold keeps the intro's bass line unchanged but stays on G7 for all 16 rows. Its arpeggio
    // adds a fifth argument, 40. The third groove lane has off-beat steps, unlike the straight
    // eighths in the other worlds' holds.
    song.introHold = PatternBuilder(1)
                         .harmony("G7", 16)
                         .bass("1 . ^ 1 . 8 ^ .", 2)
                         .arpeggio(kChCounter, "1 5 8 5", 1, 62, 40)
                         .drums(Groove{"x.....x...x.....", "....o.......o...", "x..x.xx..x.xx..x"})
                         .pattern();

    // The first bar's D5 F5 A5 spells Dm. B4 and B5 use the natural sixth of D dorian, and
    // kChCounter carries the same 1-row arpeggio as the intro.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Dm7 G7 Dm7 G7", 16)
                             .bass("1 . ^ 1 . 8 ^ 5", 2)
                             .melody(kChLead, kLead,
                                     "D5 ^ F5 ^ A5 . G5 ^ | F5 . E5 . D5 . B4 ^ | "
                                     "D5 ^ F5 ^ A5 . C6 ^ | B5 . A5 . G5 . . ^")
                             .arpeggio(kChCounter, "1 5 8 5", 1, 62)
                             .drums(groove::shuffle)
                             .pattern());
    // C#5 in the last bar is the third of A7 (A C# E G). echo uses kChCounter in this section, so
    // there is no arpeggio. shuffle covers bars 0 to 2 and the fill takes bar 3.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Bbmaj7 C Dm7 A7", 16)
                             .bass("1 . ^ 1 . 8 ^ 5", 2)
                             .melody(kChLead, kLead,
                                     "F5 . D5 . A4 . D5 . | E5 . G5 . C6 . . . | "
                                     "A5 . F5 . D5 . F5 . | E5 . C#5 . A4 . . ^")
                             .echo(kChLead, kChCounter, 2, 18, 12)
                             .drums(groove::shuffle, 0, 3)
                             .drums(groove::fill, 3)
                             .pattern());

    // The melody falls one semitone per note from A5 to E5, over four chord slots of 8 rows in two
    // bars, at tempo 96.
    song.death = PatternBuilder(2)
                     .tempo(96)
                     .chords("Dm7 . Bb A", 8)
                     .bass("1 . . .", 4)
                     .melody(kChLead, kLead, "A5 . G#5 . G5 . F#5 . | F5 . . . E5 . . ^")
                     .pattern();
    // Two chords of 16 rows fill the two bars. The ending turns to D major, with F#5 A5 D6 in bar
    // 2 in place of dorian's F.
    song.finish = PatternBuilder(2)
                      .chords("G7 D", 16)
                      .bass("1 . 1 . 5 . 1 .", 2)
                      .melody(kChLead, kLead, "B4 D5 F5 G5 B5 . A5 . | F#5 A5 D6 . . . ^ .")
                      .arpeggio(kChCounter, "1 3 5 8", 1, 62)
                      .drums(groove::crashHit, 1)
                      .pattern();
    // C#4, the third of A7, leads to the final D4 over Dm.
    song.gameOver = PatternBuilder(3)
                        .tempo(90)
                        .chords("Gm . Dm . A7 Dm", 8)
                        .bass("1 . . .", 4)
                        .melody(kChLead, kLead, "Bb4 . A4 . G4 . . . | F4 . E4 . D4 . . . | C#4 . E4 . D4 . . ^")
                        .pattern();
    // introLevelDb is set 3.0 above levelDb (1.7 against -1.3).
    song.levelDb = -1.3;
    song.introLevelDb = 1.7;
    return song;
}

} // namespace music::scores
