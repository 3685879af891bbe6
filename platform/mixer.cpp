#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kFullGain = 32768.0f;

std::int32_t gain(float value) {
    return static_cast<std::int32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * kFullGain));
}

} // namespace

int Mixer::play(const AudioSample& sample, float volume, float pan) {
    int chosen = 0;
    for (int i = 0; i < kVoices; ++i) {
        if (voices_[i].sample == nullptr) {
            chosen = i;
            break;
        }
        if (voices_[i].startedAt < voices_[chosen].startedAt)
            chosen = i;
    }
    // Pan as a balance: the far side fades out, the near side keeps the full volume.
    const float clampedPan = std::clamp(pan, -1.0f, 1.0f);
    Voice& voice = voices_[chosen];
    voice.sample = &sample;
    voice.position = 0;
    voice.leftGain = gain(volume * std::min(1.0f, 1.0f - clampedPan));
    voice.rightGain = gain(volume * std::min(1.0f, 1.0f + clampedPan));
    voice.startedAt = ++playCounter_;
    return chosen;
}

void Mixer::stopSample(const AudioSample& sample) {
    for (Voice& voice : voices_)
        if (voice.sample == &sample)
            voice.sample = nullptr;
}

void Mixer::stopAll() {
    for (Voice& voice : voices_)
        voice.sample = nullptr;
}

int Mixer::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& voice) { return voice.sample != nullptr; }));
}

void Mixer::mix(std::int16_t* out, int frames) {
    while (frames > 0) {
        const int chunk = std::min(frames, kChunkFrames);
        mixChunk(out, chunk);
        out += chunk * 2;
        frames -= chunk;
    }
}

void Mixer::mixChunk(std::int16_t* out, int frames) {
    std::fill_n(accumulator_.begin(), frames * 2, 0);
    for (Voice& voice : voices_) {
        if (voice.sample == nullptr)
            continue;
        const std::size_t remaining = voice.sample->frameCount() - voice.position;
        const int count = static_cast<int>(std::min<std::size_t>(remaining, frames));
        const std::int16_t* in = voice.sample->frames.data() + voice.position * 2;
        for (int i = 0; i < count; ++i) {
            accumulator_[i * 2] += (in[i * 2] * voice.leftGain) >> 15;
            accumulator_[i * 2 + 1] += (in[i * 2 + 1] * voice.rightGain) >> 15;
        }
        voice.position += count;
        if (voice.position >= voice.sample->frameCount())
            voice.sample = nullptr;
    }
    for (int i = 0; i < frames * 2; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(accumulator_[i], -32768, 32767));
}

} // namespace platform
