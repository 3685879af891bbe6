/*
 * Parses value lines and section headers by character position, never by key text. It also turns a
 * LineReader's next line into a number, flag or string, with bad values reported through the
 * reader so messages carry its file and line.
 */
#include "worlddata/valueline.h"

#include "worlddata/textfile.h"

#include <cctype>
#include <limits>

namespace worlddata {

std::string valueOf(const std::string& line) {
    std::size_t colon = line.find(':');
    // Exactly one character after the colon is skipped and nothing is trimmed: "key : 5" gives
    // "5", while a line ending at ':' gives an empty value.
    if (colon == std::string::npos || colon + 2 > line.size())
        return {};
    return line.substr(colon + 2, 999);
}

std::string listField(const std::string& value, int n) {
    std::size_t start = 0;
    for (int i = 1;; ++i) {
        std::size_t semi = value.find(';', start);
        // Only fields closed by ';' count: for "a;b;c;" field 2 is "b", while text after the last
        // ';' or any n below 1 gives "-999".
        if (semi == std::string::npos)
            return "-999";
        if (i == n)
            return value.substr(start, semi - start);
        start = semi + 1;
    }
}

std::string toLower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isYes(const std::string& value) { return toLower(value) == "yes"; }

std::optional<int> sectionNumber(const std::string& line) {
    std::size_t digits = 1;
    // The digit count comes from where ']' sits: "[123]" has it at index 4, "[12]" at index 3, and
    // anything else is read as one digit at index 1.
    if (line.size() >= 5 && line[4] == ']')
        digits = 3;
    else if (line.size() >= 4 && line[3] == ']')
        digits = 2;
    if (line.size() < 1 + digits)
        return std::nullopt;
    int number = 0;
    for (std::size_t i = 1; i <= digits; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i])))
            return std::nullopt;
        number = number * 10 + (line[i] - '0');
    }
    return number;
}

std::optional<std::int32_t> parseDecimal(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // The bound allows one past the int32 maximum so "-2147483648" parses; the same magnitude
        // without '-' is rejected after the sign is applied.
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t readInt(LineReader& in, const char* what) {
    std::string value = valueOf(in.next(what));
    auto number = parseDecimal(value);
    if (!number)
        in.fail(std::string(what) + ": '" + value + "' is not a whole number");
    return *number;
}

std::int8_t readInt8(LineReader& in, const char* what) {
    // Only the low byte survives: 200 becomes -56, 300 becomes 44, and -1 stays -1.
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(readInt(in, what) & 0xFF));
}

bool readYes(LineReader& in, const char* what) { return isYes(valueOf(in.next(what))); }

std::string readText(LineReader& in, const char* what, std::size_t maxLength) {
    return valueOf(in.next(what)).substr(0, maxLength);
}

} // namespace worlddata
