/*
 * Keeps up to kVoices playing samples, each with a frame position and fixed-point left and right
 * gains, and adds them into an int32 stereo buffer. play picks a voice and sets its gains. mix
 * lets tail_ add its pending frames first, then adds every busy voice and frees each one that has
 * reached its sample's end. Stopping goes through release, which hands the voice's next frames to
 * tail_. playCounter_ numbers the starts.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Unity gain for the Q15 gains that mixVoice shifts back by 15: a value of 1.0 becomes 32768.
constexpr float kFullGain = 32768.0f;

std::int32_t gain(float value) {
    return static_cast<std::int32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * kFullGain));
}

} // namespace

int Mixer::play(const AudioSample& sample, float volume, float pan) {
    int chosen = 0;
    // A free voice ends the search at once. Otherwise chosen moves to the smallest startedAt,
    // which is the earliest start.
    for (int i = 0; i < kVoices; ++i) {
        if (voices_[i].sample == nullptr) {
            chosen = i;
            break;
        }
        if (voices_[i].startedAt < voices_[chosen].startedAt)
            chosen = i;
    }
    Voice& voice = voices_[chosen];
    if (voice.sample != nullptr)
        release(voice); // all voices busy: the oldest makes room
    // Pan as a balance: the far side fades out, the near side keeps the full volume.
    const float clampedPan = std::clamp(pan, -1.0f, 1.0f);
    voice.sample = &sample;
    voice.position = 0;
    // With volume 1 and pan 0.5, left gets 1 - 0.5 = 0.5 (16384) and right gets min(1, 1.5) = 1
    // (32768).
    voice.leftGain = gain(volume * std::min(1.0f, 1.0f - clampedPan));
    voice.rightGain = gain(volume * std::min(1.0f, 1.0f + clampedPan));
    // The pre-increment gives each start a higher number than every earlier one.
    voice.startedAt = ++playCounter_;
    return chosen;
}

void Mixer::release(Voice& voice) {
    // It is zero-initialised because mixVoice adds into it. count falls short of kRampFrames when
    // the sample ends sooner, and then only that many frames reach the tail.
    std::array<std::int32_t, kRampFrames * 2> end{};
    const int count = mixVoice(voice, end.data(), kRampFrames);
    tail_.add(std::span(end.data(), static_cast<std::size_t>(count) * 2));
    voice.sample = nullptr;
}

void Mixer::stopSample(const AudioSample& sample) {
    for (Voice& voice : voices_)
        if (voice.sample == &sample)
            release(voice);
}

void Mixer::stopAll() {
    for (Voice& voice : voices_)
        if (voice.sample != nullptr)
            release(voice);
}

int Mixer::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& voice) { return voice.sample != nullptr; }));
}

bool Mixer::silent() const { return playingCount() == 0 && tail_.empty(); }

int Mixer::mixVoice(Voice& voice, std::int32_t* out, int frames) {
    // position only advances by a count that is at most remaining, so it never passes frameCount
    // and this subtraction cannot wrap.
    const std::size_t remaining = voice.sample->frameCount() - voice.position;
    const int count = static_cast<int>(std::min<std::size_t>(remaining, frames));
    const std::int16_t* in = voice.sample->frames.data() + voice.position * 2;
    for (int i = 0; i < count; ++i) {
        // The >> 15 undoes the Q15 gain: an input of 1000 at gain 16384 adds 500.
        out[i * 2] += (in[i * 2] * voice.leftGain) >> 15;
        out[i * 2 + 1] += (in[i * 2 + 1] * voice.rightGain) >> 15;
    }
    voice.position += count;
    return count;
}

void Mixer::mix(std::int32_t* out, int frames) {
    tail_.playInto(out, frames);
    for (Voice& voice : voices_) {
        if (voice.sample == nullptr)
            continue;
        mixVoice(voice, out, frames);
        if (voice.position >= voice.sample->frameCount())
            voice.sample = nullptr;
    }
}

} // namespace platform
