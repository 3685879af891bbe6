#include "platform/audiodevice.h"
#include "platform/audiosample.h"
#include "platform/mixer.h"

#include "worlddata/wavefile.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

std::vector<std::uint8_t> wave16(std::vector<std::int16_t> samples, std::uint32_t rate, std::uint16_t channels) {
    return worlddata::buildPcm16Wave(samples, rate, channels);
}

AudioSample constantSample(std::int16_t left, std::int16_t right, std::size_t frames) {
    AudioSample sample;
    for (std::size_t i = 0; i < frames; ++i) {
        sample.frames.push_back(left);
        sample.frames.push_back(right);
    }
    return sample;
}

TEST(DecodeWave, MonoIsCopiedToBothSidesAndStereoKept) {
    const AudioSample mono = decodeWave(wave16({100, -200, 300}, 44100, 1), 44100);
    EXPECT_EQ(mono.frames, (std::vector<std::int16_t>{100, 100, -200, -200, 300, 300}));
    const AudioSample stereo = decodeWave(wave16({1, 2, 3, 4}, 44100, 2), 44100);
    EXPECT_EQ(stereo.frames, (std::vector<std::int16_t>{1, 2, 3, 4}));
}

TEST(DecodeWave, EightBitIsCentredAndOtherRatesAreResampled) {
    // 8-bit samples are unsigned around 128.
    std::vector<std::uint8_t> wave = wave16({0, 0}, 44100, 1);
    wave[34] = 8;                                        // bits per sample
    wave[32] = 1;                                        // frame size
    wave[28] = 0x44, wave[29] = 0xAC, wave[30] = 0, wave[31] = 0; // bytes per second
    wave[40] = 4;                                        // data size: 4 one-byte frames
    wave[44] = 128, wave[45] = 255, wave[46] = 0, wave[47] = 192;
    const AudioSample eight = decodeWave(wave, 44100);
    EXPECT_EQ(eight.frames, (std::vector<std::int16_t>{0, 0, 32512, 32512, -32768, -32768, 16384, 16384}));

    // 22050 Hz doubles in length with the halfway values between the originals.
    const AudioSample slow = decodeWave(wave16({0, 1000, 2000}, 22050, 1), 44100);
    ASSERT_EQ(slow.frameCount(), 5u);
    EXPECT_EQ(slow.frames[2], 500);
    EXPECT_EQ(slow.frames[8], 2000);
    // 88200 Hz halves.
    EXPECT_EQ(decodeWave(wave16({0, 1, 2, 3, 4, 5}, 88200, 1), 44100).frameCount(), 3u);
}

TEST(DecodeWave, DamagedWavesAreRejected) {
    std::vector<std::uint8_t> wave = wave16({1, 2, 3}, 44100, 1);
    wave[0] = 'X';
    EXPECT_THROW(decodeWave(wave, 44100), worlddata::WaveError);
    EXPECT_THROW(decodeWave(std::vector<std::uint8_t>(5, 0), 44100), worlddata::WaveError);
}

TEST(Mixer, SumsVoicesAppliesPanAndClips) {
    Mixer mixer;
    const AudioSample loud = constantSample(20000, 20000, 4);
    const AudioSample quiet = constantSample(1000, -1000, 2);
    mixer.play(loud);
    mixer.play(quiet, 1.0f, -1.0f); // hard left: the right side is silent
    std::vector<std::int16_t> out(8);
    mixer.mix(out.data(), 4);
    EXPECT_EQ(out, (std::vector<std::int16_t>{21000, 20000, 21000, 20000, 20000, 20000, 20000, 20000}));
    EXPECT_EQ(mixer.playingCount(), 0); // both ran out

    mixer.play(loud);
    mixer.play(loud, 0.5f, 0.0f);
    mixer.mix(out.data(), 1);
    EXPECT_EQ(out[0], 30000);
    mixer.play(loud);
    mixer.mix(out.data(), 1);
    EXPECT_EQ(out[0], 32767); // clipped, not wrapped
}

TEST(Mixer, ABusyMixerReusesTheVoiceThatPlayedLongest) {
    Mixer mixer;
    const AudioSample first = constantSample(1, 1, 1000);
    const AudioSample later = constantSample(2, 2, 1000);
    const int oldest = mixer.play(first);
    for (int i = 1; i < Mixer::kVoices; ++i)
        mixer.play(later);
    EXPECT_EQ(mixer.play(later), oldest);
    mixer.stopSample(later);
    EXPECT_EQ(mixer.playingCount(), 0);
}

TEST(AudioDevice, FallsBackToTheSilentDriverAndStillTakesSamples) {
    // No such driver: the device must fall back instead of failing.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        AudioDevice device;
        EXPECT_TRUE(device.isOpen());
        EXPECT_EQ(device.driverName(), "dummy");
        const int handle = device.addSample(wave16({1, 2, 3}, 22050, 1));
        device.play(handle, 0.5f, 0.3f);
        device.play(handle + 7); // unknown handles are ignored
        EXPECT_THROW(device.addSample(std::vector<std::uint8_t>(3, 0)), worlddata::WaveError);
        device.clearSamples();
        device.play(handle);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice again; // a second device after the first has shut SDL's audio down
    EXPECT_TRUE(again.isOpen());
}

} // namespace
} // namespace platform
