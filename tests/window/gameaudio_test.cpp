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

// A module whose order 0 holds one level and order 1 another (looping flat samples): every
// step in its sound comes from a switch.
std::vector<std::uint8_t> twoLevelModule() {
    music::XmModule module;
    module.name = "levels";
    module.channels = 1;
    for (std::int16_t level : {std::int16_t{30000}, std::int16_t{-30000}}) {
        music::XmInstrument flat;
        flat.name = "flat";
        music::XmSample sample;
        sample.data.assign(64, level);
        sample.loopLength = 64;
        flat.samples.push_back(sample);
        module.instruments.push_back(flat);
        music::XmPattern pattern(64, 1);
        pattern.at(0, 0).note = 49;
        pattern.at(0, 0).instrument = static_cast<std::uint8_t>(module.instruments.size());
        pattern.at(63, 0).effect = music::kEffectPositionJump; // each order loops on itself
        pattern.at(63, 0).param = static_cast<std::uint8_t>(module.patterns.size());
        module.patterns.push_back(pattern);
        module.orders.push_back(static_cast<std::uint8_t>(module.orders.size()));
    }
    return music::writeXm(module);
}

// The largest difference between consecutive frames of one channel: a click shows as a step.
int largestStep(const std::vector<std::int16_t>& out) {
    int step = 0;
    for (std::size_t i = 2; i < out.size(); ++i)
        step = std::max(step, std::abs(out[i] - out[i - 2]));
    return step;
}

int loudest(const std::vector<std::int16_t>& out) {
    int peak = 0;
    for (std::int16_t v : out)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

fs::path writeTemporary(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const fs::path file = fs::temp_directory_path() / ("gemtrove-window-" + std::to_string(::getpid()) + "-" + name);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return file;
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

    static constexpr int afterFades = platform::kRampFrames + 1;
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
        render(afterFades); // the playback of the case before fades out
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
    EXPECT_NEAR(render(afterFades + 1)[afterFades * 2], 3000, 2); // once the restarted one has faded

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
    const fs::path file = writeTemporary(fiveOrderModule(), "orders.xm");
    const engine::AudioHandle music = audio.musicLoad(file, game::kWorldMusicFlags);
    fs::remove(file);
    ASSERT_NE(music, 0u);
    auto position = [&] {
        return output.withMix([](platform::SoundMix& mix) {
            return std::make_pair(mix.module()->order(), mix.module()->row());
        });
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

TEST_F(GameAudioTest, EffectsAreSummedWideAndLimitedOnceAtTheOutput) {
    const engine::AudioHandle sample = audio.sampleLoadMemory(flatWave(20000), 10, game::kWorldSampleFlags);
    // Two at half volume make exactly one: the volume applies to the whole sum.
    audio.setGlobalVolumes(-1, 50, -1);
    audio.samplePlayEx(sample, 0, -1, -1, 0, false);
    audio.samplePlayEx(sample, 0, -1, -1, 0, false);
    EXPECT_NEAR(render(64)[20], 20000, 2);

    // Six at the default volume: far beyond 16 bits, turned down below full scale, not clipped.
    audio.stop();
    render(afterFades);
    audio.setGlobalVolumes(-1, 85, -1);
    for (int i = 0; i < 6; ++i)
        audio.samplePlayEx(sample, 0, -1, -1, 0, false);
    const auto out = render(4410);
    EXPECT_GT(loudest(out), 23000);
    EXPECT_LT(loudest(out), 32000);
}

TEST_F(GameAudioTest, StopsAndSwitchesFadeWhereTheyHappen) {
    const fs::path file = writeTemporary(twoLevelModule(), "levels.xm");
    const engine::AudioHandle music = audio.musicLoad(file, game::kWorldMusicFlags);
    ASSERT_NE(music, 0u);
    const engine::AudioHandle sample = audio.sampleLoadMemory(flatWave(8000), 10, game::kWorldSampleFlags);
    audio.setGlobalVolumes(100, 100, -1);

    // The module's order 0 and a sample sound; then the module jumps to order 1, and later
    // the title's module (here: the same file) replaces it and starts at order 0.
    audio.musicPlayEx(music, engine::makeLong(0, 0), -1, false);
    audio.samplePlayEx(sample, 0, -1, -1, 0, false);
    std::vector<std::int16_t> out = render(4410);
    const int level0 = out.back();
    audio.musicPlayEx(music, engine::makeLong(1, 0), -1, false);
    auto more = render(4410);
    const int level1 = more.back();
    out.insert(out.end(), more.begin(), more.end());
    audio.stop();
    audio.musicFree(music);
    const engine::AudioHandle title = audio.musicLoad(file, 6);
    audio.musicPlayEx(title, engine::makeLong(0, 0), -1, false);
    more = render(4410);
    out.insert(out.end(), more.begin(), more.end());
    fs::remove(file);

    // Each switch moves far, from one level to the other, yet never in one step.
    EXPECT_GT(std::abs(level1 - level0), 10000);
    EXPECT_LT(largestStep(out), 500);
    // Each new position sounds from its moment on: after the ramp it is at its level (give or
    // take the module player's dither).
    EXPECT_NEAR(out[(4410 + afterFades) * 2], level1, 3);
    EXPECT_NEAR(out[(8820 + afterFades) * 2], level0 - 8000, 3) << "the stop ended the sample";

    // A stop ends everything: silence after the ramp.
    audio.stop();
    more = render(4410);
    EXPECT_LT(largestStep(more), 500);
    EXPECT_EQ(loudest(std::vector<std::int16_t>(more.begin() + afterFades * 2, more.end())), 0);
}

} // namespace
} // namespace windowtest
