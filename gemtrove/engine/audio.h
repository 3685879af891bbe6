#pragma once
// The audio library as the game calls it: samples with volume and panning, one tracker module
// played from a chosen order, global volumes, start and stop. The engine holds no audio code;
// the platform layer implements this with a real device, tests record the calls.

#include <cstdint>
#include <filesystem>

namespace engine {

using AudioHandle = std::uint32_t;

// A music position: the order number in the low 16 bits, the row in the high 16 bits.
constexpr std::uint32_t makeLong(std::uint16_t low, std::uint16_t high) {
    return static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16);
}

class AudioLibrary {
public:
    virtual ~AudioLibrary() = default;

    // Makes the output ready (device 0, 44100 Hz, flags 0); the game does not test the result.
    virtual bool init(int device, int frequency, std::uint32_t flags) = 0;
    virtual void start() = 0;                   // output runs
    virtual void stop() = 0;                    // all playback stops at once
    virtual void free() = 0;                    // the library is released

    // A sample from a file, playable `maxPlaybacks` times at once. 0 when the load failed.
    virtual AudioHandle sampleLoad(const std::filesystem::path& file, int maxPlaybacks,
                                   std::uint32_t flags) = 0;
    virtual void sampleFree(AudioHandle sample) = 0;
    // Plays the sample once from `start`; frequency and volume -1 keep the sample's own;
    // pan -100 (left) .. 100 (right), -1 for the gate sounds.
    virtual void samplePlayEx(AudioHandle sample, std::uint32_t start, int frequency, int volume,
                              int pan, bool loop) = 0;

    // A tracker module (MOD, S3M, XM, IT) from a file. 0 when the load failed.
    virtual AudioHandle musicLoad(const std::filesystem::path& file, std::uint32_t flags) = 0;
    // Continues the module at `position` (see makeLong); flags -1 keep the current ones.
    virtual void musicPlayEx(AudioHandle music, std::uint32_t position, int flags, bool reset) = 0;
    virtual void musicFree(AudioHandle music) = 0;

    // Music 0..80, samples 0..90, streams -1 (unchanged).
    virtual void setGlobalVolumes(int music, int sample, int stream) = 0;
};

// Plays nothing; for headless runs.
class SilentAudio final : public AudioLibrary {
public:
    bool init(int, int, std::uint32_t) override { return true; }
    void start() override {}
    void stop() override {}
    void free() override {}
    AudioHandle sampleLoad(const std::filesystem::path&, int, std::uint32_t) override { return 0; }
    void sampleFree(AudioHandle) override {}
    void samplePlayEx(AudioHandle, std::uint32_t, int, int, int, bool) override {}
    AudioHandle musicLoad(const std::filesystem::path&, std::uint32_t) override { return 0; }
    void musicPlayEx(AudioHandle, std::uint32_t, int, bool) override {}
    void musicFree(AudioHandle) override {}
    void setGlobalVolumes(int, int, int) override {}
};

} // namespace engine
