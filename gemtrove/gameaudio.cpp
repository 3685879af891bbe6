/*
 * Carries out the game's audio calls on a shared sound output; every change to samples, music or
 * volume goes through output_.withMix. A failed load never throws: it returns handle 0, which
 * every play and free call ignores. Sample handles are the mix's sample ids plus one. Music
 * handles count up from 1, and only the latest module's handle is honoured.
 */
#include "gemtrove/gameaudio.h"

#include "worlddata/textfile.h"

#include <algorithm>
#include <exception>

namespace game {

namespace {

// Sample ids of the mix are handles less one, so that 0 stays "no sample".
int sampleId(engine::AudioHandle handle) { return static_cast<int>(handle) - 1; }

} // namespace

// The arguments are ignored; the result only tells whether the output is open.
bool GameAudio::init(int, int, std::uint32_t) { return output_.isOpen(); }

void GameAudio::start() { output_.start(); }

void GameAudio::stop() { output_.stop(); }

void GameAudio::free() {
    // Only the output and the current module are released; loaded samples stay in the mix.
    output_.stop();
    musicFree(music_);
}

// Any read failure, such as a missing file, ends as handle 0.
engine::AudioHandle GameAudio::sampleLoad(const std::filesystem::path& file, int maxPlaybacks, std::uint32_t flags) {
    try {
        const std::vector<std::uint8_t> wave = worlddata::readBytes(file);
        return sampleLoadMemory(wave, maxPlaybacks, flags);
    } catch (const std::exception&) {
        return 0; // a missing or unreadable wave leaves the slot silent; the game does not check
    }
}

engine::AudioHandle GameAudio::sampleLoadMemory(std::span<const std::uint8_t> wave, int maxPlaybacks,
                                                std::uint32_t flags) {
    const auto whenFull = (flags & kSampleRestartWhenFull) ? platform::SoundMix::WhenFull::restart
                                                           : platform::SoundMix::WhenFull::skip;
    platform::AudioSample sound;
    try {
        // The wave is converted to the mix's rate when it is decoded.
        sound = platform::decodeWave(wave, platform::SoundMix::kRate);
    } catch (const std::exception&) {
        return 0; // not a wave we can play: the slot stays silent
    }
    const int id = output_.withMix(
        [&](platform::SoundMix& mix) { return mix.addSample(std::move(sound), maxPlaybacks, whenFull); });
    // Example: mix id 0 becomes handle 1, so 0 keeps meaning no sample.
    return static_cast<engine::AudioHandle>(id + 1);
}

void GameAudio::sampleFree(engine::AudioHandle sample) {
    if (sample != 0)
        output_.withMix([&](platform::SoundMix& mix) { mix.freeSample(sampleId(sample)); });
}

// The start, frequency and loop arguments are ignored.
void GameAudio::samplePlayEx(engine::AudioHandle sample, std::uint32_t, int, int volume, int pan, bool) {
    if (sample == 0)
        return;
    // Volume -1 is the sample's own (full); pan -100 (left) .. 100 (right).
    const float gain = volume < 0 ? 1.0f : std::clamp(volume, 0, 100) / 100.0f;
    const float balance = std::clamp(pan, -100, 100) / 100.0f;
    output_.withMix([&](platform::SoundMix& mix) { mix.playSample(sampleId(sample), gain, balance); });
}

engine::AudioHandle GameAudio::musicLoad(const std::filesystem::path& file, std::uint32_t) {
    std::unique_ptr<platform::ModuleMusic> module;
    try {
        module = std::make_unique<platform::ModuleMusic>(worlddata::readBytes(file));
    } catch (const std::exception&) {
        return 0; // not a module: no music, and the game does not check
    }
    // Setting the module replaces any previous one in the mix.
    output_.withMix([&](platform::SoundMix& mix) { mix.setModule(std::move(module)); });
    // The new handle makes the previous music handle stale, so musicPlayEx and musicFree ignore it
    // from now on.
    music_ = nextMusic_++;
    return music_;
}

void GameAudio::musicPlayEx(engine::AudioHandle music, std::uint32_t position, int, bool) {
    if (music == 0 || music != music_)
        return;
    // Example: position 0x00030002 starts at order 2, row 3.
    const int order = static_cast<int>(position & 0xFFFF);
    const int row = static_cast<int>(position >> 16);
    output_.withMix([&](platform::SoundMix& mix) { mix.playMusicFrom(order, row); });
}

void GameAudio::musicFree(engine::AudioHandle music) {
    if (music == 0 || music != music_)
        return;
    output_.withMix([](platform::SoundMix& mix) { mix.freeModule(); });
    music_ = 0;
}

void GameAudio::setGlobalVolumes(int music, int sample, int) {
    output_.withMix([&](platform::SoundMix& mix) {
        // Only the top is clamped: 120 gives 1.0 and 40 gives 0.4, while a negative value keeps
        // the mix's current volume; the stream volume is ignored.
        const float musicVolume = music < 0 ? mix.musicVolume() : std::min(music, 100) / 100.0f;
        const float sampleVolume = sample < 0 ? mix.sampleVolume() : std::min(sample, 100) / 100.0f;
        mix.setVolumes(musicVolume, sampleVolume);
    });
}

} // namespace game
