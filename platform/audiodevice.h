#pragma once
// Sound output on SDL2's audio subsystem (no SDL window): 44100 Hz, 16 bit, stereo. Without a
// usable sound device it falls back to SDL's silent "dummy" driver, and without that it stays
// silent; it never fails.

#include "platform/audiosample.h"
#include "platform/mixer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioDevice {
public:
    static constexpr int kRate = 44100;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return device_ != 0; }
    const std::string& driverName() const { return driver_; } // empty when silent

    // Decodes a RIFF WAVE and keeps it; returns the handle for play(). Throws worlddata::WaveError.
    int addSample(std::span<const std::uint8_t> wave);
    // Starts a kept sample; unknown handles are ignored.
    void play(int sample, float volume = 1.0f, float pan = 0.0f);
    void stopAll();
    // Stops everything and forgets every kept sample.
    void clearSamples();

private:
    static void fill(void* self, std::uint8_t* stream, int length);
    bool openDevice();

    class Lock; // holds the audio callback off while the mixer changes

    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false; // through SDL_InitSubSystem, else through SDL_AudioInit
    bool driverStarted_ = false;
    std::string driver_;
    Mixer mixer_;
    std::vector<std::unique_ptr<AudioSample>> samples_; // stable addresses for the mixer
};

} // namespace platform
