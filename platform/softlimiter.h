#pragma once
// The last stage of the output: keeps the mix of music and effects below digital full scale
// without clipping. A frame below the threshold passes unchanged. Above it, the gain drops at
// once to what a soft knee allows (the louder the peak, the closer it comes to the ceiling,
// never passing it) and recovers over about a tenth of a second, so a loud moment is turned
// down smoothly instead of being cut flat. Both channels share one gain, so the stereo image
// stays put.

#include <cstdint>

namespace platform {

class SoftLimiter {
public:
    // At 16-bit scale: -3 dBFS, where limiting starts, and -0.3 dBFS, which is never passed.
    static constexpr float kThreshold = 23198.0f;
    static constexpr float kCeiling = 31650.0f;

    // Limits `frames` interleaved stereo frames at 16-bit scale (any size) into `out`.
    void process(const float* in, std::int16_t* out, int frames);
    float gain() const; // the gain the last frame got

private:
    float envelope_ = 0.0f; // the recent peak, held a moment, then falling back slowly
    int hold_ = 0;          // frames the envelope still holds
    float lastGain_ = 1.0f;
};

} // namespace platform
