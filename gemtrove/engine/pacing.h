#pragma once
// The pace of a level: a simulation step every step-length ticks, four quarter points within
// a step for smooth movement and animation, and the time units counted down in play.

#include "gemtrove/engine/cave.h"

namespace engine {

struct CaveContext;

// The tick of a step at which quarter q (0..3) falls: 0, s + a, 2s + b, 3s + f.
int quarterPoint(const PlayState& state, int quarter);

// The quarter (0..3) whose point `phase` is, or -1.
int quarterAt(const PlayState& state, int phase);

// `phase` counts the ticks of a step: 0 .. step length - 1.
void advancePhase(PlayState& state);

// In "ingame" and "death" the time-unit counter runs down; each elapsed unit takes one from
// `timeRemaining` and queues the countdown sound for the last nine units. An armed Escape is
// disarmed one time unit after its press.
void countTime(CaveContext& ctx);

} // namespace engine
