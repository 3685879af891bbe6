#pragma once
// The steering input the engine reads once per tick: four directions and the fire button
// (keyboard and joystick merged by whoever runs the game).

namespace engine {

struct InputState {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool fire = false;

    bool operator==(const InputState&) const = default;
};

} // namespace engine
