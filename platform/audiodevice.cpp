/*
 * Keeps handles into the shared output's mix. addSample decodes the wave at the output rate before
 * touching the mix, then registers it through withMix. The handle it returns is the sample's
 * position in samples_, which play and clearSamples translate back to the mix's id.
 */
#include "platform/audiodevice.h"

namespace platform {

AudioDevice::AudioDevice() { output_.start(); }

int AudioDevice::addSample(std::span<const std::uint8_t> wave) {
    AudioSample sound = decodeWave(wave, kRate); // outside the output's lock: decoding takes a while
    const int id = output_.withMix(
        [&](SoundMix& mix) { return mix.addSample(std::move(sound), 0, SoundMix::WhenFull::skip); });
    // The handle is this list's index, not the mix id, so handles run 0, 1, 2 … in the order
    // samples were added.
    samples_.push_back(id);
    return static_cast<int>(samples_.size()) - 1;
}

void AudioDevice::play(int sample, float volume, float pan) {
    if (sample < 0 || sample >= static_cast<int>(samples_.size()))
        return;
    output_.withMix([&](SoundMix& mix) { mix.playSample(samples_[sample], volume, pan); });
}

void AudioDevice::stopAll() {
    output_.withMix([](SoundMix& mix) { mix.stopAll(); });
}

void AudioDevice::clearSamples() {
    output_.withMix([&](SoundMix& mix) {
        for (int id : samples_)
            mix.freeSample(id);
    });
    // Once the list is emptied, every earlier handle falls out of range and play ignores it.
    samples_.clear();
}

} // namespace platform
