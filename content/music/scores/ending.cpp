// The ending music: a warm, relaxed C major tune at 100 BPM under the credits; it loops.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

// Returns a LoopingSong, which holds a list of sections with no intro, death or finish patterns.
// Four sections of four bars give 16 bars in all. The lead, pluck and bell are reshaped inline,
// and every other palette field keeps its basicPalette value.
LoopingSong ending() {
    LoopingSong song;
    song.name = "Gemtrove - The End";
    song.bpm = 100;
    song.palette = basicPalette();
    song.palette.lead.tone = {Tone::Flute, 5000, 4000, 0.05};
    song.palette.lead.envelope = {3, 10, 50, 12, 0x180};
    song.palette.lead.volume = 44;
    song.palette.lead.vibratoDepth = 4;
    song.palette.lead.vibratoRate = 14;
    song.palette.pluck.tone = {Tone::Triangle, 8000, 2500, 0.05};
    song.palette.pluck.envelope = {0, 26, 0, 0, 0x300};
    // The bell is replaced as a whole aggregate, not field by field.
    song.palette.bell = {2.0, 1.8, 1.5, 30, 90};

    // halfTime starts at bar 1, so bar 0 of this section has no drum part. The arpeggio is played
    // with kBell.
    song.sections.push_back(PatternBuilder(4)
                                .chords("C G Am F", 16)
                                .bass("1 . . 5 . . 8 .", 2)
                                .arpeggio(kChCounter, "1 5 8 0", 2, 60, -1, kBell)
                                .melody(kChLead, kLead,
                                        "E5 . . . G5 . E5 . | D5 . . . B4 . D5 . | "
                                        "C5 . . . E5 . A5 . | A5 . . . G5 . F5 .")
                                .drums(groove::halfTime, 1)
                                .pattern());
    // This arpeggio passes no instrument, unlike the first and third sections, which pass kBell.
    // The melody peaks on D6 over Dm and G, then ends on C5 E5 A5 over Am.
    song.sections.push_back(PatternBuilder(4)
                                .chords("Dm G Em Am", 16)
                                .bass("1 . . 5 . . 8 .", 2)
                                .arpeggio(kChCounter, "1 3 5 8 5 3 1 3", 2, 60)
                                .melody(kChLead, kLead,
                                        "F5 . . . A5 . D6 . | D6 . . . B5 . G5 . | "
                                        "G5 . . . E5 . B4 . | C5 . . . E5 . A5 .")
                                .drums(groove::halfTime)
                                .pattern());
    // The bass "1 . 8 . 5 . 8 ." moves more often than the "1 . . 5 . . 8 ." of the first two
    // sections. rock replaces halfTime here, and the melody climbs as high as E6.
    song.sections.push_back(PatternBuilder(4)
                                .chords("C G Am F", 16)
                                .bass("1 . 8 . 5 . 8 .", 2)
                                .arpeggio(kChCounter, "1 5 8 0", 2, 60, -1, kBell)
                                .melody(kChLead, kLead,
                                        "G5 . . . E5 . C5 . | B4 . . . D5 . G5 . | "
                                        "A5 . . . C6 . E6 . | D6 . . . C6 . A5 .")
                                .drums(groove::rock)
                                .pattern());
    // echo uses kChCounter, so this section has no arpeggio. Rock covers bars 0 to 2 and the fill
    // takes bar 3. The melody closes on C5 over the final C bar before the list of sections ends.
    song.sections.push_back(PatternBuilder(4)
                                .chords("F G C C", 16)
                                .bass("1 . 8 . 5 . 8 .", 2)
                                .melody(kChLead, kLead,
                                        "F5 . A5 . C6 . A5 . | G5 . B5 . D6 . B5 . | "
                                        "C6 . . . G5 . E5 . | C5 . . . . . ^ .")
                                .echo(kChLead, kChCounter, 4, 16)
                                .drums(groove::rock, 0, 3)
                                .drums(groove::fill, 3)
                                .pattern());
    return song;
}

} // namespace music::scores
