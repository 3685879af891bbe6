#pragma once
// Exact replays: a world, a level, a seed, the lives at the start and the input of every tick.
// With the same seed and inputs the engine plays the same game on every run.

#include "gemtrove/engine/input.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Replay {
    std::string world;
    std::optional<int> level; // none: the test pair "test.cfg"/"test.dat" of the game folder
    std::uint64_t seed = 0;
    int lives = 4;
    std::vector<InputState> ticks;

    bool operator==(const Replay&) const = default;
};

// Readers throw worlddata::FileError naming the file, the line and the problem.
Replay readReplay(const std::filesystem::path& file);
Replay parseReplay(const std::filesystem::path& name, const std::string& text);
std::string replayText(const Replay& replay); // CR LF line ends
void writeReplay(const std::filesystem::path& file, const Replay& replay);

// An input as its letters "UDLRF" (in that order), or "-" for none; and back (nullopt when
// the text is not such a set of letters).
std::string inputLetters(const InputState& input);
std::optional<InputState> parseInputLetters(std::string_view letters);

// A direction script: whitespace-separated tokens, each the input of one simulation step
// ("R", "UF", "-"), optionally repeated: "R*5" is five steps to the right. Throws
// worlddata::FileError naming `name` for a bad token.
std::vector<InputState> parseScript(const std::filesystem::path& name, std::string_view text);

} // namespace engine
