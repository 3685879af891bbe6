/*
 * Turns a parsed RIFF WAVE into interleaved 16-bit stereo frames at the output rate. readSample
 * reduces each stored sample to 16 bits, taking the top two bytes of wider little-endian samples.
 * decodeWave walks output frames at a fixed step through the input and blends the two nearest
 * input frames linearly. It does this separately for the left side and for the right side, which
 * is the second channel or a copy of the first.
 */
#include "platform/audiosample.h"

#include "worlddata/wavefile.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// One channel of one frame as a signed 16-bit value.
std::int16_t readSample(const std::uint8_t* at, int bits) {
    switch (bits) {
    case 8: // unsigned, centred on 128
        // 0 maps to -32768, 128 to 0 and 255 to 32512.
        return static_cast<std::int16_t>((at[0] - 128) * 256);
    case 16:
        return static_cast<std::int16_t>(at[0] | at[1] << 8);
    case 24:
        // Only the two most significant bytes of the little-endian sample are kept; the lower
        // bytes are dropped.
        return static_cast<std::int16_t>(at[1] | at[2] << 8);
    default: // 32
        return static_cast<std::int16_t>(at[2] | at[3] << 8);
    }
}

} // namespace

AudioSample decodeWave(std::span<const std::uint8_t> wave, int outputRate) {
    const worlddata::WaveInfo info = worlddata::parseWave(wave);
    const std::size_t inFrames = info.frameCount();
    const int bytesPerSample = info.bitsPerSample / 8;
    const std::uint8_t* data = wave.data() + info.dataOffset;
    // Mono waves read channel 0 for both sides.
    const int rightChannel = info.channels > 1 ? 1 : 0;

    const auto channelAt = [&](std::size_t frame, int channel) {
        return readSample(data + frame * info.blockAlign + channel * bytesPerSample, info.bitsPerSample);
    };

    AudioSample sample;
    // An empty wave or a rate of zero or less gives a sample with no frames.
    if (inFrames == 0 || outputRate <= 0)
        return sample;
    const double step = double(info.sampleRate) / outputRate; // input frames per output frame
    // The last output position never passes the last input frame: 100 frames at 22050 Hz to 44100
    // Hz gives step 0.5 and floor(99 / 0.5) + 1 = 199 frames.
    const auto outFrames = static_cast<std::size_t>(std::max(1.0, std::floor((inFrames - 1) / step) + 1));
    sample.frames.resize(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = i * step;
        const auto first = std::min(static_cast<std::size_t>(position), inFrames - 1);
        // Clamping the second frame keeps the final blend from reading past the data.
        const std::size_t second = std::min(first + 1, inFrames - 1);
        const double weight = position - double(first);
        for (int side = 0; side < 2; ++side) {
            const int channel = side == 0 ? 0 : rightChannel;
            const double value = channelAt(first, channel) * (1.0 - weight) + channelAt(second, channel) * weight;
            sample.frames[i * 2 + side] = static_cast<std::int16_t>(std::lround(value));
        }
    }
    return sample;
}

} // namespace platform
