#pragma once
// The steering of the games: up, down, left, right and fire, from the keyboard (Qt key events)
// and from the first joystick or game controller (SDL2, read when polled), merged into one state.
//
// Keyboard: the cursor keys steer (the keypad's cursor keys too); Space and either Ctrl key fire.
// Joystick: the d-pad, the hat or the left stick steer; the first button fires.

#include <cstdint>

namespace platform {

struct Steering {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool fire = false;

    bool operator==(const Steering&) const = default;
};

// Held in either.
Steering merge(const Steering& a, const Steering& b);

// The keys held, from key press and release events (pass QKeyEvent::key(); leave out
// auto-repeated events).
class KeyboardSteering {
public:
    // Whether the key steers or fires; other keys are ignored and left to the window.
    bool keyPressed(int qtKey) { return set(qtKey, true); }
    bool keyReleased(int qtKey) { return set(qtKey, false); }
    void releaseAll() { held_ = {}; fireKeysHeld_ = 0; } // the window lost the focus
    Steering state() const { return held_; }

private:
    bool set(int qtKey, bool down);
    Steering held_;
    int fireKeysHeld_ = 0;
};

// The first joystick or game controller, opened when it appears and closed when it goes.
// Without SDL's joystick support it reports nothing held.
class JoystickSteering {
public:
    JoystickSteering();
    ~JoystickSteering();
    JoystickSteering(const JoystickSteering&) = delete;
    JoystickSteering& operator=(const JoystickSteering&) = delete;

    // Reads the device now (once per tick).
    Steering poll();
    bool connected() const { return joystick_ != nullptr || controller_ != nullptr; }

private:
    void openFirst();
    void close();

    bool started_ = false;
    void* controller_ = nullptr; // SDL_GameController
    void* joystick_ = nullptr;   // SDL_Joystick, when the device is no known controller
};

} // namespace platform
