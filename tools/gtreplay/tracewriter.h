#pragma once
// The trace of a headless game: one JSON object per tick and line, with the play state, the
// time, gems, score and lives, the camera, the object number of every cell the tick changed,
// and the sounds and music orders the tick handed to the sound output. Two traces of the same
// level show where two runs part.

#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/soundqueue.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace tools {

class TraceWriter final : public engine::AudioObserver {
public:
    // Remembers the cave as loaded, so the first tick lists what it changed of it.
    TraceWriter(std::ostream& out, const engine::Level& level);

    void soundsPlayed(std::span<const engine::SoundQueue::Entry> sounds) override;
    void musicOrdered(engine::MusicOrder order) override;

    // Writes the line of the tick just played (counted from 1) and starts the next.
    void tickPlayed(long tick, const engine::Level& level);

private:
    std::ostream& out_;
    std::vector<std::int32_t> cells_; // the object numbers after the previous tick
    std::string sounds_;              // the tick's sounds, already as JSON objects
    std::string music_;               // the tick's music orders, as JSON numbers
    std::string line_;                // reused for every line
};

// A JSON string literal of `text`.
std::string jsonString(std::string_view text);

} // namespace tools
