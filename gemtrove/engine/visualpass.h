#pragma once
// Smooth movement: at each quarter point of a step the objects that moved are drawn a little
// nearer to their new cells, the dug earth shows its next dig picture, the player animates and
// the screen shake calms down.

namespace engine {

struct CaveContext;
struct Level;
struct PlayState;

// The offsets and dig frame of quarter q (0..3); digging ends at the last quarter.
void setQuarterMotionValues(Level& level, int quarter);

// Over all cells of the map, columns outer: at the last quarter the border cells stop moving;
// the player animates; every moving cell takes its drawing offsets for this quarter.
void visualPass(CaveContext& ctx, int quarter);

// The shake swings to the other side two pixels weaker: 20, -18, 16, ..., 0.
void decayShake(PlayState& state);

} // namespace engine
