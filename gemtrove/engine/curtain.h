#pragma once
// The cave slides in from the right before a level starts ("aufbau") and out to the right when
// it ends ("abbau"); `curtainOffset` moves the whole cave picture.

namespace engine {

struct PlayState;

// One tick of the slide in; true when the cave is in place.
bool slideIn(PlayState& state);

// One tick of the slide out, slow at first and then faster; true when the cave is out.
bool slideOut(PlayState& state);

} // namespace engine
