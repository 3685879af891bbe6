// The title music: a catchy G major tune at 120 BPM that loops for as long as the menu shows.

#include "content/music/scores/scorekit.h"
#include "content/music/scores/scores.h"

namespace music::scores {

// Builds only sections, with no intro, death or finish. It edits basicPalette in place, changing
// just the lead tone and the bell, so the lead keeps squareLead's envelope, volume and vibrato.
LoopingSong title() {
    LoopingSong song;
    song.name = "Gemtrove";
    song.bpm = 120;
    song.palette = basicPalette();
    song.palette.lead.tone = {Tone::Pulse, 7000, 3500, 0.05};
    song.palette.bell = {2.0, 2.0, 1.2, 30, 100};

    // Used by the first and third sections, so editing it changes both; its four '|' groups match
    // their 4-bar builders.
    const char* themeA = "D5 . G5 . B5 . A5 G5 | E5 . . . G5 . B5 . | C6 . B5 . A5 . G5 . | F#5 . . . A5 . D5 .";
    song.sections.push_back(PatternBuilder(4)
                                .chords("G Em C D", 16)
                                .bass("1 . 8 . 5 . 8 .", 2)
                                .melody(kChLead, kLead, themeA)
                                .echo(kChLead, kChCounter, 3, 14)
                                .drums(groove::crashIn, 0, 1)
                                .drums(groove::rock, 1)
                                .pattern());
    song.sections.push_back(PatternBuilder(4)
                                .chords("Am D G Em", 16)
                                .bass("1 . 1 . 5 . 1 8", 2)
                                .melody(kChLead, kLead,
                                        "C5 . E5 . A5 . G5 . | F#5 . A5 . D6 . C6 . | "
                                        "B5 . . . G5 . D5 . | E5 . G5 . B5 . . .")
                                .arpeggio(kChCounter, "1 3 5 8 5 3 1 3", 2, 55)
                                .drums(groove::rock)
                                .pattern());
    // Same chords, bass and melody as the first section. An arpeggio on kChCounter replaces the
    // echo, and fourOnFloor replaces rock.
    song.sections.push_back(PatternBuilder(4)
                                .chords("G Em C D", 16)
                                .bass("1 . 8 . 5 . 8 .", 2)
                                .melody(kChLead, kLead, themeA)
                                .arpeggio(kChCounter, "1 5 8 5", 1, 67, -1, kBell)
                                .drums(groove::fourOnFloor)
                                .pattern());
    // Rock is given 0 and 3 and fill starts at 3, the same hand-over between drum calls as
    // elsewhere. The chords end on two bars of G.
    song.sections.push_back(PatternBuilder(4)
                                .chords("C D G G", 16)
                                .bass("1 . 8 . 5 . 8 .", 2)
                                .melody(kChLead, kLead,
                                        "E5 . G5 . C6 . B5 . | A5 . . . F#5 . D5 . | "
                                        "G5 . B5 . D6 . B5 . | G5 . . . . . ^ .")
                                .echo(kChLead, kChCounter, 3, 14)
                                .drums(groove::rock, 0, 3)
                                .drums(groove::fill, 3)
                                .pattern());
    return song;
}

} // namespace music::scores
