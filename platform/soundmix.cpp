#include "platform/soundmix.h"

#include <algorithm>
#include <cmath>

namespace platform {

int SoundMix::addSample(AudioSample sound, int maxPlaybacks, WhenFull whenFull) {
    auto kept = std::make_unique<Sample>();
    kept->sound = std::move(sound);
    kept->maxPlaybacks = std::max(0, maxPlaybacks);
    kept->whenFull = whenFull;
    samples_.push_back(std::move(kept));
    return static_cast<int>(samples_.size()) - 1;
}

SoundMix::Sample* SoundMix::sample(int id) {
    if (id < 0 || id >= static_cast<int>(samples_.size()))
        return nullptr;
    return samples_[id].get();
}

bool SoundMix::hasSample(int id) const {
    return id >= 0 && id < static_cast<int>(samples_.size()) && samples_[id] != nullptr;
}

void SoundMix::freeSample(int id) {
    Sample* freed = sample(id);
    if (freed == nullptr)
        return;
    mixer_.stopSample(freed->sound);
    for (VoiceUse& voice : voices_)
        if (voice.sample == id)
            voice.sample = -1;
    samples_[id].reset();
}

int SoundMix::playingCount(int id) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const VoiceUse& voice) {
        return voice.sample == id && voice.endsAt > framesRendered_;
    }));
}

bool SoundMix::playSample(int id, float volume, float pan) {
    Sample* played = sample(id);
    if (played == nullptr)
        return false;
    if (played->maxPlaybacks > 0 && playingCount(id) >= played->maxPlaybacks) {
        if (played->whenFull == WhenFull::skip)
            return false;
        mixer_.stopSample(played->sound);
        for (VoiceUse& voice : voices_)
            if (voice.sample == id)
                voice.sample = -1;
    }
    const int voice = mixer_.play(played->sound, volume, pan);
    // The mixer starts the sample with the next frame it mixes.
    voices_[voice] = {id, framesRendered_ + played->sound.frameCount()};
    return true;
}

void SoundMix::freeModule() { module_.reset(); }

void SoundMix::setVolumes(float music, float samples) {
    musicVolume_ = std::clamp(music, 0.0f, 1.0f);
    sampleVolume_ = std::clamp(samples, 0.0f, 1.0f);
}

void SoundMix::stopAll() {
    mixer_.stopAll();
    for (VoiceUse& voice : voices_)
        voice.sample = -1;
    if (module_)
        module_->stop();
}

void SoundMix::render(std::int16_t* out, int frames) {
    while (frames > 0) {
        const int chunk = std::min(frames, Mixer::kChunkFrames);
        renderChunk(out, chunk);
        out += chunk * 2;
        frames -= chunk;
    }
}

void SoundMix::renderChunk(std::int16_t* out, int frames) {
    mixer_.mix(sampleChunk_.data(), frames);
    if (module_)
        module_->render(musicChunk_.data(), frames, kRate);
    else
        std::fill_n(musicChunk_.begin(), frames * 2, std::int16_t{0});
    const auto sampleGain = static_cast<std::int32_t>(std::lround(sampleVolume_ * 32768.0f));
    const auto musicGain = static_cast<std::int32_t>(std::lround(musicVolume_ * 32768.0f));
    for (int i = 0; i < frames * 2; ++i) {
        const std::int32_t value = ((sampleChunk_[i] * sampleGain) >> 15) + ((musicChunk_[i] * musicGain) >> 15);
        out[i] = static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
    }
    framesRendered_ += static_cast<std::uint64_t>(frames);
}

} // namespace platform
