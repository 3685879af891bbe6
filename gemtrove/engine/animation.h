#pragma once
// The animations that run every tick: the background pictures and every cell's picture frames.

namespace engine {

struct CaveContext;
struct Level;

// Advances the background frame when its delay runs out.
void animateBackground(Level& level);

// Over all cells of the map: each object advances through its frames at its own speed; the exit
// uses its opening animation while open and a transformer while on; the player animates at the
// quarter points instead.
void animateCells(CaveContext& ctx);

} // namespace engine
