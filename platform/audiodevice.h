#pragma once
// Simple sample playback for the mini-games: decoded waves played once at a volume and pan,
// on the shared sound output (SDL2, 44100 Hz, 16 bit, stereo; silent when no device exists).

#include "platform/soundoutput.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioDevice {
public:
    static constexpr int kRate = SoundMix::kRate;

    AudioDevice();

    bool isOpen() const { return output_.isOpen(); }
    const std::string& driverName() const { return output_.driverName(); } // empty when silent

    // Decodes a RIFF WAVE and keeps it; returns the handle for play(). Throws worlddata::WaveError.
    int addSample(std::span<const std::uint8_t> wave);
    // Starts a kept sample; unknown handles are ignored.
    void play(int sample, float volume = 1.0f, float pan = 0.0f);
    void stopAll();
    // Stops everything and forgets every kept sample.
    void clearSamples();

private:
    SoundOutput output_;
    std::vector<int> samples_; // handle -> id in the sound mix
};

} // namespace platform
