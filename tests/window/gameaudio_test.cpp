// The audio library on the sound output, with SDL's silent driver: what reaches the left and
// right channels, the playback limits, the global volumes, and a module moved to an order.

#include "content/music/xmmodule.h"
#include "gemtrove/gameaudio.h"
#include "worlddata/wavefile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace windowtest {
namespace {

namespace fs = std::filesystem;

// A mono wave that holds one value: what each channel gets is then just its gain.
std::vector<std::uint8_t> flatWave(std::int16_t value, int frames = 44100) {
    const std::vector<std::int16_t> samples(static_cast<std::size_t>(frames), value);
    return worlddata::buildPcm16Wave(samples, 44100, 1);
}

// A module of five orders, each its own 8-row pattern playing a square-wave note.
std::vector<std::uint8_t> fiveOrderModule() {
    music::XmModule module;
    module.name = "orders";
    module.channels = 2;
    music::XmInstrument square;
    square.name = "square";
    music::XmSample sample;
    for (int i = 0; i < 64; ++i)
        sample.data.push_back(i < 32 ? 12000 : -12000);
    sample.loopLength = 64;
    square.samples.push_back(sample);
    module.instruments.push_back(square);
    for (int p = 0; p < 5; ++p) {
        music::XmPattern pattern(8, 2);
        pattern.at(0, 0).note = static_cast<std::uint8_t>(49 + p);
        pattern.at(0, 0).instrument = 1;
        module.patterns.push_back(pattern);
        module.orders.push_back(static_cast<std::uint8_t>(p));
    }
    return music::writeXm(module);
}

class GameAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // The output is never started, so nothing but the test takes frames from the mix.
    std::vector<std::int16_t> render(int frames) {
        std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
        output.withMix([&](platform::SoundMix& mix) { mix.render(out.data(), frames); });
        return out;
    }

    platform::SoundOutput output;
    game::GameAudio audio{output};
};

TEST_F(GameAudioTest, PanAndVolumeReachTheChannels) {
    const engine::AudioHandle sample = audio.sampleLoadMemory(flatWave(20000), 10, game::kWorldSampleFlags);
    ASSERT_NE(sample, 0u);
    struct Case {
        int volume, pan, samples; // samples: the global sample volume
        int left, right;
    };
    // Pan is a balance: the far side fades out while the near side keeps the volume.
    const Case cases[] = {
        {-1, 0, 100, 20000, 20000}, {-1, -100, 100, 20000, 0}, {-1, 100, 100, 0, 20000},
        {-1, 50, 100, 10000, 20000}, {50, -50, 100, 10000, 5000}, {-1, 0, 90, 18000, 18000},
        {-1, 84, 50, 1600, 10000},
    };
    for (const Case& c : cases) {
        audio.stop();
        audio.setGlobalVolumes(-1, c.samples, -1);
        audio.samplePlayEx(sample, 0, -1, c.volume, c.pan, false);
        const auto out = render(64);
        EXPECT_NEAR(out[10], c.left, 2) << c.volume << " " << c.pan << " " << c.samples;
        EXPECT_NEAR(out[11], c.right, 2) << c.volume << " " << c.pan << " " << c.samples;
    }
}

TEST_F(GameAudioTest, PlaybacksBeyondTheLimitAreSkippedOrRestartTheSample) {
    const engine::AudioHandle world = audio.sampleLoadMemory(flatWave(1000), 2, game::kWorldSampleFlags);
    const engine::AudioHandle gate = audio.sampleLoadMemory(flatWave(1000), 2, game::kGateSampleFlags);
    for (int i = 0; i < 3; ++i) {
        audio.samplePlayEx(world, 0, -1, -1, 0, false);
        audio.samplePlayEx(gate, 0, -1, -1, 0, false);
    }
    output.withMix([&](platform::SoundMix& mix) {
        EXPECT_EQ(mix.playingCount(static_cast<int>(world) - 1), 2);
        EXPECT_EQ(mix.playingCount(static_cast<int>(gate) - 1), 1); // the third started it anew
    });
    EXPECT_NEAR(render(4)[0], 3000, 2);

    // A playback that has ended makes room again.
    render(44100);
    output.withMix([&](platform::SoundMix& mix) { EXPECT_EQ(mix.playingCount(static_cast<int>(world) - 1), 0); });

    // A freed sample plays nothing, nor does a failed load.
    audio.sampleFree(world);
    audio.samplePlayEx(world, 0, -1, -1, 0, false);
    EXPECT_EQ(audio.sampleLoadMemory(std::vector<std::uint8_t>{1, 2, 3}, 10, 0), 0u);
    EXPECT_EQ(audio.sampleLoad("/no/such/file.wav", 10, 0), 0u);
    audio.samplePlayEx(0, 0, -1, -1, 0, false);
    EXPECT_EQ(render(4)[0], 0);
}

TEST_F(GameAudioTest, AModuleContinuesFromTheAskedOrderAtItsVolume) {
    const fs::path file = fs::temp_directory_path() / ("gemtrove-window-music-" + std::to_string(::getpid()) + ".xm");
    {
        const auto bytes = fiveOrderModule();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    const engine::AudioHandle music = audio.musicLoad(file, game::kWorldMusicFlags);
    fs::remove(file);
    ASSERT_NE(music, 0u);
    auto position = [&] {
        return output.withMix([](platform::SoundMix& mix) {
            return std::make_pair(mix.module()->order(), mix.module()->row());
        });
    };
    auto loudest = [](const std::vector<std::int16_t>& out) {
        int peak = 0;
        for (std::int16_t v : out)
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    };

    // Loaded, it stays silent until it is told where to play.
    EXPECT_EQ(loudest(render(2048)), 0);

    audio.setGlobalVolumes(80, 90, -1);
    audio.musicPlayEx(music, engine::makeLong(3, 0), -1, false);
    EXPECT_EQ(position(), std::make_pair(3, 0));
    EXPECT_GT(loudest(render(2048)), 1000);
    EXPECT_EQ(position().first, 3);

    audio.musicPlayEx(music, engine::makeLong(1, 0), -1, false);
    EXPECT_EQ(position(), std::make_pair(1, 0));

    // Volume 0 silences what is playing at once.
    audio.setGlobalVolumes(0, -1, -1);
    EXPECT_EQ(loudest(render(2048)), 0);

    // Another handle, or a freed module, is not played.
    audio.musicPlayEx(music + 1, engine::makeLong(4, 0), -1, false);
    EXPECT_EQ(position().first, 1);
    audio.musicFree(music);
    output.withMix([](platform::SoundMix& mix) { EXPECT_EQ(mix.module(), nullptr); });
    EXPECT_EQ(audio.musicLoad("/no/such/music.dat", game::kWorldMusicFlags), 0u);
}

} // namespace
} // namespace windowtest
