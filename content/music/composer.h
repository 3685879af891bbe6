#pragma once
// A small composition kit: a pattern is built from lines of text for the melody, chord
// symbols for the pads, a groove for the bass, a figure for arpeggios and one bar of drums.
//
// Time is counted in rows: four rows make a beat, `rowsPerBar` a bar (16 for 4/4, 12 for 3/4).
// Text lines are read token by token, each token lasting `rowsPerToken` rows:
//   melody:  a note ("E5", "F#4", "Bb3"), "." holds the note, "^" releases it
//   chords:  a chord symbol ("Am", "G7"), "." keeps the chord
//   figures: chord tones for bass and arpeggio lines: "1" root, "3" third, "5" fifth,
//            "7" seventh, "8" root an octave up, "0" third an octave up, "+" fifth an
//            octave up, "v" fifth below the root, "." hold, "^" release
//   drums:   one character per row: "x" hit, "o" soft hit, "c" cymbal crash (hat line), "." rest

#include "content/music/instruments.h"
#include "content/music/notation.h"
#include "content/music/xmmodule.h"

#include <optional>
#include <string_view>
#include <vector>

namespace music {

// The channels of every module.
enum Channel : int {
    kChLead = 0, kChCounter = 1, kChBass = 2, kChPad1 = 3, kChPad2 = 4, kChPad3 = 5,
    kChKick = 6, kChSnare = 7, kChHat = 8, kChControl = 9,
};
constexpr int kChannelCount = 10;

struct Groove {
    std::string_view kick, snare, hat; // one bar each
};

class PatternBuilder {
public:
    explicit PatternBuilder(int bars, int rowsPerBar = 16);

    int rows() const { return pattern_.rows; }
    int rowsPerBar() const { return rowsPerBar_; }

    // A volume of -1 leaves the volume column empty: the note plays at its instrument's level.
    PatternBuilder& melody(int channel, Instrument instrument, std::string_view notes, int rowsPerToken = 2,
                           int volume = -1, int fromRow = 0);
    // Sets the chord timeline (used by pads, bass and arpeggios) and plays it on the three
    // pad channels, each chord voiced closely around `centre` (a MIDI note).
    PatternBuilder& chords(std::string_view symbols, int rowsPerChord, Instrument instrument = kPad,
                           int centre = 62, int volume = -1);
    // Sets the chord timeline only (for parts without pads).
    PatternBuilder& harmony(std::string_view symbols, int rowsPerChord);
    PatternBuilder& bass(std::string_view figure, int rowsPerToken, int lowestRoot = 36, int volume = -1,
                         Instrument instrument = kBass);
    PatternBuilder& arpeggio(int channel, std::string_view figure, int rowsPerToken, int lowestRoot = 60,
                             int volume = -1, Instrument instrument = kPluck);
    // The groove in every bar from `fromBar` up to (not including) `toBar` (-1: to the end).
    PatternBuilder& drums(const Groove& groove, int fromBar = 0, int toBar = -1);
    // A copy of a channel's notes `delayRows` later on another channel, quieter: an echo.
    PatternBuilder& echo(int fromChannel, int toChannel, int delayRows, int volume, int transpose = 0);

    PatternBuilder& note(int row, int channel, int midi, Instrument instrument, int volume = -1);
    PatternBuilder& keyOff(int row, int channel);
    PatternBuilder& tempo(int bpm); // on the control channel's first row

    const XmPattern& pattern() const { return pattern_; }

private:
    std::optional<Chord> chordAt(int row) const;
    void figureLine(int channel, Instrument instrument, std::string_view figure, int rowsPerToken, int lowestRoot,
                    int volume);

    XmPattern pattern_;
    int rowsPerBar_;
    std::vector<std::optional<Chord>> harmony_; // per row
};

} // namespace music
