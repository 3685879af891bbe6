// SubDives: a dreamy F major float at 92 BPM; a wavering flute, electric piano, soft drums.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

namespace {

// Starts from basicPalette and overrides some fields; the rest keep their preset values. The bass
// keeps sawBass's envelope {0, 14, 36, 3, 0x500} and panning 128, and the pluck keeps
// trianglePluck's envelope even though its tone becomes a sine.
Palette subPalette() {
    Palette p = basicPalette();
    p.lead.tone = {Tone::Flute, 4000, 3000, 0.05};
    p.lead.envelope = {4, 10, 48, 12, 0x180};
    p.lead.vibratoDepth = 6;
    p.lead.vibratoRate = 10;
    p.lead.volume = 52;
    p.pad.tone = {Tone::Triangle, 2500, 2500, 0.0, true};
    p.pad.envelope = {20, 12, 50, 20, 0x140};
    p.pad.volume = 26;
    p.bass.tone = {Tone::Triangle, 2000, 900, 0.1};
    p.bass.volume = 58;
    p.pluck.tone = {Tone::Sine, 3000, 3000, 0.0};
    p.bell = {2.0, 1.5, 1.4, 28, 100};
    p.drums.hatHz = 6000;
    p.drums.snareNoiseHz = 1800;
    p.drums.kickHz = 48;
    return p;
}

// Drum groove for both theme sections: three strings of 16 steps, like the shared grooves in
// scorekit.h.
constexpr Groove kFloat{"x.........x.....", "........o.......", "x...x.o.x...x.o."};

} // namespace

WorldSong subDives() {
    WorldSong song;
    song.name = "SubDives";
    song.bpm = 92;
    song.palette = subPalette();

    // A rising bell figure that settles on the dominant and rocks there like a buoy.
    song.intro = PatternBuilder(1, 12)
                     .chords("Fmaj7 C", 6)
                     .arpeggio(kChCounter, "1 5 8 0", 2, 60, -1, kBell)
                     .pattern();
    // The intro above is shorter than a bar: its two chords at 6 each fill the 12 passed to its
    // builder, while full bars take 16, as in the theme's four chords at 16 over 4 bars. This held
    // bar reuses kFloat's first and third groove strings and leaves the second empty.
    song.introHold = PatternBuilder(1)
                         .harmony("C", 16)
                         .arpeggio(kChCounter, "1 5 8 5", 4, 60, 30, kBell)
                         .bass("1 . . . 5 . . .", 2, 36, 44)
                         .drums(Groove{"x.........x.....", "", "x...x.o.x...x.o."})
                         .pattern();

    // The melody has four '|'-separated groups of eight tokens, one for each of the builder's 4
    // bars.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Fmaj7 Am7 Bbmaj7 C", 16)
                             .bass("1 . . 5 . . 8 .", 2)
                             .arpeggio(kChCounter, "1 5 8 0", 2, 60, -1, kBell)
                             .melody(kChLead, kLead,
                                     "A5 . . . G5 . F5 . | E5 . . . C5 . . . | "
                                     "D5 . . . F5 . A5 . | G5 . . . . . ^ .")
                             .drums(kFloat)
                             .pattern());
    // Gives kChCounter an echo of the lead instead of the first section's arpeggio; neither
    // section puts both on that channel.
    song.theme.push_back(PatternBuilder(4)
                             .chords("Dm7 Am7 Bbmaj7 C", 16)
                             .bass("1 . . 5 . . 8 .", 2)
                             .melody(kChLead, kLead,
                                     "F5 . E5 . D5 . . . | C5 . E5 . A5 . . . | "
                                     "Bb5 . A5 . F5 . D5 . | E5 . . . C5 . . ^")
                             .echo(kChLead, kChCounter, 6, 18)
                             .drums(kFloat)
                             .pattern());

    // Sets its own tempo of 96 against the song's 92; "Bb . Bbm ." at 8 per token fills the 2 bars
    // of 16.
    song.death = PatternBuilder(2)
                     .tempo(96)
                     .chords("Bb . Bbm .", 8)
                     .bass("1 . . .", 4)
                     .melody(kChLead, kLead, "D5 . C5 . Bb4 . A4 . | Db5 . . . C5 . . ^")
                     .pattern();
    song.finish = PatternBuilder(2)
                      .chords("Bb C F .", 8)
                      .bass("1 . . . 1 . . .", 2)
                      .melody(kChLead, kLead, "D5 . F5 . E5 . G5 . | A5 . C6 . . . ^ .")
                      .arpeggio(kChCounter, "1 5 8 0", 1, 60, -1, kBell)
                      .drums(groove::crashHit, 1)
                      .pattern();
    // Three bars at tempo 88: the six chord tokens at 8 each make 48 steps, and the melody has
    // three groups.
    song.gameOver = PatternBuilder(3)
                        .tempo(88)
                        .chords("Dm . Bb . C F", 8)
                        .bass("1 . . .", 4)
                        .melody(kChLead, kLead, "A4 . . . F4 . . . | D4 . . . F4 . E4 . | E4 . G4 . F4 . . ^")
                        .pattern();
    song.levelDb = -2.9;
    song.introLevelDb = 5.2;
    return song;
}

} // namespace music::scores
