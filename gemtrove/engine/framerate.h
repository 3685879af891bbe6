#pragma once
// Slow machines skip frames: twice after a level starts, the timer's frame rate is averaged over
// 240 ticks; below 64 ticks a second every second frame is skipped, below 61 two of three.

namespace engine {

struct PlayState;

constexpr int kNominalFrameRate = 91; // ticks a second of the 11 ms timer

// Each tick, with the rate the timer measured.
void adaptFrameRate(PlayState& state, int measuredFrameRate);

} // namespace engine
