#pragma once
// The camera follows the player in whole cells but moves smoothly, `scrollStep` pixels per
// tick, and never shows anything beyond the map.

#include "gemtrove/engine/cave.h"

namespace engine {

// Whether the camera scrolls in this play state (not while the cave slides or the level ends).
bool cameraScrolls(GameState state);

// Each tick: moves the camera by the current and the previous scroll directions. All four
// tests read the camera as it was at the start of the tick.
void scrollCamera(Level& level);

// At each simulation step after the player was found: the scroll directions that keep the
// player within the middle of the view.
void followPlayer(PlayState& state);

} // namespace engine
