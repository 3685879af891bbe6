// Classic-World: a cheerful adventure in C major, bright square lead, rock beat.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

// Builds the song by filling each field in turn and returns it by value. The intro, the hold, the
// three theme sections, death, finish and game-over are each a separate pattern. For each one,
// PatternBuilder is given the bar count, the parts are chained onto it, and pattern() is called
// last.
WorldSong classicWorld() {
    WorldSong song;
    song.name = "Classic-World";
    song.bpm = 128;
    // Uses basicPalette() with no overrides, so every instrument keeps its basic settings.
    song.palette = basicPalette();

    // A bar that climbs to the dominant, then a pulse on it until the player appears.
    song.intro = PatternBuilder(1)
                     .chords("C G", 8)
                     .bass("1 . . . 1 . 5 .", 2)
                     .melody(kChLead, kLead, ". . . . G4 . B4 D5")
                     .drums(groove::fill)
                     .pattern();
    // The hold is one bar on the dominant G alone: harmony("G", 16) covers all 16 rows. The drum
    // lanes have 16 characters, one per row. The intro before it has two chords of 8 rows each.
    // Its melody's last three steps, G4 B4 D5, spell the same G chord the hold sits on.
    song.introHold = PatternBuilder(1)
                         .harmony("G", 16)
                         .bass("1 . . 1 . . 1 .", 2, 36, 64)
                         .arpeggio(kChCounter, "1 5 8 5", 4, 60, 44)
                         .keyOff(8, kChLead)
                         .drums(Groove{"x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x."})
                         .pattern();

    // Four chords of 16 rows fill 4 × 16 = 64 rows. The melody's four '|' groups of eight 2-row
    // steps match the four bars. Bar 1's E5 G5 C6 G5 E5 spells the C chord under it. crashIn plays
    // bar 0, and rock starts at bar 1.
    song.theme.push_back(PatternBuilder(4)
                             .chords("C Am F G", 16)
                             .bass("1 . 8 . 5 . 8 .", 2)
                             .melody(kChLead, kLead,
                                     "E5 . G5 . C6 . G5 E5 | A5 . . G5 E5 . C5 . | "
                                     "F5 . A5 . C6 . A5 F5 | G5 . . . D5 . B4 .")
                             .echo(kChLead, kChCounter, 3, 14)
                             .drums(groove::crashIn, 0, 1)
                             .drums(groove::rock, 1)
                             .pattern());
    // This section has no echo, so kChCounter carries the arpeggio instead. The melody closes on
    // C5 E5 A5, the Am chord of the last bar.
    song.theme.push_back(PatternBuilder(4)
                             .chords("F G Em Am", 16)
                             .bass("1 . 1 . 5 . 1 8", 2)
                             .melody(kChLead, kLead,
                                     "A5 . G5 . F5 . E5 F5 | G5 . . . B4 . D5 . | "
                                     "E5 . D5 . C5 . B4 . | C5 . E5 . A5 . . .")
                             .arpeggio(kChCounter, "1 3 5 8 5 3 1 3", 2, 60)
                             .drums(groove::rock)
                             .pattern());
    // Rock covers bars 0 to 2 and the fill takes bar 3, so the section closes with a fill. The
    // melody settles on C6 over the two closing C bars. As in the first section, echo is the only
    // part on kChCounter.
    song.theme.push_back(PatternBuilder(4)
                             .chords("F G C C", 16)
                             .bass("1 . 8 . 5 . 8 .", 2)
                             .melody(kChLead, kLead,
                                     "F5 . E5 . D5 . C5 D5 | D5 . . . G4 . B4 D5 | "
                                     "C5 . . . E5 . G5 . | C6 . . . ^ . . .")
                             .echo(kChLead, kChCounter, 3, 14)
                             .drums(groove::rock, 0, 3)
                             .drums(groove::fill, 3)
                             .pattern());

    // tempo(110) slows this pattern below the song's 128 BPM. The melody falls one semitone per
    // note, C5 B4 Bb4 A4, and lands on Ab4, the minor third of the closing Fm chord.
    song.death = PatternBuilder(2)
                     .tempo(110)
                     .chords("C Fm", 16)
                     .bass("1 . . . . . . .", 2)
                     .melody(kChLead, kLead, "C5 . B4 . Bb4 . A4 . | Ab4 . . . . . ^ .")
                     .pattern();
    // Four chord slots of 8 rows fill the two 16-row bars. The bell on kChCounter is silent in bar
    // 1 and enters in bar 2 on C6, doubling the lead's C6.
    song.finish = PatternBuilder(2)
                      .chords("F G C .", 8)
                      .bass("1 . 1 . 1 . 1 . | 1 . . . . . . .", 2)
                      .melody(kChLead, kLead, "C5 . F5 . D5 . G5 . | E5 G5 C6 . . . ^ .")
                      .melody(kChCounter, kBell, ". . . . . . . . | C6 . . . . . . .")
                      .drums(groove::fill, 0, 1)
                      .drums(groove::crashHit, 1)
                      .pattern();
    // Six chord slots of 8 rows give 48 rows, which matches the three bars passed to the builder.
    // The tempo drops to 96, and the tune ends on the tonic C5.
    song.gameOver = PatternBuilder(3)
                        .tempo(96)
                        .chords("Am . Dm G C .", 8)
                        .bass("1 . 1 .", 4)
                        .melody(kChLead, kLead, "E5 . . D5 C5 . . . | D5 . . C5 B4 . G4 . | C5 . . . . . ^ .")
                        .pattern();
    // introLevelDb is set 3.2 above levelDb (1.2 against -2.0).
    song.levelDb = -2.0;
    song.introLevelDb = 1.2;
    return song;
}

} // namespace music::scores
