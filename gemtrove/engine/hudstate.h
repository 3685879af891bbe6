#pragma once
// The play state behind the HUD: its slide in and out, and the score display counting up
// towards the score, which earns an extra life every 10000 points counted.

namespace engine {

struct CaveContext;
struct PlayState;

// Every tick: the HUD slides in during "ingame" and "finishing", out otherwise.
void slideHud(PlayState& state);

// In every frame that is drawn: the displayed score counts up by at most 2.
void countScore(CaveContext& ctx);

} // namespace engine
