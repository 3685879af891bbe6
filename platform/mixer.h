#pragma once
// Mixes playing samples into 16-bit stereo output. No SDL here: the audio device calls mix()
// from its callback, and tests call it directly. Nothing is allocated while mixing.

#include "platform/audiosample.h"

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
    void stopSample(const AudioSample& sample);
    void stopAll();
    int playingCount() const;

    // Writes `frames` interleaved stereo frames: the sum of all playing voices, clipped.
    void mix(std::int16_t* out, int frames);

private:
    struct Voice {
        const AudioSample* sample = nullptr; // null: free
        std::size_t position = 0;            // next frame
        std::int32_t leftGain = 0;           // 1 << 15 is full volume
        std::int32_t rightGain = 0;
        std::uint64_t startedAt = 0;
    };

    void mixChunk(std::int16_t* out, int frames);

    std::array<Voice, kVoices> voices_{};
    std::array<std::int32_t, kChunkFrames * 2> accumulator_{};
    std::uint64_t playCounter_ = 0;
};

} // namespace platform
