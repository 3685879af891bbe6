/*
 * Checks the art kit. toKeyedPicture turns a premultiplied canvas into an opaque picture: pixels
 * below the alpha threshold become the key colour, and partly covered pixels are mixed with the
 * matte colour. SoundSketch mixes tones and noise into 16-bit PCM scaled to a requested peak, and
 * also writes that sound as a WAV file.
 */
#include "platform/artkit/keyedpicture.h"
#include "platform/artkit/soundsketch.h"

#include "platform/color565.h"
#include "worlddata/wavefile.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace artkit {
namespace {

TEST(KeyedPicture, UncoveredPixelsBecomeTheKeyAndEdgesBlendIntoTheMatte) {
    QImage canvas = newCanvas(4, 1);
    canvas.setPixel(1, 0, qRgba(255, 255, 255, 255));
    // Half-covered white over the black matte 0x000000 keeps about half of each channel, which
    // gives 0x808080.
    canvas.setPixel(2, 0, qPremultiply(qRgba(255, 255, 255, 128)));
    // Alpha 20 is below the threshold of 40 passed below, so this pixel reads as uncovered and
    // becomes the key.
    canvas.setPixel(3, 0, qPremultiply(qRgba(255, 255, 255, 20)));
    const worlddata::Picture picture = toKeyedPicture(canvas, 0x000000, 40);
    EXPECT_EQ(picture.pixels[0], worlddata::kMagenta);
    EXPECT_EQ(picture.pixels[1], 0xFFFFFFu);
    EXPECT_EQ(picture.pixels[2], 0x808080u);
    EXPECT_EQ(picture.pixels[3], worlddata::kMagenta);
}

TEST(KeyedPicture, DrawnColoursNeverReadAsTheKey) {
    QImage canvas = newCanvas(2, 1);
    canvas.setPixel(0, 0, qRgba(255, 0, 255, 255));
    canvas.setPixel(1, 0, qRgba(250, 2, 252, 255)); // magenta on a 16-bit display
    const worlddata::Picture picture = toKeyedPicture(canvas, 0x000000);
    // The pixels are compared after reduction to RGB565, because a 16-bit display drops the low
    // bits and any drawn colour landing on the key's 565 value would vanish.
    for (std::uint32_t pixel : picture.pixels)
        EXPECT_NE(platform::toRgb565(pixel), platform::toRgb565(worlddata::kMagenta));
}

TEST(SoundSketch, NormalisesThePeakAndWritesAValidWave) {
    SoundSketch sketch(0.1);
    sketch.add({.length = 0.1, .fromHz = 440, .toHz = 880, .level = 0.2});
    sketch.addNoise(0.05, 0.05, 0.1, 0.01, 2000);
    const std::vector<std::int16_t> samples = sketch.toPcm16(-3.0);
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    // 32767 × 10^(−3/20) ≈ 32767 × 0.708 ≈ 23197.
    EXPECT_NEAR(peak, 23197, 2); // -3 dBFS
    const std::vector<std::uint8_t> wave = sketch.toWave();
    const worlddata::WaveInfo info = worlddata::parseWave(wave);
    EXPECT_EQ(info.sampleRate, 44100u);
    EXPECT_EQ(info.bitsPerSample, 16);
    // 0.1 seconds at 44100 Hz gives 4410 frames.
    EXPECT_EQ(info.frameCount(), 4410u);
}

} // namespace
} // namespace artkit
