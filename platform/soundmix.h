#pragma once
// Everything the game hears, mixed into one 16-bit stereo stream: samples on the 32 voices of
// the Mixer, each with its own playback limit, and one tracker module. The effects and the
// music are summed wide, the global music and sample volumes apply to that sum (so a change
// is heard at once), and a soft limiter makes the 16-bit output: loud moments are turned down,
// never clipped. Stops, order jumps and a module replaced while it plays fade over a few
// milliseconds instead of clicking. No SDL here: the sound output calls render() from its
// callback, tests call it directly.

#include "platform/audiosample.h"
#include "platform/declick.h"
#include "platform/mixer.h"
#include "platform/modulemusic.h"
#include "platform/softlimiter.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class SoundMix {
public:
    static constexpr int kRate = 44100;

    // What happens when a sample is played while `maxPlaybacks` of it still sound.
    enum class WhenFull { skip, restart };

    // Keeps a decoded sound (see decodeWave) with its playback limit (0: none); returns its id.
    // Decode before taking the output's lock: decoding takes a while.
    int addSample(AudioSample sound, int maxPlaybacks, WhenFull whenFull);
    void freeSample(int id); // stops its playbacks; unknown ids are ignored
    bool hasSample(int id) const;

    // Starts the sample at `volume` (0..1) and `pan` (-1 left .. 1 right). At its limit the new
    // playback is skipped, or (WhenFull::restart) the sample's playbacks stop and it starts anew.
    // Returns whether it started.
    bool playSample(int id, float volume, float pan);
    // Playbacks of the sample that have not reached their end.
    int playingCount(int id) const;

    // The one module; another replaces it. Load it before taking the output's lock.
    void setModule(std::unique_ptr<ModuleMusic> module);
    void freeModule();
    ModuleMusic* module() { return module_.get(); }
    // Continues the module at the start of `row` in `order`: what played fades out as the new
    // position fades in.
    void playMusicFrom(int order, int row = 0);

    // 0..1 each; they scale what is already playing too.
    void setVolumes(float music, float samples);
    float musicVolume() const { return musicVolume_; }
    float sampleVolume() const { return sampleVolume_; }

    // Every sample playback ends and the module stops where it is.
    void stopAll();
    // Nothing plays and no fade is left to play.
    bool silent() const;

    // Writes `frames` interleaved stereo frames. Nothing is allocated here.
    void render(std::int16_t* out, int frames);

private:
    struct Sample {
        AudioSample sound;
        int maxPlaybacks = 0; // 0: no limit
        WhenFull whenFull = WhenFull::skip;
    };
    struct VoiceUse {
        int sample = -1;          // id of the sample on the voice
        std::uint64_t endsAt = 0; // frame count of the stream when it ends
    };

    Sample* sample(int id);
    // The module's next few milliseconds go to the music's fading end.
    void releaseMusic();
    void renderChunk(std::int16_t* out, int frames);

    Mixer mixer_;
    std::vector<std::unique_ptr<Sample>> samples_; // by id; freed ids stay empty
    std::array<VoiceUse, Mixer::kVoices> voices_{};
    std::unique_ptr<ModuleMusic> module_;
    float musicVolume_ = 1.0f;
    float sampleVolume_ = 1.0f;
    ReleaseTail musicTail_;
    int musicRampFrame_ = kRampFrames; // where the music's fade-in is; kRampFrames: none
    SoftLimiter limiter_;
    std::uint64_t framesRendered_ = 0;
    std::array<std::int32_t, Mixer::kChunkFrames * 2> sampleChunk_{};
    std::array<std::int16_t, Mixer::kChunkFrames * 2> moduleChunk_{};
    std::array<std::int32_t, Mixer::kChunkFrames * 2> musicChunk_{};
    std::array<float, Mixer::kChunkFrames * 2> mixChunk_{};
};

} // namespace platform
