#pragma once
// Stops and switches without clicks. Cutting a sound off mid-wave makes a step from its level
// to silence (or to the next sound) that is heard as a click. So nothing is cut: the few
// milliseconds of a sound that would have followed the stop are faded out on top of what
// plays next, and a sound that replaces another fades in over the same time. When a sound
// stops or starts stays exactly where it was; only its edge is ramped.

#include <array>
#include <cstdint>
#include <span>

namespace platform {

// The length of every ramp: 5 ms at the output rate.
constexpr int kRampFrames = 220;

// The gain of a fade-in at frame `i` (0 .. kRampFrames - 1) of the ramp, rising from near 0
// to near 1 along a raised cosine; a fade-out is 1 minus it, so a crossfade keeps the level.
float rampIn(int i);

// The faded-out ends of stopped sounds, waiting to be played: interleaved stereo frames at
// 16-bit scale. Nothing is allocated.
class ReleaseTail {
public:
    // Adds up to kRampFrames frames that follow the stop, faded out, to what is still waiting
    // (its first frame plays next).
    void add(std::span<const std::int32_t> frames);
    // Adds the next `frames` waiting frames to `out` and drops them.
    void playInto(std::int32_t* out, int frames);
    bool empty() const { return next_ == end_; }

private:
    std::array<std::int32_t, kRampFrames * 2> frames_{};
    int next_ = 0; // the next frame to play
    int end_ = 0;  // one past the last waiting frame
};

} // namespace platform
