/*
 * Parses score text: note names into MIDI numbers, chord symbols into a root pitch class with
 * intervals, and lines into tokens. `midiNote` and `chord` share `readPitch` for the letter and
 * accidental, and any malformed input throws std::invalid_argument through `bad`. `xmNote` maps
 * MIDI numbers into XM's 1..96 note range.
 */
#include "content/music/notation.h"

#include <stdexcept>
#include <string>

namespace music {

namespace {

int pitchClass(char letter) {
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    }
    // Lowercase and any other character give −1, which `readPitch` rejects.
    return -1;
}

[[noreturn]] void bad(std::string_view what, std::string_view text) {
    throw std::invalid_argument("bad " + std::string(what) + " \"" + std::string(text) + "\"");
}

// Reads a letter and an optional accidental; returns semitones above the letter's C (B# is
// 12, Cb is -1) and advances `at` past them.
int readPitch(std::string_view text, std::size_t& at, const char* what) {
    if (text.empty() || pitchClass(text[0]) < 0)
        bad(what, text);
    int semitones = pitchClass(text[0]);
    at = 1;
    // Only one accidental is read, so the second '#' of "C##4" is left for `midiNote` to reject.
    if (at < text.size() && (text[at] == '#' || text[at] == 'b')) {
        semitones += text[at] == '#' ? 1 : -1;
        ++at;
    }
    return semitones;
}

} // namespace

int midiNote(std::string_view name) {
    std::size_t at = 0;
    const int semitones = readPitch(name, at, "note");
    // Exactly one octave digit, 0..8, must end the name.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8')
        bad("note", name);
    // "C4" gives 12·5+0 = 60, and "F#3" gives 12·4+6 = 54.
    return 12 * (name[at] - '0' + 1) + semitones; // the letter's octave counts: Cb4 is B3
}

std::uint8_t xmNote(int midi) {
    // C4 (60) becomes 49. The accepted range is MIDI 12..107.
    const int note = midi - 11;
    if (note < 1 || note > 96)
        throw std::invalid_argument("MIDI note " + std::to_string(midi) + " is outside the XM range");
    return static_cast<std::uint8_t>(note);
}

Chord chord(std::string_view symbol) {
    std::size_t at = 0;
    Chord c;
    // The root is folded into 0..11: Cb (−1) becomes 11 and B# (12) becomes 0.
    c.root = (readPitch(symbol, at, "chord") + 12) % 12;
    const std::string_view quality = symbol.substr(at);
    if (quality.empty()) c.intervals = {0, 4, 7};
    else if (quality == "m") c.intervals = {0, 3, 7};
    else if (quality == "7") c.intervals = {0, 4, 7, 10};
    else if (quality == "maj7") c.intervals = {0, 4, 7, 11};
    else if (quality == "m7") c.intervals = {0, 3, 7, 10};
    else if (quality == "sus4") c.intervals = {0, 5, 7};
    else if (quality == "sus2") c.intervals = {0, 2, 7};
    else if (quality == "dim") c.intervals = {0, 3, 6};
    else if (quality == "aug") c.intervals = {0, 4, 8};
    else if (quality == "5") c.intervals = {0, 7, 12};
    else bad("chord", symbol);
    return c;
}

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    // Runs of separators yield no empty tokens. Tabs are not separators. The views point into
    // `text`, which must outlive the result.
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '|' || text[at] == '\n'))
            ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '|' && text[end] != '\n')
            ++end;
        if (end > at)
            out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

} // namespace music
