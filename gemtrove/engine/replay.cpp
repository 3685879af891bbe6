/*
 * Reads and writes replay files and parses direction scripts. A replay file is a magic line, a
 * header of "Key : value" lines (World, Level, Seed, Lives, Ticks) and then run-length lines of
 * "letters count". parseReplay checks every field through LineReader, which reports the failing
 * line. replayText writes the same format back by merging equal neighbouring ticks, so a replay
 * read back from its own text should compare equal. Inputs are written as ordered letters by
 * inputLetters and read back by parseInputLetters, which both the replay reader and the script
 * parser use.
 */
#include "gemtrove/engine/replay.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <charconv>
#include <limits>

namespace engine {

namespace fs = std::filesystem;
using worlddata::FileError;
using worlddata::LineReader;

namespace {

constexpr std::string_view kMagic = "GTREPLAY 1";

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    // The whole text must be the number: "12" parses, "12 " or "x12" leave end short of the text's
    // end and give nullopt, and so does an out-of-range value, through error.
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// "Key : value" with exactly this key.
std::string_view keyValue(LineReader& in, std::string_view key) {
    // The key doubles as the description of what next() expects, for its message at the end of the
    // file.
    const std::string& line = in.next(std::string(key).c_str());
    const std::string prefix = std::string(key) + " : ";
    // rfind at position 0 is a prefix test, so "World : x" passes and "Worlds : x" or "World: x"
    // fail.
    if (line.rfind(prefix, 0) != 0)
        in.fail("expected \"" + prefix + "...\"");
    return std::string_view(line).substr(prefix.size());
}

template <typename Number>
Number numberValue(LineReader& in, std::string_view key, Number low, Number high) {
    std::string_view text = keyValue(in, key);
    std::optional<Number> value = parseNumber<Number>(text);
    // Both bounds are inclusive; a value that does not parse at all gets the same message as one
    // out of range.
    if (!value || *value < low || *value > high)
        in.fail(std::string(key) + " \"" + std::string(text) + "\" is not a number from " +
                std::to_string(low) + " to " + std::to_string(high));
    return *value;
}

} // namespace

std::string inputLetters(const InputState& input) {
    std::string letters;
    if (input.up)
        letters += 'U';
    if (input.down)
        letters += 'D';
    if (input.left)
        letters += 'L';
    if (input.right)
        letters += 'R';
    if (input.fire)
        letters += 'F';
    // No pressed input is written "-" so that every run line has non-empty letters before its
    // space.
    return letters.empty() ? "-" : letters;
}

std::optional<InputState> parseInputLetters(std::string_view letters) {
    if (letters == "-")
        return InputState{};
    if (letters.empty())
        return std::nullopt;
    InputState input;
    constexpr std::string_view order = "UDLRF";
    std::size_t position = 0;
    for (char c : letters) {
        // Searching only from just past the last match makes the letters strictly follow "UDLRF":
        // for "UR", U is found at 0 and R at 3; for "RU", U is not found after position 4, and
        // "UU" fails in the same way.
        const std::size_t at = order.find(c, position);
        if (at == std::string_view::npos)
            return std::nullopt; // unknown, repeated or out of order
        position = at + 1;
        switch (c) {
        case 'U': input.up = true; break;
        case 'D': input.down = true; break;
        case 'L': input.left = true; break;
        case 'R': input.right = true; break;
        // Only 'F' can reach the default case, since find has already rejected every letter
        // outside "UDLRF".
        default: input.fire = true; break;
        }
    }
    return input;
}

Replay parseReplay(const fs::path& name, const std::string& text) {
    LineReader in(name, text);
    // The exact first line is required, with no extra spaces or a different version text.
    if (in.next("the first line \"GTREPLAY 1\"") != kMagic)
        in.fail("not a replay file (the first line must be \"GTREPLAY 1\")");
    Replay replay;
    replay.world = std::string(keyValue(in, "World"));
    if (replay.world.empty())
        in.fail("the world name is empty");
    const std::string_view level = keyValue(in, "Level");
    // "test" leaves level empty, which the header file maps to the test pair; any other text must
    // be 1 to 99.
    if (level != "test") {
        const std::optional<int> number = parseNumber<int>(level);
        if (!number || *number < 1 || *number > 99)
            in.fail("Level \"" + std::string(level) + "\" is neither 1 to 99 nor \"test\"");
        replay.level = *number;
    }
    replay.seed = numberValue<std::uint64_t>(in, "Seed", 0, std::numeric_limits<std::uint64_t>::max());
    replay.lives = numberValue<int>(in, "Lives", 0, 99);
    // Ten million ticks are more than 30 hours of play.
    const long ticks = numberValue<long>(in, "Ticks", 0, 10'000'000);

    while (!in.atEnd()) {
        const std::string& line = in.next("a run of inputs");
        // Empty lines between runs are skipped; they do not count as ticks.
        if (line.empty())
            continue;
        const std::size_t space = line.find(' ');
        const std::optional<InputState> input =
            space == std::string::npos ? std::nullopt : parseInputLetters(std::string_view(line).substr(0, space));
        const std::optional<long> count =
            space == std::string::npos ? std::nullopt : parseNumber<long>(std::string_view(line).substr(space + 1));
        if (!input || !count || *count < 1)
            in.fail("expected an input (letters of \"UDLRF\" in that order, or \"-\") and a count of ticks");
        // This is checked before inserting, so a line with a huge count fails here without first
        // growing the vector.
        if (static_cast<long>(replay.ticks.size()) + *count > ticks)
            in.fail("more ticks than the " + std::to_string(ticks) + " the header announces");
        replay.ticks.insert(replay.ticks.end(), static_cast<std::size_t>(*count), *input);
    }
    // Runs that end short of the announced count are caught only here, after the last line, and
    // the error therefore names the file without a line.
    if (static_cast<long>(replay.ticks.size()) != ticks)
        throw FileError(name, "the runs hold " + std::to_string(replay.ticks.size()) + " ticks, the header announces " +
                                  std::to_string(ticks));
    return replay;
}

Replay readReplay(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = worlddata::readBytes(file);
    return parseReplay(file, std::string(bytes.begin(), bytes.end()));
}

std::string replayText(const Replay& replay) {
    worlddata::LineWriter out;
    out.line(std::string(kMagic));
    out.line("World : " + replay.world);
    // An empty level is written back as "test", the same text that parseReplay turns into an empty
    // level.
    out.line("Level : " + (replay.level ? std::to_string(*replay.level) : std::string("test")));
    out.line("Seed : " + std::to_string(replay.seed));
    out.line("Lives : " + std::to_string(replay.lives));
    out.line("Ticks : " + std::to_string(replay.ticks.size()));
    std::size_t i = 0;
    while (i < replay.ticks.size()) {
        std::size_t run = 1;
        // Equal neighbouring inputs are merged, e.g. U, U, none, U gives the lines "U 2", "- 1",
        // "U 1".
        while (i + run < replay.ticks.size() && replay.ticks[i + run] == replay.ticks[i])
            ++run;
        out.line(inputLetters(replay.ticks[i]) + " " + std::to_string(run));
        i += run;
    }
    return out.text();
}

void writeReplay(const fs::path& file, const Replay& replay) {
    worlddata::writeFileAtomically(file, replayText(replay));
}

// Tokens are separated by any run of space, tab, CR or LF; a token is letters optionally followed
// by "*count".
std::vector<InputState> parseScript(const fs::path& name, std::string_view text) {
    std::vector<InputState> steps;
    std::size_t at = 0;
    while (at < text.size()) {
        if (std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos) {
            ++at;
            continue;
        }
        std::size_t end = text.find_first_of(" \t\r\n", at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view token = text.substr(at, end - at);
        at = end;

        const std::size_t star = token.find('*');
        // For "R*5" the letters are "R" and the count 5. "*3" fails because its letters are empty,
        // "R*" fails because the count text is empty, and "R*0" fails the check below.
        const std::optional<InputState> input = parseInputLetters(token.substr(0, star));
        std::optional<int> count = 1;
        if (star != std::string_view::npos)
            count = parseNumber<int>(token.substr(star + 1));
        // The cap of a million steps per token keeps one bad count from growing the vector without
        // bound.
        if (!input || !count || *count < 1 || *count > 1'000'000)
            throw FileError(name, "bad step \"" + std::string(token) +
                                      "\" (expected letters of \"UDLRF\" in that order or \"-\", optionally \"*count\")");
        steps.insert(steps.end(), static_cast<std::size_t>(*count), *input);
    }
    return steps;
}

} // namespace engine
