/*
 * Reads, writes and compares outcomes. The file is the line "GTOUTCOME 1" followed by seven "Key :
 * value" lines in a fixed order: Ticks, Exit, Time, Gems, Score, Lives, Cave. parseOutcome reads
 * these strictly in that order through a LineReader, reporting problems through its fail, and
 * outcomeText writes them in the same order. outcomeDifferences lists the fields where a stored
 * and a played outcome disagree.
 */
#include "gemtrove/engine/outcome.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <charconv>
#include <limits>

namespace engine {

namespace fs = std::filesystem;
using worlddata::LineReader;

namespace {

constexpr std::string_view kMagic = "GTOUTCOME 1";

// The value of a "Key : value" line with exactly this key.
std::string_view valueOf(LineReader& in, std::string_view key) {
    // The key must match in case and keep the single spaces around the colon, so "Ticks: 5" and
    // "ticks : 5" both fail.
    const std::string& line = in.next(std::string(key).c_str());
    const std::string prefix = std::string(key) + " : ";
    if (line.rfind(prefix, 0) != 0)
        in.fail("expected \"" + prefix + "...\"");
    return std::string_view(line).substr(prefix.size());
}

template <typename Number>
Number numberOf(LineReader& in, std::string_view key, Number low, Number high, int base = 10) {
    const std::string_view text = valueOf(in, key);
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Rejects an empty value; text that from_chars cannot start on, such as "+5", " 5" or "0x1f";
    // trailing characters as in "12x"; an overflow; and a value outside low..high. For example,
    // "-3" reads as a long and then fails the range check from 0.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        in.fail(std::string(key) + " \"" + std::string(text) + "\" is not a " + (base == 16 ? "hexadecimal " : "") +
                "number from " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

// Always gives 16 lower-case hexadecimal digits padded with leading zeros: 255 becomes
// "00000000000000ff". The longest value needs 16 characters, which fits the 17-byte buffer.
std::string hex(std::uint64_t value) {
    char text[17];
    auto result = std::to_chars(text, text + sizeof text, value, 16);
    std::string digits(text, result.ptr);
    return std::string(16 - digits.size(), '0') + digits;
}

} // namespace

Outcome outcomeOf(const HeadlessResult& r) {
    // The result's diamonds become the outcome's gems.
    return Outcome{r.ticks, r.exitReached, r.time, r.diamonds, r.score, r.lives, r.caveHash};
}

Outcome parseOutcome(const fs::path& name, const std::string& text) {
    LineReader in(name, text);
    // The first line must equal the magic exactly, with nothing after it.
    if (in.next("the first line \"GTOUTCOME 1\"") != kMagic)
        in.fail("not an outcome file (the first line must be \"GTOUTCOME 1\")");
    Outcome o;
    o.ticks = numberOf<long>(in, "Ticks", 0, 10'000'000);
    const std::string_view exit = valueOf(in, "Exit");
    if (exit != "yes" && exit != "no")
        in.fail("Exit \"" + std::string(exit) + "\" is neither \"yes\" nor \"no\"");
    o.exitReached = exit == "yes";
    o.time = numberOf<int>(in, "Time", 0, 9999);
    o.gems = numberOf<int>(in, "Gems", 0, 99'999);
    o.score = numberOf<int>(in, "Score", 0, std::numeric_limits<int>::max());
    o.lives = numberOf<int>(in, "Lives", 0, 99);
    // Cave is read in hexadecimal over the whole 64-bit range, so any hash that hex writes fits.
    o.caveHash = numberOf<std::uint64_t>(in, "Cave", 0, std::numeric_limits<std::uint64_t>::max(), 16);
    // Extra lines are accepted only while they are empty, so trailing blank lines pass but any
    // text after Cave fails.
    while (!in.atEnd())
        if (!in.next("the end").empty())
            in.fail("more lines than an outcome holds");
    return o;
}

Outcome readOutcome(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = worlddata::readBytes(file);
    return parseOutcome(file, std::string(bytes.begin(), bytes.end()));
}

std::string outcomeText(const Outcome& o) {
    worlddata::LineWriter out;
    out.line(std::string(kMagic));
    out.line("Ticks : " + std::to_string(o.ticks));
    out.line(std::string("Exit : ") + (o.exitReached ? "yes" : "no"));
    out.line("Time : " + std::to_string(o.time));
    out.line("Gems : " + std::to_string(o.gems));
    out.line("Score : " + std::to_string(o.score));
    out.line("Lives : " + std::to_string(o.lives));
    out.line("Cave : " + hex(o.caveHash));
    return out.text();
}

void writeOutcome(const fs::path& file, const Outcome& outcome) {
    worlddata::writeFileAtomically(file, outcomeText(outcome));
}

// Compares the values in their written form, the hash as 16 hex digits, one line per difference in
// file order. Equal outcomes give the empty string, for example ticks 300 against 300 adds
// nothing.
std::string outcomeDifferences(const Outcome& stored, const Outcome& played) {
    std::string out;
    auto compare = [&out](const char* what, const std::string& a, const std::string& b) {
        if (a != b)
            out += std::string(what) + ": stored " + a + ", played " + b + "\n";
    };
    compare("ticks", std::to_string(stored.ticks), std::to_string(played.ticks));
    compare("exit reached", stored.exitReached ? "yes" : "no", played.exitReached ? "yes" : "no");
    compare("time", std::to_string(stored.time), std::to_string(played.time));
    compare("gems", std::to_string(stored.gems), std::to_string(played.gems));
    compare("score", std::to_string(stored.score), std::to_string(played.score));
    compare("lives", std::to_string(stored.lives), std::to_string(played.lives));
    compare("cave hash", hex(stored.caveHash), hex(played.caveHash));
    return out;
}

} // namespace engine
