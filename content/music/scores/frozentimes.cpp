// Frozen-Times: E minor at a calm 100 BPM; a breathy flute over icicle arpeggios and glass bells.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

namespace {

// Copies basicPalette() and overrides the lead, pad, bass, pluck and bell, plus the kick, hi-hat
// and snare-noise fields.
Palette frozenPalette() {
    Palette p = basicPalette();
    p.lead.tone = {Tone::Flute, 6000, 5000, 0.05};
    p.lead.envelope = {3, 10, 50, 10, 0x200};
    p.lead.vibratoDepth = 4;
    p.lead.vibratoRate = 16;
    p.pad.tone = {Tone::Triangle, 4000, 4000, 0.0, true};
    p.pad.volume = 24;
    p.bass.tone = {Tone::Triangle, 3000, 1500, 0.1};
    p.bass.volume = 56;
    p.pluck.tone = {Tone::Triangle, 9000, 3000, 0.05};
    p.pluck.envelope = {0, 30, 0, 0, 0x300};
    p.pluck.volume = 24;
    // The bell is assigned as one aggregate, replacing all of its basic values together.
    p.bell = {3.5, 2.5, 1.6, 30, 160};
    p.drums.kickHz = 55;
    p.drums.hatHz = 9500;
    p.drums.snareNoiseHz = 5000;
    return p;
}

} // namespace

// Builds and returns the song. Death and game-over set their own slower tempos, while the intro,
// hold, themes and finish use the song's 100 BPM.
WorldSong frozenTimes() {
    WorldSong song;
    song.name = "Frozen-Times";
    song.bpm = 100;
    song.palette = frozenPalette();

    // Icicles fall to the subdominant and keep glittering there until the player appears.
    song.intro = PatternBuilder(1, 12)
                     .chords("Em C", 6)
                     .arpeggio(kChCounter, "1 5 8 0 + 0 8 5", 1, 64)
                     .melody(kChLead, kBell, ". . . B5 . E6", 2)
                     .pattern();
    // The intro is a 12-row bar holding Em then C for 6 rows each. Its bell melody of six 2-row
    // steps places B5 and E6 on the fourth and sixth steps. The hold moves to 16 rows on C. The
    // arpeggio keeps the intro's step string and adds a fifth argument, 36.
    song.introHold = PatternBuilder(1)
                         .harmony("C", 16)
                         .arpeggio(kChCounter, "1 5 8 0 + 0 8 5", 1, 64, 36)
                         .bass("1 . . . . . . .", 2, 36, 40)
                         .drums(Groove{"x...............", "", "....o.......o..."})
                         .pattern();

    // The melody ends on A4 over the D chord (D F# A). halfTime starts at bar 1, so bar 0 has no
    // drums.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Em C G D", 16)
                             .bass("1 . . . . . 5 .", 2)
                             .arpeggio(kChCounter, "1 5 8 0 + 0 8 5", 1, 64)
                             .melody(kChLead, kLead,
                                     "B4 . . . E5 . F#5 . | G5 . . . E5 . . . | "
                                     "D5 . . . B4 . D5 . | A4 . . . . . . .")
                             .drums(groove::halfTime, 1)
                             .pattern());
    // The last bar's B5 A5 F#5 are tones of B7 (B D# F# A). echo is the only part on kChCounter in
    // this section.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Am Em C B7", 16)
                             .bass("1 . . . 5 . . .", 2)
                             .melody(kChLead, kLead,
                                     "C5 . E5 . A5 . G5 . | G5 . F#5 . E5 . B4 . | "
                                     "E5 . G5 . C6 . B5 . | B5 . . . A5 . F#5 .")
                             .echo(kChLead, kChCounter, 4, 22, 12)
                             .drums(groove::halfTime)
                             .pattern());
    // halfTime covers bars 0 to 2 and the fill takes bar 3. The section ends on B5 over B7, the
    // dominant of E minor.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Em C D B7", 16)
                             .bass("1 . . . 5 . 8 .", 2)
                             .arpeggio(kChCounter, "1 5 8 0 + 0 8 5", 1, 64)
                             .melody(kChLead, kLead,
                                     "E5 . . . B5 . A5 . | G5 . . . E5 . . . | "
                                     "F#5 . . . D5 . A5 . | B5 . . . . . ^ .")
                             .drums(groove::halfTime, 0, 3)
                             .drums(groove::fill, 3)
                             .pattern());

    // tempo(96) sits just below the song's 100 BPM. D#5, the leading tone from B7, resolves to E5
    // in bar 2, where the bell doubles it.
    song.death = PatternBuilder(2)
                     .tempo(96)
                     .chords("Am B7 Em .", 8)
                     .bass("1 . . .", 4)
                     .melody(kChLead, kLead, "G5 . F#5 . E5 . D#5 . | E5 . . . . . ^ .")
                     .melody(kChCounter, kBell, ". . . . . . . . | E5 . . . . . . .")
                     .pattern();
    // C D E ends on E major rather than the tonic minor. The lead climbs G5 A5 B5 D6 to E6, and
    // crashHit starts only at bar 1.
    song.finish = PatternBuilder(2)
                      .chords("C D E .", 8)
                      .bass("1 . 1 . 1 . . .", 2)
                      .melody(kChLead, kLead, "G5 . A5 . B5 . D6 . | E6 . . . . . ^ .")
                      .arpeggio(kChCounter, "1 3 5 8", 2, 64, -1, kBell)
                      .drums(groove::crashHit, 1)
                      .pattern();
    // Three bars at tempo 90. The melody's D#4 in bar 2 leads up to the final E4.
    song.gameOver = PatternBuilder(3)
                        .tempo(90)
                        .chords("Em . Am B7 Em .", 8)
                        .bass("1 . . .", 4)
                        .melody(kChLead, kLead, "B4 . . . G4 . . . | A4 . . . D#4 . . . | E4 . . . . . ^ .")
                        .pattern();
    // introLevelDb is set 4.9 above levelDb (2.5 against -2.4).
    song.levelDb = -2.4;
    song.introLevelDb = 2.5;
    return song;
}

} // namespace music::scores
