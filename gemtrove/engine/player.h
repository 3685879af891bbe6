#pragma once
// The player (object 150): direction requests from the input, the turn in the movement scan
// (dig, walk, collect, push, snap, enter the exit), the snap cooldown, and the animation that
// advances at the quarter points of a step.

#include "gemtrove/engine/cave.h"

namespace engine {

struct CaveContext;
struct InputState;

// Standing, running, digging and pushing animation numbers (the player's `motion`).
constexpr int kBoredAnimation = 8;
int standAnimation(Facing f); // 4 left, 5 right, 6 up, 7 down
int runAnimation(Facing f);   // 0 left, 1 right, 2 up, 3 down
int digAnimation(Facing f);   // 9 left, 10 right, 11 up, 12 down

// Takes this step's direction request from the input: the most recently pressed direction
// wins and stays in force while it is held.
void updateDirectionRequest(PlayState& state, const InputState& input);

// At the start of each step: a snap is possible again two steps after the last one.
void advanceSnapCooldown(PlayState& state);

// Advances the animation of the player in cell (x, y) at a quarter point.
void playerAnimationPass(CaveContext& ctx, int x, int y);

} // namespace engine
