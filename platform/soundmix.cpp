/*
 * Keeps samples by id and one tracker module, and mixes both into the 16-bit stream chunk by
 * chunk. Each playback is recorded in voices_ with its id and the stream frame where it ends.
 * playingCount compares that frame with framesRendered_, which only renderChunk advances. Module
 * changes and jumps call releaseMusic first, so the old music fades out through musicTail_.
 */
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
    // Freed slots stay empty, so an id is never handed out twice.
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
    // Clearing the voices too keeps playingCount from counting a freed id.
    mixer_.stopSample(freed->sound);
    for (VoiceUse& voice : voices_)
        if (voice.sample == id)
            voice.sample = -1;
    samples_[id].reset();
}

int SoundMix::playingCount(int id) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const VoiceUse& voice) {
        // A sound of 44100 frames started when framesRendered_ is 1000 gets endsAt 45100, and it
        // counts until the stream reaches that frame.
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

void SoundMix::releaseMusic() {
    if (!module_ || !module_->playing())
        return;
    // Renders the next kRampFrames frames and hands them to musicTail_, widened to 32 bits, as the
    // fading end of the old music.
    std::array<std::int16_t, kRampFrames * 2> ahead{};
    module_->render(ahead.data(), kRampFrames, kRate);
    std::array<std::int32_t, kRampFrames * 2> end{};
    std::copy(ahead.begin(), ahead.end(), end.begin());
    musicTail_.add(end);
}

void SoundMix::setModule(std::unique_ptr<ModuleMusic> module) {
    releaseMusic();
    module_ = std::move(module);
}

void SoundMix::freeModule() {
    releaseMusic();
    module_.reset();
}

void SoundMix::playMusicFrom(int order, int row) {
    if (!module_)
        return;
    releaseMusic();
    module_->playFrom(order, row);
    musicRampFrame_ = 0;
}

void SoundMix::setVolumes(float music, float samples) {
    musicVolume_ = std::clamp(music, 0.0f, 1.0f);
    sampleVolume_ = std::clamp(samples, 0.0f, 1.0f);
}

void SoundMix::stopAll() {
    mixer_.stopAll();
    for (VoiceUse& voice : voices_)
        voice.sample = -1;
    releaseMusic();
    if (module_)
        module_->stop();
}

bool SoundMix::silent() const { return mixer_.silent() && musicTail_.empty() && !(module_ && module_->playing()); }

void SoundMix::render(std::int16_t* out, int frames) {
    while (frames > 0) {
        // Chunks are capped at Mixer::kChunkFrames because every scratch array is sized for that
        // many frames.
        const int chunk = std::min(frames, Mixer::kChunkFrames);
        renderChunk(out, chunk);
        out += chunk * 2;
        frames -= chunk;
    }
}

void SoundMix::renderChunk(std::int16_t* out, int frames) {
    const int values = frames * 2;
    std::fill_n(sampleChunk_.begin(), values, 0);
    mixer_.mix(sampleChunk_.data(), frames);

    if (module_)
        module_->render(moduleChunk_.data(), frames, kRate);
    else
        std::fill_n(moduleChunk_.begin(), values, std::int16_t{0});
    for (int i = 0; i < frames; ++i) {
        const float ramp = musicRampFrame_ < kRampFrames ? rampIn(musicRampFrame_++) : 1.0f;
        // Multiplies each module value by the fade-in gain. Once musicRampFrame_ reaches
        // kRampFrames, the gain is 1 and the music passes unscaled.
        musicChunk_[i * 2] = static_cast<std::int32_t>(std::lround(moduleChunk_[i * 2] * ramp));
        musicChunk_[i * 2 + 1] = static_cast<std::int32_t>(std::lround(moduleChunk_[i * 2 + 1] * ramp));
    }
    musicTail_.playInto(musicChunk_.data(), frames);

    for (int i = 0; i < values; ++i)
        mixChunk_[i] = sampleChunk_[i] * sampleVolume_ + musicChunk_[i] * musicVolume_;
    limiter_.process(mixChunk_.data(), out, frames);
    framesRendered_ += static_cast<std::uint64_t>(frames);
}

} // namespace platform
