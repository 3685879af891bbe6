/*
 * Builds the fade-in curve once as a lookup table. ReleaseTail mixes faded-out tails of stopped
 * sounds into a fixed buffer whose front plays next. add first moves any unplayed frames to the
 * front, then sums the new tail on top. playInto drains frames into the output and zeroes them, so
 * later adds start from silence.
 */
#include "platform/declick.h"

#include <algorithm>
#include <cmath>

namespace platform {

float rampIn(int i) {
    static const std::array<float, kRampFrames> table = [] {
        std::array<float, kRampFrames> gains{};
        for (int k = 0; k < kRampFrames; ++k)
            gains[k] = static_cast<float>(0.5 - 0.5 * std::cos(M_PI * (k + 1) / (kRampFrames + 1)));
        return gains;
    }();
    // An index outside the ramp is clamped to its first or last gain.
    return table[std::clamp(i, 0, kRampFrames - 1)];
}

void ReleaseTail::add(std::span<const std::int32_t> frames) {
    // Compacting first lets the new tail's frame 0 line up with the next frame to play.
    if (next_ > 0) {
        // Move what still waits to the front, so the new tail lines up with it.
        std::copy(frames_.begin() + next_ * 2, frames_.begin() + end_ * 2, frames_.begin());
        std::fill(frames_.begin() + (end_ - next_) * 2, frames_.end(), 0);
        end_ -= next_;
        next_ = 0;
    }
    const int count = std::min(static_cast<int>(frames.size() / 2), kRampFrames);
    for (int i = 0; i < count; ++i) {
        // The fade-out gain is 1 - rampIn(i), so a tail and a sound fading in at the same frame
        // sum to the full level.
        const float gain = 1.0f - rampIn(i);
        frames_[i * 2] += static_cast<std::int32_t>(std::lround(frames[i * 2] * gain));
        frames_[i * 2 + 1] += static_cast<std::int32_t>(std::lround(frames[i * 2 + 1] * gain));
    }
    // When the waiting tail is longer than the new one, its end stays where it was.
    end_ = std::max(end_, count);
}

void ReleaseTail::playInto(std::int32_t* out, int frames) {
    const int count = std::min(frames, end_ - next_);
    for (int i = 0; i < count * 2; ++i) {
        out[i] += frames_[next_ * 2 + i];
        frames_[next_ * 2 + i] = 0;
    }
    next_ += count;
    // Once everything has played, both indices go back to 0, so the next add needs no move.
    if (next_ == end_)
        next_ = end_ = 0;
}

} // namespace platform
