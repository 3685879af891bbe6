#include "platform/softlimiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A peak holds the envelope for 20 ms, longer than half a wave of the deepest bass, so that
// the gain stays put over a loud tone's waves instead of squeezing every crest; then the
// envelope falls back by this factor per frame: to 1/e in about 80 ms.
constexpr int kHoldFrames = 882;
constexpr float kRelease = 0.99972f;
constexpr float kKneeRange = SoftLimiter::kCeiling - SoftLimiter::kThreshold;

// What a peak of `level` above the threshold becomes: the knee leaves the straight line
// smoothly and bends towards the ceiling, still rising, so that even a first crest that the
// gain cannot follow is rounded rather than flattened.
float knee(float level) {
    const float over = (level - SoftLimiter::kThreshold) / kKneeRange;
    return SoftLimiter::kThreshold + kKneeRange * over / (1.0f + over);
}

} // namespace

void SoftLimiter::process(const float* in, std::int16_t* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        const float left = in[i * 2], right = in[i * 2 + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        if (peak >= envelope_) {
            envelope_ = peak;
            hold_ = kHoldFrames;
        } else if (hold_ > 0) {
            --hold_;
        } else {
            envelope_ = std::max(peak, envelope_ * kRelease);
        }
        lastGain_ = envelope_ > kThreshold ? knee(envelope_) / envelope_ : 1.0f;
        out[i * 2] = static_cast<std::int16_t>(std::lround(left * lastGain_));
        out[i * 2 + 1] = static_cast<std::int16_t>(std::lround(right * lastGain_));
    }
}

float SoftLimiter::gain() const { return lastGain_; }

} // namespace platform
