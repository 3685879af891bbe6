#pragma once
// Reading music written as text in the scores: note names and chord symbols.

#include <cstdint>
#include <string_view>
#include <vector>

namespace music {

// "C4" is middle C (MIDI 60); sharps "F#3", flats "Bb2". Throws std::invalid_argument.
int midiNote(std::string_view name);
// The XM note value of a MIDI note (C4 = XM C-4). Throws std::invalid_argument outside XM's range.
std::uint8_t xmNote(int midi);

// A chord as a root pitch class (0 = C .. 11 = B) and intervals above the root in semitones.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
    bool operator==(const Chord&) const = default;
};
// "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4", "Dsus2", "Bdim", "Caug", "E5" (power chord).
// Throws std::invalid_argument.
Chord chord(std::string_view symbol);

// Splits text at blanks and "|" (bar lines, for the reader only).
std::vector<std::string_view> tokens(std::string_view text);

} // namespace music
