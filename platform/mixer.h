#pragma once
// Mixes playing samples into a wide stereo sum. No SDL here: the sound mix calls mix() for the
// output, and tests call it directly. Nothing is allocated while mixing.

#include "platform/audiosample.h"
#include "platform/declick.h"

#include <array>
#include <cstdint>

namespace platform {

class Mixer {
public:
    static constexpr int kVoices = 32;
    static constexpr int kChunkFrames = 512;

    // Starts `sample` from its beginning at `volume` (0..1) and `pan` (-1 left .. 1 right) on a
    // free voice, or on the one that has played longest when all are busy. The sample must stay
    // alive while it plays (see stopSample). Returns the voice used.
    int play(const AudioSample& sample, float volume = 1.0f, float pan = 0.0f);
    // Stopped playbacks end at once; their next few milliseconds fade out in the mix, taken
    // from the sample now, so the sample may go away right after.
    void stopSample(const AudioSample& sample);
    void stopAll();
    int playingCount() const;
    // Nothing plays and no faded end is waiting.
    bool silent() const;

    // Adds `frames` interleaved stereo frames to `out`: the sum of all playing voices and the
    // faded ends of stopped ones, at 16-bit scale but not limited to it.
    void mix(std::int32_t* out, int frames);

private:
    struct Voice {
        const AudioSample* sample = nullptr; // null: free
        std::size_t position = 0;            // next frame
        std::int32_t leftGain = 0;           // 1 << 15 is full volume
        std::int32_t rightGain = 0;
        std::uint64_t startedAt = 0;
    };

    // Adds up to `frames` frames of the voice from its position to `out` and moves it on.
    static int mixVoice(Voice& voice, std::int32_t* out, int frames);
    void release(Voice& voice);

    std::array<Voice, kVoices> voices_{};
    ReleaseTail tail_;
    std::uint64_t playCounter_ = 0;
};

} // namespace platform
