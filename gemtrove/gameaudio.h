#pragma once
// The audio library the game plays through, on our own sound output: samples with volume, pan
// and a playback limit, one tracker module played from a chosen order, global volumes, start
// and stop. Handles are small numbers; 0 is a failed load and plays nothing. Without a sound
// device everything works the same and nothing is heard.

#include "gemtrove/engine/audio.h"
#include "platform/soundoutput.h"

#include <cstdint>
#include <span>

namespace game {

// The operations of engine::AudioLibrary, plus loading a sample straight from a wave held in
// memory (the world's sound list), which spares writing each wave to a file first.
class GameAudioLibrary : public engine::AudioLibrary {
public:
    virtual engine::AudioHandle sampleLoadMemory(std::span<const std::uint8_t> wave, int maxPlaybacks,
                                                 std::uint32_t flags) = 0;
};

// Sample flag: when the playback limit is reached, the sample's playbacks stop and it starts
// anew (the gate sounds); without it a playback beyond the limit is skipped.
constexpr std::uint32_t kSampleRestartWhenFull = 0x20000;
// The flags the game passes: the gate sounds and every other sample; a world's music.
constexpr std::uint32_t kGateSampleFlags = 0x20000;
constexpr std::uint32_t kWorldSampleFlags = 0x10;
constexpr std::uint32_t kWorldMusicFlags = 0x1401;

class GameAudio final : public GameAudioLibrary {
public:
    explicit GameAudio(platform::SoundOutput& output) : output_(output) {}

    bool init(int device, int frequency, std::uint32_t flags) override;
    void start() override;
    void stop() override;
    void free() override;

    engine::AudioHandle sampleLoad(const std::filesystem::path& file, int maxPlaybacks, std::uint32_t flags) override;
    engine::AudioHandle sampleLoadMemory(std::span<const std::uint8_t> wave, int maxPlaybacks,
                                         std::uint32_t flags) override;
    void sampleFree(engine::AudioHandle sample) override;
    void samplePlayEx(engine::AudioHandle sample, std::uint32_t start, int frequency, int volume, int pan,
                      bool loop) override;

    engine::AudioHandle musicLoad(const std::filesystem::path& file, std::uint32_t flags) override;
    void musicPlayEx(engine::AudioHandle music, std::uint32_t position, int flags, bool reset) override;
    void musicFree(engine::AudioHandle music) override;

    // Music 0..80 and samples 0..90 on a scale where 100 is full volume; a negative value keeps
    // the current one.
    void setGlobalVolumes(int music, int sample, int stream) override;

    platform::SoundOutput& output() { return output_; }

private:
    platform::SoundOutput& output_;
    engine::AudioHandle music_ = 0; // the handle of the loaded module, 0 when none
    engine::AudioHandle nextMusic_ = 1;
};

} // namespace game
