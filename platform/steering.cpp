/*
 * Turns keyboard events and polled joystick state into Steering values. KeyboardSteering updates
 * held_ from Qt key codes as events arrive and counts fire keys separately. JoystickSteering
 * starts SDL's game controller support and reads the first device only when poll() is called. It
 * reopens a device after one is unplugged. merge ORs two states, so either source can steer.
 */
#include "platform/steering.h"

#include <Qt>
#include <SDL.h>

namespace platform {

namespace {

// SDL axes run from -32768 to 32767, with negative meaning up or left. A stick at -20000 on the
// vertical axis counts as up; at -10000 it counts as nothing.
constexpr int kStickThreshold = 16000; // of 32767: half way

// The header keeps the devices as void*, so these casts restore their SDL types.
SDL_GameController* asController(void* p) { return static_cast<SDL_GameController*>(p); }
SDL_Joystick* asJoystick(void* p) { return static_cast<SDL_Joystick*>(p); }

} // namespace

Steering merge(const Steering& a, const Steering& b) {
    return {a.up || b.up, a.down || b.down, a.left || b.left, a.right || b.right, a.fire || b.fire};
}

bool KeyboardSteering::set(int qtKey, bool down) {
    switch (qtKey) {
    case Qt::Key_Up: held_.up = down; return true;
    case Qt::Key_Down: held_.down = down; return true;
    case Qt::Key_Left: held_.left = down; return true;
    case Qt::Key_Right: held_.right = down; return true;
    case Qt::Key_Space:
    case Qt::Key_Control:
        // Two fire keys may be held at once; fire ends when the last is let go.
        fireKeysHeld_ = down ? fireKeysHeld_ + 1 : (fireKeysHeld_ > 0 ? fireKeysHeld_ - 1 : 0);
        held_.fire = fireKeysHeld_ > 0;
        return true;
    default: return false;
    }
}

JoystickSteering::JoystickSteering() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Asks SDL to keep joystick input coming while the application is in the background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (started_) {
        // Devices are read when polled; no SDL event loop runs.
        SDL_GameControllerEventState(SDL_IGNORE);
        SDL_JoystickEventState(SDL_IGNORE);
        openFirst();
    }
}

JoystickSteering::~JoystickSteering() {
    close();
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void JoystickSteering::openFirst() {
    if (SDL_NumJoysticks() < 1)
        return;
    // Only device index 0 is tried. A controller mapping is preferred, and the raw joystick is the
    // fallback when there is no mapping or opening the controller fails.
    if (SDL_IsGameController(0))
        controller_ = SDL_GameControllerOpen(0);
    if (controller_ == nullptr)
        joystick_ = SDL_JoystickOpen(0);
}

void JoystickSteering::close() {
    if (controller_ != nullptr)
        SDL_GameControllerClose(asController(controller_));
    if (joystick_ != nullptr)
        SDL_JoystickClose(asJoystick(joystick_));
    controller_ = joystick_ = nullptr;
}

Steering JoystickSteering::poll() {
    Steering s;
    if (!started_)
        return s;
    SDL_JoystickUpdate(); // also notices devices that come and go
    // An unplugged device is closed, and a device at index 0 is looked for again in the same poll.
    if (controller_ != nullptr && !SDL_GameControllerGetAttached(asController(controller_)))
        close();
    if (joystick_ != nullptr && !SDL_JoystickGetAttached(asJoystick(joystick_)))
        close();
    if (!connected())
        openFirst();

    if (controller_ != nullptr) {
        SDL_GameController* c = asController(controller_);
        const int x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
        const int y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
        s.up = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -kStickThreshold;
        s.down = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kStickThreshold;
        s.left = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kStickThreshold;
        s.right = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kStickThreshold;
        s.fire = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A);
    } else if (joystick_ != nullptr) {
        SDL_Joystick* j = asJoystick(joystick_);
        // Hats, axes and buttons are checked before reading, since a raw joystick may lack any of
        // them.
        const Uint8 hat = SDL_JoystickNumHats(j) > 0 ? SDL_JoystickGetHat(j, 0) : SDL_HAT_CENTERED;
        const int x = SDL_JoystickNumAxes(j) > 0 ? SDL_JoystickGetAxis(j, 0) : 0;
        const int y = SDL_JoystickNumAxes(j) > 1 ? SDL_JoystickGetAxis(j, 1) : 0;
        s.up = (hat & SDL_HAT_UP) || y < -kStickThreshold;
        s.down = (hat & SDL_HAT_DOWN) || y > kStickThreshold;
        s.left = (hat & SDL_HAT_LEFT) || x < -kStickThreshold;
        s.right = (hat & SDL_HAT_RIGHT) || x > kStickThreshold;
        s.fire = SDL_JoystickNumButtons(j) > 0 && SDL_JoystickGetButton(j, 0);
    }
    return s;
}

} // namespace platform
