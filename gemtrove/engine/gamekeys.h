#pragma once
// The keys the game window passes on while a level runs: "p" pauses and resumes (the paused
// frame is always drawn), "f" plays one simulation step while paused, "s" stops the game,
// Escape twice gives up the life (the second press may come up to one time unit after the
// first), and letters typed while paused are matched against the cheat words "morlup",
// "fendrak", "quaddlemy" and "prowsk". Keys are compared without regard to letter case.
//
// The engine's `paused` is the frame timer's state: set while the timer is stopped. Pausing
// and resuming ask the window to stop and start the timer.
//
// The "p" key toggles the pause every time, and it also counts as typed while paused on both
// sides of the pause: the "p" that pauses begins the typed letters, the "p" that resumes ends
// them. So "prowsk" (its "p" pauses the game) and "morlup" (its "p" resumes it) can both be
// typed key by key. Any other letter counts only while the game is paused.

#include "gemtrove/engine/caveplay.h"

#include <string>

namespace engine {

class PlayHost;

constexpr char kEscapeKey = 27;

class GameKeys {
public:
    // `host` may be null (headless); `play` and `host` must outlive the keys.
    GameKeys(CavePlay& play, PlayHost* host);

    // One key press (a character; Escape is kEscapeKey). `input` is the steering input for the
    // ticks the key runs ("p" draws one tick, "f" runs a step's ticks). The outcome is that of
    // the last tick run, or `stopped` after "s".
    TickOutcome keyPress(char key, const InputState& input = {});

    // The letters typed since the game was paused (at most 51).
    const std::string& typed() const { return cheatBuffer_; }

private:
    TickOutcome pause(const InputState& input);
    void resume();
    TickOutcome singleStep(const InputState& input);
    void type(char letter);
    void applyCheatWords();
    TickOutcome stop();
    void escape();

    CavePlay& play_;
    PlayHost* host_;
    std::string cheatBuffer_;
};

} // namespace engine
