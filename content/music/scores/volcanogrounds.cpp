// Volcano-Grounds: D minor at a furious 140 BPM; power chords, chugging bass, a fiery brass
// lead and pounding drums.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

namespace {

// Changes drum level, kick, snare and drive on top of basicPalette. The pluck stays exactly
// trianglePluck. The pad keeps chorusPad's envelope, since only its tone and volume change.
Palette volcanoPalette() {
    Palette p = basicPalette();
    p.lead.tone = {Tone::Brass, 8000, 4000, 0.06};
    p.lead.envelope = {0, 8, 44, 6, 0x280};
    p.lead.vibratoDepth = 5;
    p.lead.vibratoRate = 24;
    p.lead.volume = 64;
    p.pad.tone = {Tone::Saw, 1400, 1400, 0.0, true};
    p.pad.volume = 20;
    p.bass.tone = {Tone::Saw, 4000, 1200, 0.06};
    p.bass.envelope = {0, 4, 30, 2, 0x800};
    p.bass.volume = 40;
    p.bell = {3.5, 4.0, 1.0, 30, 100};
    p.drums.kickDrive = 3.0;
    p.drums.kickHz = 48;
    p.drums.snareNoiseHz = 4000;
    p.drums.snareToneHz = 200;
    p.drums.level = 0.7;
    return p;
}

// Identical to groove::crashIn in its second and third strings; only the first string differs, and
// introHold reuses it.
constexpr Groove kPound{"x.x...x.x.x...x.", "....x.......x...", "c.x.x.x.x.x.x.x."};

} // namespace

WorldSong volcanoGrounds() {
    WorldSong song;
    song.name = "Volcano-Grounds";
    song.bpm = 140;
    song.palette = volcanoPalette();

    // One furious bar, then the bass keeps chugging on the flat second until the player appears.
    song.intro = PatternBuilder(1)
                     .chords("D5 Eb5", 8)
                     .bass("1 1 . 1 1 . 8 .", 1, 38)
                     .drums(groove::fill)
                     .pattern();
    // Holds on Eb5, the chord the intro ends on, with the intro's bass figure plus a trailing 36.
    // Its groove takes kPound's first string, leaves the second empty and matches groove::rock's
    // third.
    song.introHold = PatternBuilder(1)
                         .harmony("Eb5", 16)
                         .bass("1 1 . 1 1 . 8 .", 1, 38, 36)
                         .drums(Groove{"x.x...x.x.x...x.", "", "x.x.x.x.x.x.x.x."})
                         .pattern();

    // Both intro bass calls pass 38, and every bass call from here on passes 33. These echoes add
    // a fifth value, -12, which the echoes in the other scores leave out.
    song.theme.push_back(PatternBuilder(4)
                             .chords("D5 Bb5 C5 A5", 16)
                             .bass("1 1 . 1 1 . 8 .", 1, 33)
                             .melody(kChLead, kLead,
                                     "D5 . F5 . A5 . D6 . | C6 . Bb5 . F5 . . . | "
                                     "E5 . G5 . C6 . E5 . | A5 . . . . . ^ .")
                             .echo(kChLead, kChCounter, 3, 16, -12)
                             .drums(kPound, 0, 1)
                             .drums(groove::drive, 1)
                             .pattern());
    song.theme.push_back(PatternBuilder(4)
                             .chords("Dm Eb Gm A", 16)
                             .bass("1 1 . 1 1 . 8 .", 1, 33)
                             .melody(kChLead, kLead,
                                     "A5 . . . F5 . D5 . | G5 . . . Bb5 . Eb6 . | "
                                     "D6 . . . Bb5 . G5 . | C#6 . . . E6 . . ^")
                             .arpeggio(kChCounter, "1 5 8 5", 1, 62)
                             .drums(groove::drive)
                             .pattern());
    // Ends like the title's last section: kPound is given 0 and 3 and fill starts at 3. The last
    // melody group climbs A5, C#6, E6 over the A chord.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Gm Bb C A", 16)
                             .bass("1 1 . 1 1 . 8 .", 1, 33)
                             .melody(kChLead, kLead,
                                     "G5 . Bb5 . D6 . Bb5 . | F5 . . . D6 . . . | "
                                     "E5 . G5 . C6 . G5 . | A5 . C#6 . E6 . . ^")
                             .echo(kChLead, kChCounter, 3, 16, -12)
                             .drums(kPound, 0, 3)
                             .drums(groove::fill, 3)
                             .pattern());

    // Two chords at 16 each span both bars. The melody falls by semitones from D6 to G5 in
    // 16-token groups and passes the trailing 1 that such melodies use.
    song.death = PatternBuilder(2)
                     .chords("Eb D", 16)
                     .bass("1 . . .", 4, 33)
                     .melody(kChLead, kLead,
                             "D6 . C#6 . C6 . B5 . Bb5 . A5 . Ab5 . G5 . | F#5 . . . . . . . D5 . . . . . ^ .", 1)
                     .pattern();
    song.finish = PatternBuilder(2)
                      .chords("Bb C D .", 8)
                      .bass("1 1 8 1 1 8 1 8", 1, 33)
                      .melody(kChLead, kLead, "F5 . Bb5 . G5 . C6 . | A5 . D6 . F#6 . . ^")
                      .drums(groove::fill, 0, 1)
                      .drums(groove::crashHit, 1)
                      .pattern();
    // Four bars at tempo 120, slower than the song's 140: one chord per bar at 16, with the melody
    // ending on D5 over Dm.
    song.gameOver = PatternBuilder(4)
                        .tempo(120)
                        .chords("Gm Eb A Dm", 16)
                        .bass("1 . . .", 4, 33)
                        .melody(kChLead, kLead,
                                "Bb5 . . . G5 . D5 . | Eb5 . . . G5 . Bb4 . | C#5 . . . E5 . A4 . | D5 . . . . . ^ .")
                        .pattern();
    song.levelDb = -0.7;
    song.introLevelDb = 4.0;
    return song;
}

} // namespace music::scores
