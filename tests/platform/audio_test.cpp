#include "platform/audiodevice.h"
#include "platform/audiosample.h"
#include "platform/declick.h"
#include "platform/mixer.h"
#include "platform/softlimiter.h"

#include "worlddata/wavefile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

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

// The largest difference between consecutive frames of one channel: a click shows as a step.
int largestStep(const std::vector<std::int32_t>& frames) {
    int step = 0;
    for (std::size_t i = 2; i < frames.size(); ++i)
        step = std::max(step, std::abs(frames[i] - frames[i - 2]));
    return step;
}

TEST(Mixer, SumsVoicesWideWithPan) {
    Mixer mixer;
    const AudioSample loud = constantSample(20000, 20000, 4);
    const AudioSample quiet = constantSample(1000, -1000, 2);
    mixer.play(loud);
    mixer.play(quiet, 1.0f, -1.0f); // hard left: the right side is silent
    std::vector<std::int32_t> out(8, 0);
    mixer.mix(out.data(), 4);
    EXPECT_EQ(out, (std::vector<std::int32_t>{21000, 20000, 21000, 20000, 20000, 20000, 20000, 20000}));
    EXPECT_EQ(mixer.playingCount(), 0); // both ran out
    EXPECT_TRUE(mixer.silent());

    // The sum goes beyond 16 bits: limiting is left to the output.
    for (int i = 0; i < 3; ++i)
        mixer.play(loud);
    std::fill(out.begin(), out.end(), 0);
    mixer.mix(out.data(), 1);
    EXPECT_EQ(out[0], 60000);
}

TEST(Mixer, AStoppedVoiceFadesOutWithoutAStep) {
    auto sample = std::make_unique<AudioSample>(constantSample(16000, -16000, 4000));
    Mixer mixer;
    mixer.play(*sample);
    std::vector<std::int32_t> out(2000 * 2, 0);
    mixer.mix(out.data(), 1000);
    mixer.stopSample(*sample);
    EXPECT_EQ(mixer.playingCount(), 0); // stopped at once
    EXPECT_FALSE(mixer.silent());       // its end still fades
    sample.reset();                     // the fade no longer needs the sample
    mixer.mix(out.data() + 2000, 1000);

    EXPECT_LT(largestStep(out), 200);
    EXPECT_GT(out[2000], 15900);                  // the fade starts where the sound was
    EXPECT_EQ(out[(1000 + kRampFrames) * 2], 0); // and is over after the ramp
    EXPECT_TRUE(mixer.silent());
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

TEST(ReleaseTail, EndsStoppedAtDifferentTimesLineUp) {
    ReleaseTail tail;
    const std::vector<std::int32_t> level(kRampFrames * 2, 10000);
    tail.add(level);
    std::vector<std::int32_t> out(kRampFrames * 4, 0);
    tail.playInto(out.data(), 100);
    tail.add(level); // a second end, stopped 100 frames later, starts with the next frame
    tail.playInto(out.data() + 200, kRampFrames * 2 - 100);
    EXPECT_TRUE(tail.empty());
    EXPECT_NEAR(out[200], std::lround(10000 * (1.0f - rampIn(100))) + std::lround(10000 * (1.0f - rampIn(0))), 1);
    EXPECT_EQ(out[(100 + kRampFrames) * 2], 0);
}

TEST(SoftLimiter, PassesQuietFramesAndBendsLoudOnesBelowFullScale) {
    SoftLimiter limiter;
    // Below the threshold nothing changes.
    const std::vector<float> quiet{1000.5f, -23000.0f, 12345.0f, 0.0f};
    std::vector<std::int16_t> out(4);
    limiter.process(quiet.data(), out.data(), 2);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1001, -23000, 12345, 0}));

    // A sine three times full scale: turned down smoothly, never reaching the ceiling and
    // without the flat tops of clipping.
    std::vector<float> loud(44100 * 2);
    for (std::size_t i = 0; i < loud.size() / 2; ++i)
        loud[i * 2] = loud[i * 2 + 1] = 98000.0f * std::sin(2 * M_PI * 1000 * double(i) / 44100);
    std::vector<std::int16_t> limited(loud.size());
    limiter.process(loud.data(), limited.data(), static_cast<int>(loud.size() / 2));
    int peak = 0, flat = 0;
    for (std::size_t i = 2; i < limited.size(); i += 2) {
        peak = std::max(peak, std::abs(static_cast<int>(limited[i])));
        flat += limited[i] == limited[i - 2] && std::abs(limited[i]) > 16384;
    }
    EXPECT_LE(peak, static_cast<int>(SoftLimiter::kCeiling));
    EXPECT_GT(peak, static_cast<int>(SoftLimiter::kThreshold));
    EXPECT_EQ(flat, 0);
    EXPECT_LT(limiter.gain(), 0.5f);

    // Once it is quiet again the gain comes back.
    const std::vector<float> silence(44100 * 2, 0.0f);
    limiter.process(silence.data(), limited.data(), 44100);
    limiter.process(quiet.data(), out.data(), 2);
    EXPECT_EQ(out[1], -23000);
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
