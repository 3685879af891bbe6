// MasterCaves: C minor at 116 BPM, grand and noble; horns, strings, harp and golden chimes.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

namespace {

// Copies basicPalette() and overrides the lead, pad (including its envelope), pluck, bell, bass
// volume, kick pitch and snare decay. The hi-hat and the bass tone keep their basic values.
Palette masterPalette() {
    Palette p = basicPalette();
    p.lead.tone = {Tone::Brass, 5000, 2500, 0.1};
    p.lead.envelope = {3, 12, 48, 10, 0x200};
    p.lead.vibratoDepth = 4;
    p.lead.vibratoRate = 16;
    p.lead.volume = 60;
    p.pad.tone = {Tone::Saw, 2400, 2400, 0.0, true};
    p.pad.envelope = {14, 12, 52, 20, 0x160};
    p.pad.volume = 20;
    p.pluck.tone = {Tone::Triangle, 8000, 2500, 0.05};
    p.pluck.envelope = {0, 26, 0, 0, 0x300};
    p.pluck.volume = 24;
    // The bell is assigned as one aggregate, not field by field.
    p.bell = {3.5, 3.0, 1.5, 32, 160};
    p.drums.kickHz = 46;
    p.bass.volume = 44;
    p.drums.snareDecay = 0.25;
    return p;
}

// Three 16-step lanes used after the opening crash of the first theme section.
constexpr Groove kProcession{"x.......x.x.....", "....x.......x.oo", "x.x.x.x.x.x.x.x."};

} // namespace

// Builds and returns the song. The intro and hold run at 116 BPM, while death and game-over slow
// to 96 and 90.
WorldSong masterCaves() {
    WorldSong song;
    song.name = "MasterCaves";
    song.bpm = 116;
    song.palette = masterPalette();

    // A noble call that ends on the dominant; a timpani-like pulse holds it until the player
    // appears.
    song.intro = PatternBuilder(1)
                     .chords("Cm G", 8)
                     .bass("1 . . . 1 . . .", 2)
                     .melody(kChLead, kLead, "C5 . G4 C5 D5 . B4 G4")
                     .drums(groove::crashHit)
                     .pattern();
    // The intro before this is one bar of Cm then G, 8 rows each. Its melody ends D5 B4 G4, the G
    // chord that this hold keeps for all 16 rows. keyOff(8, kChLead) is given the lead channel so
    // the hold can act on the intro's last note.
    song.introHold = PatternBuilder(1)
                         .harmony("G", 16)
                         .bass("1 . . . 1 . . .", 2, 36, 52)
                         .arpeggio(kChCounter, "1 5 8 5", 4, 60, 36)
                         .keyOff(8, kChLead)
                         .drums(Groove{"x.......x.x.....", "", "x...x...x...x..."})
                         .pattern();

    // The melody opens C5 Eb5 G5, the Cm triad of bar 1. crashIn plays bar 0, and kProcession runs
    // from bar 1.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Cm Ab Eb Bb", 16)
                             .bass("1 . . 1 5 . 8 .", 2)
                             .arpeggio(kChCounter, "1 3 5 8 0 8 5 3", 1, 60)
                             .melody(kChLead, kLead,
                                     "C5 . . . Eb5 . G5 . | Ab5 . . . G5 . Eb5 . | "
                                     "G5 . . . F5 . Eb5 . | D5 . . . Bb4 . . .")
                             .drums(groove::crashIn, 0, 1)
                             .drums(kProcession, 1)
                             .pattern());
    // The bell arpeggio starts on 8 rather than 1 in its step string. The melody rises to C6 over
    // Cm and then drops an octave to a held C5.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Ab Bb Cm Cm", 16)
                             .bass("1 . . 1 5 . 8 .", 2)
                             .arpeggio(kChCounter, "8 . . . 5 . . .", 2, 60, -1, kBell)
                             .melody(kChLead, kLead,
                                     "Ab5 . . . C6 . Ab5 . | Bb5 . . . D6 . Bb5 . | "
                                     "C6 . . . G5 . Eb5 . | C5 . . . . . . .")
                             .drums(groove::halfTime)
                             .pattern());
    // B5 over G uses the major third of the dominant inside C minor. Drums split the bars as
    // crashIn on 0, drive on 1 and 2, and fill on 3. echo uses kChCounter, which carries nothing
    // else here.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Fm G Cm G", 16)
                             .bass("1 . 1 . 5 . 1 .", 2)
                             .melody(kChLead, kLead,
                                     "F5 . Ab5 . C6 . Ab5 . | G5 . B5 . D6 . B5 . | "
                                     "C6 . . . Eb6 . D6 C6 | B5 . . . D6 . . ^")
                             .echo(kChLead, kChCounter, 3, 16, -12)
                             .drums(groove::crashIn, 0, 1)
                             .drums(groove::drive, 1, 3)
                             .drums(groove::fill, 3)
                             .pattern());

    // tempo(96) slows this from 116. The melody ends Eb5 C5 over the Cm slot.
    song.death = PatternBuilder(2)
                     .tempo(96)
                     .chords("Fm G Cm .", 8)
                     .bass("1 . . .", 4)
                     .melody(kChLead, kLead, "Ab5 . G5 . F5 . D5 . | Eb5 . . . C5 . . ^")
                     .pattern();
    // Ab Bb C ends on C major. The lead's E5 G5 C6 in bar 2 uses E natural instead of the key's
    // Eb. The bell arpeggio moves one row per step.
    song.finish = PatternBuilder(2)
                      .chords("Ab Bb C .", 8)
                      .bass("1 . 1 . 1 . . .", 2)
                      .melody(kChLead, kLead, "C5 . Eb5 . D5 . F5 . | E5 . G5 . C6 . . ^")
                      .arpeggio(kChCounter, "1 3 5 8", 1, 60, -1, kBell)
                      .drums(groove::fill, 0, 1)
                      .drums(groove::crashHit, 1)
                      .pattern();
    // Six chord slots of 8 rows make 48 rows for three bars. The melody steps Ab5 F5 C5 over Fm,
    // then Db5 over Db before ending on C5.
    song.gameOver = PatternBuilder(3)
                        .tempo(90)
                        .chords("Fm . Db . G Cm", 8)
                        .bass("1 . . .", 4)
                        .melody(kChLead, kLead, "Ab5 . . . F5 . C5 . | Db5 . . . F5 . Ab5 . | G5 . B4 . C5 . . ^")
                        .pattern();
    // introLevelDb is set 1.9 above levelDb (1.5 against -0.4).
    song.levelDb = -0.4;
    song.introLevelDb = 1.5;
    return song;
}

} // namespace music::scores
