#pragma once
// Plays a level by its replay headless through the game's own audio path (the audio library
// on the sound output, its mixer and module player) and keeps what the output would play:
// 44.1 kHz 16-bit stereo, 11 ms a tick, with the moments of every music call and stop. No
// device is needed: the output stays paused and the capture takes the frames itself.

#include "gemtrove/engine/caveplay.h"
#include "gemtrove/engine/replay.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace capture {

constexpr int kRate = 44100;

struct CaptureSettings {
    int musicVolume = 60; // the launcher's default sliders
    int soundVolume = 85;
    bool music = true; // the options "music" and "sound"
    bool sound = true;
    // At each of these ticks the player gives up the life (Escape twice); once dead, fire is
    // held after a short wait, so the level restarts or the game ends.
    std::vector<long> giveUpTicks;
    std::optional<long> stopTick; // the stop key "s"
    // After the game ended (game over or the stop key) the title music plays this long, as
    // the title screen starts it.
    double titleSeconds = 2.0;
};

enum class EventKind { musicOrder, stop, musicFree, titleMusic };

struct CaptureEvent {
    long frame = 0; // the first frame the call affects
    EventKind kind = EventKind::musicOrder;
    int order = 0;  // musicOrder: the order jumped to
};

struct Capture {
    std::vector<std::int16_t> samples; // interleaved left, right
    std::vector<CaptureEvent> events;
    // After every tick: the frames rendered so far and the module's order then (-1: none).
    std::vector<std::pair<long, int>> moduleOrders;
    engine::TickOutcome outcome = engine::TickOutcome::running;
    long ticks = 0;
    long frames() const { return static_cast<long>(samples.size() / 2); }
};

// Throws worlddata::FileError (or another std::exception) when the level or its media cannot
// be read.
Capture captureReplay(const std::filesystem::path& gameFolder, const engine::Replay& replay,
                      const CaptureSettings& settings = {});

} // namespace capture
