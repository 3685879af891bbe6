#include "platform/soundoutput.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

namespace {

// The longest the output waits at its end for the last fades to play (a device buffer or two).
constexpr int kFadeWaitMilliseconds = 60;

} // namespace

SoundOutput::Lock::Lock(std::uint32_t device) : device_(device) {
    if (device_ != 0)
        SDL_LockAudioDevice(device_);
}

SoundOutput::Lock::~Lock() {
    if (device_ != 0)
        SDL_UnlockAudioDevice(device_);
}

SoundOutput::SoundOutput() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    driverStarted_ = subsystemStarted_;
    if (driverStarted_ && openDevice())
        return;
    // No usable device (a headless machine, no sound server): mix into the silent driver so the
    // game runs the same way, just without sound.
    if (driverStarted_)
        SDL_AudioQuit();
    driverStarted_ = SDL_AudioInit("dummy") == 0;
    if (driverStarted_ && openDevice())
        return;
    std::fprintf(stderr, "No sound output: %s\n", SDL_GetError());
}

SoundOutput::~SoundOutput() {
    if (device_ != 0) {
        // Let what still sounds fade out before the device goes.
        if (deviceRunning_) {
            withMix([](SoundMix& mix) { mix.stopAll(); });
            for (int waited = 0; waited < kFadeWaitMilliseconds && !withMix([](SoundMix& mix) { return mix.silent(); });
                 waited += 5)
                SDL_Delay(5);
        }
        SDL_CloseAudioDevice(device_);
    }
    if (subsystemStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    else if (driverStarted_)
        SDL_AudioQuit();
}

bool SoundOutput::openDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = SoundMix::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SoundOutput::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0)
        return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    return true;
}

void SoundOutput::start() {
    running_ = true;
    if (device_ != 0 && !deviceRunning_)
        SDL_PauseAudioDevice(device_, 0);
    deviceRunning_ = true;
}

void SoundOutput::stop() {
    running_ = false;
    withMix([](SoundMix& mix) { mix.stopAll(); });
}

void SoundOutput::fill(void* self, std::uint8_t* stream, int length) {
    auto* output = static_cast<SoundOutput*>(self);
    output->mix_.render(reinterpret_cast<std::int16_t*>(stream), length / int(2 * sizeof(std::int16_t)));
}

} // namespace platform
