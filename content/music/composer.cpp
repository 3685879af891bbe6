/*
 * Turns score text (note lines, chord symbols, chord-tone figures and drum grooves) into cells of
 * the XmPattern that PatternBuilder owns. Each public method writes into `pattern_` and returns
 * the builder, so calls chain. `harmony` and `chords` fill the per-row chord timeline `harmony_`,
 * which `bass` and `arpeggio` read through `figureLine`, so a chord call must come before them.
 * Later writes to the same row and channel overwrite earlier ones. `echo` copies cells that are
 * already written, so it must follow the part it copies.
 */
#include "content/music/composer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace music {

namespace {

// Writes the level as 0x10 plus a level clamped to 0..64, so out-of-range levels are pinned. For
// example, 40 becomes 0x38.
std::uint8_t volumeColumn(int volume) {
    return static_cast<std::uint8_t>(0x10 + std::clamp(volume, 0, 64));
}

int toneOf(const Chord& c, char token) {
    const auto& iv = c.intervals;
    // A third interval above 8 is taken as not being a fifth, and 7 is used instead. The power
    // chord {0,7,12} has 12 there, so its '5' is 7. Chords with fewer than four intervals get 10
    // as their seventh.
    const int fifth = iv.size() > 2 && iv[2] <= 8 ? iv[2] : 7;
    const int seventh = iv.size() > 3 ? iv[3] : 10;
    switch (token) {
    case '1': return 0;
    // For a power chord, iv[1] is 7, so '3' sounds the fifth.
    case '3': return iv[1];
    case '5': return fifth;
    case '7': return seventh;
    case '8': return 12;
    case '0': return iv[1] + 12;
    case '+': return fifth + 12;
    case 'v': return fifth - 12;
    }
    // Any other character throws. Callers pass only a token's first character, so "5x" is read as
    // '5'.
    throw std::invalid_argument(std::string("bad figure token \"") + token + "\"");
}

// The pitch classes a three-voice pad plays: a triad whole; a seventh chord without its fifth.
std::vector<int> padTones(const Chord& c) {
    if (c.intervals.size() > 3)
        return {c.intervals[0], c.intervals[1], c.intervals[3]};
    return c.intervals;
}

} // namespace

// `harmony_` starts with one empty optional per row, so rows that no chord call reaches report no
// chord.
PatternBuilder::PatternBuilder(int bars, int rowsPerBar)
    : pattern_(bars * rowsPerBar, kChannelCount), rowsPerBar_(rowsPerBar),
      harmony_(static_cast<std::size_t>(bars * rowsPerBar)) {}

PatternBuilder& PatternBuilder::note(int row, int channel, int midi, Instrument instrument, int volume) {
    // Only the row is range-checked here, which gives a readable error when a line runs off the
    // pattern.
    if (row < 0 || row >= rows())
        throw std::invalid_argument("note at row " + std::to_string(row) + " of a " + std::to_string(rows()) +
                                    "-row pattern");
    XmCell& cell = pattern_.at(row, channel);
    cell.note = xmNote(midi);
    cell.instrument = instrument;
    // A negative volume leaves the volume column at 0, so the instrument's own level applies.
    cell.volume = volume < 0 ? 0 : volumeColumn(volume);
    return *this;
}

PatternBuilder& PatternBuilder::keyOff(int row, int channel) {
    XmCell& cell = pattern_.at(row, channel);
    // The whole cell is cleared first, so any instrument, volume or effect written earlier on that
    // row is dropped.
    cell = XmCell{};
    cell.note = kKeyOff;
    return *this;
}

PatternBuilder& PatternBuilder::tempo(int bpm) {
    XmCell& cell = pattern_.at(0, kChControl);
    cell.effect = kEffectSetTempo;
    // The BPM is clamped to 32..255.
    cell.param = static_cast<std::uint8_t>(std::clamp(bpm, 32, 255));
    return *this;
}

PatternBuilder& PatternBuilder::melody(int channel, Instrument instrument, std::string_view notes, int rowsPerToken,
                                       int volume, int fromRow) {
    int row = fromRow;
    for (std::string_view token : tokens(notes)) {
        if (row >= rows())
            throw std::invalid_argument("melody runs past the pattern's end: \"" + std::string(notes) + "\"");
        // "." and "-" write nothing, so the previous note rings on. With the default 2 rows per
        // token, a 16-row bar holds 8 tokens, and a ninth would start at row 16 and throw after
        // the first eight were written.
        if (token == "^")
            keyOff(row, channel);
        else if (token != "." && token != "-")
            note(row, channel, midiNote(token), instrument, volume);
        row += rowsPerToken;
    }
    return *this;
}

PatternBuilder& PatternBuilder::harmony(std::string_view symbols, int rowsPerChord) {
    int row = 0;
    std::optional<Chord> current;
    for (std::string_view token : tokens(symbols)) {
        // A leading "." leaves `current` empty, so those rows get no chord.
        if (token != ".")
            current = chord(token);
        // Rows past the pattern's end are dropped silently. Rows after the last token keep their
        // earlier chord.
        for (int r = row; r < row + rowsPerChord && r < rows(); ++r)
            harmony_[static_cast<std::size_t>(r)] = current;
        row += rowsPerChord;
    }
    return *this;
}

PatternBuilder& PatternBuilder::chords(std::string_view symbols, int rowsPerChord, Instrument instrument, int centre,
                                       int volume) {
    // The timeline is set first, so pads, bass and arpeggios all read the same chords.
    harmony(symbols, rowsPerChord);
    std::vector<int> previous;
    int row = 0;
    for (std::string_view token : tokens(symbols)) {
        if (token != "." && row < rows()) {
            // Close voicing: each chord tone in the octave around `centre`, so the pads move
            // by small steps from chord to chord.
            const Chord c = chord(token);
            std::vector<int> voicing;
            for (int interval : padTones(c)) {
                const int pc = (c.root + interval) % 12;
                // This picks the pitch of class `pc` in [centre−6, centre+5]. With centre 62 the
                // range is 56..67, and F#m (root 6; pcs 6, 9, 1) gives 66, 57 and 61, which sort
                // to 57, 61, 66.
                const int pitch = centre - 6 + ((pc - (centre - 6)) % 12 + 12) % 12;
                voicing.push_back(pitch);
            }
            std::sort(voicing.begin(), voicing.end());
            // A tone the chord names twice (the octave of a power chord) goes an octave up.
            for (std::size_t v = 1; v < voicing.size(); ++v)
                if (voicing[v] == voicing[v - 1])
                    voicing[v] += 12;
            // The octave shift can break the order, so the voicing is sorted again.
            std::sort(voicing.begin(), voicing.end());
            for (std::size_t v = 0; v < voicing.size() && v < 3; ++v) {
                const int channel = kChPad1 + static_cast<int>(v);
                // Compares voice by voice with the last chord actually struck, since "." chords
                // leave `previous` unchanged. The first row always strikes.
                const bool held = row > 0 && v < previous.size() && previous[v] == voicing[v];
                if (!held) // a voice that stays on its note keeps sounding
                    note(row, channel, voicing[v], instrument, volume);
            }
            previous = voicing;
        }
        row += rowsPerChord;
    }
    return *this;
}

std::optional<Chord> PatternBuilder::chordAt(int row) const {
    // The row must lie in 0..rows()−1, and `figureLine` passes only such rows.
    return harmony_[static_cast<std::size_t>(row)];
}

void PatternBuilder::figureLine(int channel, Instrument instrument, std::string_view figure, int rowsPerToken,
                                int lowestRoot, int volume) {
    const std::vector<std::string_view> steps = tokens(figure);
    if (steps.empty())
        return;
    std::size_t step = 0;
    for (int row = 0; row < rows(); row += rowsPerToken, ++step) {
        // The figure repeats over the whole pattern from row 0. "1 5 8 5" at one row per token
        // plays four times in 16 rows.
        const std::string_view token = steps[step % steps.size()];
        if (token == ".")
            continue;
        if (token == "^") {
            keyOff(row, channel);
            continue;
        }
        const std::optional<Chord> c = chordAt(row);
        // Only tone tokens need a chord, so "." and "^" work without harmony.
        if (!c)
            throw std::invalid_argument("a bass or arpeggio line needs chords first");
        // The root sits in the octave from `lowestRoot` up.
        const int root = lowestRoot + ((c->root - lowestRoot) % 12 + 12) % 12;
        // The sum goes through `xmNote`, which throws outside XM's note range.
        note(row, channel, root + toneOf(*c, token[0]), instrument, volume);
    }
}

PatternBuilder& PatternBuilder::bass(std::string_view figure, int rowsPerToken, int lowestRoot, int volume,
                                     Instrument instrument) {
    figureLine(kChBass, instrument, figure, rowsPerToken, lowestRoot, volume);
    return *this;
}

PatternBuilder& PatternBuilder::arpeggio(int channel, std::string_view figure, int rowsPerToken, int lowestRoot,
                                         int volume, Instrument instrument) {
    figureLine(channel, instrument, figure, rowsPerToken, lowestRoot, volume);
    return *this;
}

PatternBuilder& PatternBuilder::drums(const Groove& groove, int fromBar, int toBar) {
    const int bars = rows() / rowsPerBar_;
    // Any `toBar` outside 0..bars, including −1, means the last bar.
    if (toBar < 0 || toBar > bars)
        toBar = bars;
    // Blanks and "|" are stripped, then one character is read per row. Extra characters past a bar
    // are ignored, a shorter or empty string leaves the rest of the bar untouched, and other
    // characters such as "." rest.
    const auto line = [&](std::string_view hits, int channel, Instrument instrument, int soft) {
        std::string steps;
        for (char c : hits)
            if (c != ' ' && c != '|')
                steps += c;
        for (int bar = fromBar; bar < toBar; ++bar) {
            for (int i = 0; i < rowsPerBar_ && i < int(steps.size()); ++i) {
                const int row = bar * rowsPerBar_ + i;
                switch (steps[static_cast<std::size_t>(i)]) {
                case 'x': note(row, channel, 60, instrument); break;
                case 'o': note(row, channel, 60, instrument, soft); break;
                // A crash plays on the line's own channel at the instrument's level.
                case 'c': note(row, channel, 60, kCrash); break;
                default: break;
                }
            }
        }
    };
    line(groove.kick, kChKick, kKick, 36);
    line(groove.snare, kChSnare, kSnare, 16);
    line(groove.hat, kChHat, kHat, 14);
    return *this;
}

PatternBuilder& PatternBuilder::echo(int fromChannel, int toChannel, int delayRows, int volume, int transpose) {
    // The loop stops where an echo would land past the end, so late notes get no echo.
    for (int row = 0; row + delayRows < rows(); ++row) {
        const XmCell& source = pattern_.at(row, fromChannel);
        if (source.note == 0)
            continue;
        XmCell& target = pattern_.at(row + delayRows, toChannel);
        // The whole cell is copied, effect included, so a key-off is echoed unchanged.
        target = source;
        if (source.note != kKeyOff) {
            // Transposed notes are clamped into 1..96. Note 75 with transpose 12 becomes 87.
            target.note = static_cast<std::uint8_t>(std::clamp(source.note + transpose, 1, 96));
            target.volume = volumeColumn(volume);
        }
    }
    return *this;
}

} // namespace music
