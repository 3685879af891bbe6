#pragma once
// The game's sound output on SDL2's audio subsystem (no SDL window): a SoundMix of samples and
// tracker music played at 44100 Hz, 16 bit, stereo. Without a usable sound device it falls back
// to SDL's silent "dummy" driver, and without that it stays silent; it never fails.
// The output starts paused: start() lets it run, stop() ends everything playing. Once started
// the device keeps running, so that what stop() ends can fade out instead of being cut.

#include "platform/soundmix.h"

#include <cstdint>
#include <string>
#include <utility>

namespace platform {

class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool isOpen() const { return device_ != 0; }
    const std::string& driverName() const { return driver_; } // empty when silent
    bool running() const { return running_; }

    void start();
    void stop();

    // Runs `change(mix)` with the audio callback held off, so the mix never changes mid-buffer.
    template <typename Change>
    decltype(auto) withMix(Change&& change) {
        Lock lock(device_);
        return std::forward<Change>(change)(mix_);
    }

private:
    class Lock {
    public:
        explicit Lock(std::uint32_t device);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        std::uint32_t device_;
    };

    static void fill(void* self, std::uint8_t* stream, int length);
    bool openDevice();

    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false; // through SDL_InitSubSystem, else through SDL_AudioInit
    bool driverStarted_ = false;
    bool running_ = false;
    bool deviceRunning_ = false; // unpaused by the first start()
    std::string driver_;
    SoundMix mix_;
};

} // namespace platform
