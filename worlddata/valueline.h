#pragma once
// The value-line rules shared by every line-positional world file: a key line is
// key + " : " + value, read by position, never by comparing keys.

#include <cstdint>
#include <optional>
#include <string>

namespace worlddata {

class LineReader;

// The text two characters after the first ':' (at most 999 characters); empty without ':'.
std::string valueOf(const std::string& line);

// Field n (from 1) of a list value "a;b;c;": the text before the n-th ';', or "-999".
std::string listField(const std::string& value, int n);

// True exactly when the value, lower-cased, is "yes".
bool isYes(const std::string& value);

// Section number of a header line "[N]", "[NN]" or "[NNN]" by the character positions of
// the header rule. Empty when the characters there are not digits.
std::optional<int> sectionNumber(const std::string& line);

// Strict decimal conversion: optional '-', then digits, fitting 32 bits.
std::optional<std::int32_t> parseDecimal(const std::string& text);

std::string toLower(std::string text);

// Reading helpers that report a bad value at the reader's current line.
std::int32_t readInt(LineReader& in, const char* what);
std::int8_t readInt8(LineReader& in, const char* what);  // keeps the low 8 bits
bool readYes(LineReader& in, const char* what);
std::string readText(LineReader& in, const char* what, std::size_t maxLength = 255);

} // namespace worlddata
