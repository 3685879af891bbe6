#pragma once
// What a replayed game came to, kept beside a level's solution replay ("levelNN.outcome") so
// that any change of the engine's behaviour shows up as a difference: the ticks played, whether
// the exit was reached, the time left, the gems, the score, the lives and a hash of the cave as
// the game ended.

#include "gemtrove/engine/headless.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct Outcome {
    long ticks = 0;
    bool exitReached = false;
    int time = 0;
    int gems = 0;
    int score = 0;
    int lives = 0;
    std::uint64_t caveHash = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const HeadlessResult& result);

// Readers throw worlddata::FileError naming the file, the line and the problem.
Outcome parseOutcome(const std::filesystem::path& name, const std::string& text);
Outcome readOutcome(const std::filesystem::path& file);
std::string outcomeText(const Outcome& outcome); // CR LF line ends
void writeOutcome(const std::filesystem::path& file, const Outcome& outcome);

// One line for each value that differs ("score: stored 120, played 135"); empty when equal.
std::string outcomeDifferences(const Outcome& stored, const Outcome& played);

} // namespace engine
