#pragma once
// A sound ready for mixing: 16-bit stereo frames at the output rate, decoded once from the
// bytes of a RIFF WAVE.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct AudioSample {
    std::vector<std::int16_t> frames; // interleaved left, right
    std::size_t frameCount() const { return frames.size() / 2; }
};

// Decodes PCM waves of 8, 16, 24 or 32 bits with any channel count (mono is copied to both
// sides; beyond two channels the first two are taken) and any rate, resampled linearly to
// `outputRate`. Throws worlddata::WaveError for a damaged or unsupported wave.
AudioSample decodeWave(std::span<const std::uint8_t> wave, int outputRate);

} // namespace platform
