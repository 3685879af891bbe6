#include "platform/audiodevice.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

class AudioDevice::Lock {
public:
    explicit Lock(std::uint32_t device) : device_(device) {
        if (device_ != 0)
            SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_ != 0)
            SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::uint32_t device_;
};

AudioDevice::AudioDevice() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    driverStarted_ = subsystemStarted_;
    if (driverStarted_ && openDevice())
        return;
    // No usable device (a headless machine, no sound server): play into the silent driver so the
    // program runs the same way, just without sound.
    if (driverStarted_)
        SDL_AudioQuit();
    driverStarted_ = SDL_AudioInit("dummy") == 0;
    if (driverStarted_ && openDevice())
        return;
    std::fprintf(stderr, "No sound output: %s\n", SDL_GetError());
}

AudioDevice::~AudioDevice() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (subsystemStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    else if (driverStarted_)
        SDL_AudioQuit();
}

bool AudioDevice::openDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &AudioDevice::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0)
        return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::fill(void* self, std::uint8_t* stream, int length) {
    auto* device = static_cast<AudioDevice*>(self);
    device->mixer_.mix(reinterpret_cast<std::int16_t*>(stream), length / int(2 * sizeof(std::int16_t)));
}

int AudioDevice::addSample(std::span<const std::uint8_t> wave) {
    auto sample = std::make_unique<AudioSample>(decodeWave(wave, kRate));
    Lock lock(device_);
    samples_.push_back(std::move(sample));
    return static_cast<int>(samples_.size()) - 1;
}

void AudioDevice::play(int sample, float volume, float pan) {
    if (sample < 0 || sample >= static_cast<int>(samples_.size()))
        return;
    Lock lock(device_);
    mixer_.play(*samples_[sample], volume, pan);
}

void AudioDevice::stopAll() {
    Lock lock(device_);
    mixer_.stopAll();
}

void AudioDevice::clearSamples() {
    Lock lock(device_);
    mixer_.stopAll();
    samples_.clear();
}

} // namespace platform
