// Doomed-Chambers: A minor at 96 BPM; a dark horn, church organ, a tolling bell, heavy drums.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

namespace {

// Copies basicPalette() and overrides the lead, pad, bass and bell, plus the kick and snare
// fields. Pluck and hi-hat settings keep their basic values.
Palette doomPalette() {
    Palette p = basicPalette();
    p.lead.tone = {Tone::Brass, 3200, 1500, 0.08};
    p.lead.envelope = {2, 12, 46, 8, 0x200};
    p.lead.vibratoDepth = 3;
    p.lead.vibratoRate = 14;
    p.lead.volume = 64;
    p.pad.tone = {Tone::Organ, 2500, 2500, 0.0, true};
    p.pad.volume = 20;
    p.bass.tone = {Tone::Saw, 1500, 420, 0.12};
    p.bass.volume = 44;
    // The bell is assigned as one aggregate, not field by field, so none of basicPalette's bell
    // values carry over.
    p.bell = {3.5, 4.0, 2.2, 40, 110};
    p.drums.kickHz = 42;
    p.drums.kickDecay = 0.55;
    p.drums.snareToneHz = 150;
    p.drums.snareNoiseHz = 2500;
    p.drums.snareDecay = 0.3;
    return p;
}

// Three lanes of 16 steps, one step per row of a 16-row bar. Both theme sections reuse this
// groove.
constexpr Groove kMarch{"x.......x.......", "........x.....o.", "....x.......x..."};

} // namespace

// Builds and returns the song. The death pattern's tempo(96) equals the song's 96 BPM, so only
// game-over changes speed.
WorldSong doomedChambers() {
    WorldSong song;
    song.name = "Doomed-Chambers";
    song.bpm = 96;
    song.palette = doomPalette();

    // A low toll and the dominant; the bell keeps tolling over a slow drum until the player
    // appears.
    song.intro = PatternBuilder(1, 12)
                     .chords("Am E", 6)
                     .arpeggio(kChCounter, "1 . . . . .", 2, 45, -1, kBell)
                     .drums(groove::sparse)
                     .pattern();
    // The intro before this is a 12-row bar (PatternBuilder(1, 12)). Its two chords of 6 rows and
    // six bell steps of 2 rows fit that bar exactly. The hold returns to 16 rows on the dominant
    // E. Eight bell steps of 2 rows cover those 16 rows, and only the first step sounds, so the
    // bell tolls once per bar.
    song.introHold = PatternBuilder(1)
                         .harmony("E", 16)
                         .arpeggio(kChCounter, "1 . . . . . . .", 2, 40, -1, kBell)
                         .bass("1 . . . . . . .", 2, 36, 48)
                         .drums(Groove{"x.......x.......", "........o.......", "....o.......o..."})
                         .pattern();

    // The last bar's G#4 and E4 come from the E major chord, with G# as the leading tone back to
    // Am. The bell arpeggio tolls once per bar under the lead.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Am F Dm E", 16)
                             .bass("1 . . 1 5 . 1 .", 2, 33)
                             .arpeggio(kChCounter, "1 . . . . . . .", 2, 45, -1, kBell)
                             .melody(kChLead, kLead,
                                     "A4 . . . C5 . B4 . | A4 . . . F4 . . . | "
                                     "D5 . . . C5 . B4 . | G#4 . . . E4 . . .")
                             .drums(kMarch)
                             .pattern());
    // echo uses kChCounter, which has no arpeggio in this section. The closing B4 G#4 E4 spells E
    // major again. kMarch stops where the fill takes over at bar 3.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Am G F E", 16)
                             .bass("1 . . 1 5 . 1 .", 2, 33)
                             .melody(kChLead, kLead,
                                     "E5 . . . D5 C5 B4 A4 | D5 . . . B4 . G4 . | "
                                     "C5 . . . A4 . F4 . | B4 . . . G#4 . E4 .")
                             .echo(kChLead, kChCounter, 4, 16, -12)
                             .drums(kMarch, 0, 3)
                             .drums(groove::fill, 3)
                             .pattern());

    // Four chord slots of 8 rows fill the 2 bars. The bell enters only in bar 2, on A3, an octave
    // under the lead's A4.
    song.death = PatternBuilder(2)
                     .tempo(96)
                     .chords("Dm E Am .", 8)
                     .bass("1 . . .", 4, 33)
                     .melody(kChLead, kLead, "C5 . B4 . A4 . G#4 . | A4 . . . . . ^ .")
                     .melody(kChCounter, kBell, ". . . . . . . . | A3 . . . . . . .")
                     .pattern();
    // F G A ends on A major instead of the tonic's minor. The lead's C#5 E5 A5 spells it, so the
    // finish lands on a major chord.
    song.finish = PatternBuilder(2)
                      .chords("F G A .", 8)
                      .bass("1 . 1 . 1 . . .", 2, 33)
                      .melody(kChLead, kLead, "A4 . C5 . B4 . D5 . | C#5 . E5 . A5 . . ^")
                      .melody(kChCounter, kBell, ". . . . . . . . | A4 . . . . . . .")
                      .drums(groove::fill, 0, 1)
                      .drums(groove::crashHit, 1)
                      .pattern();
    // Six chord slots of 8 rows make the 48 rows of three bars. tempo(90) takes this below the
    // song's 96 BPM, and the melody ends on the tonic A4.
    song.gameOver = PatternBuilder(3)
                        .tempo(90)
                        .chords("Am . Dm E Am .", 8)
                        .bass("1 . . .", 4, 33)
                        .arpeggio(kChCounter, "1 . . . . . . .", 2, 45, -1, kBell)
                        .melody(kChLead, kLead, "E5 . . . C5 . A4 . | F4 . . . G#4 . B4 . | A4 . . . . . ^ .")
                        .pattern();
    // introLevelDb is set 3.1 above levelDb (3.0 against -0.1).
    song.levelDb = -0.1;
    song.introLevelDb = 3.0;
    return song;
}

} // namespace music::scores
