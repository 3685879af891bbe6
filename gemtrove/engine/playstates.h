#pragma once
// The play sequence: the checks a tick makes, in order, before the simulation step. One tick
// can pass through several states (for example "prestart" to "bald").

namespace engine {

class PlayHost;
struct CaveContext;
struct Level;

// Life lost, prestart, bald, time up, exit opening, death, level finished, finishing.
void runStateChecks(CaveContext& ctx, PlayHost* host);

// Every inner cell stops moving (drawn in its cell).
void stopInnerMovement(Level& level);

} // namespace engine
