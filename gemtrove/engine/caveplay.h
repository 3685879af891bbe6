#pragma once
// The play screen's tick, `DXTimerTimer`: each call reads the input, scrolls the camera,
// advances the play sequence ("aufbau" to "next"), runs a simulation step of the cave every
// step-length-th tick, animates, draws through the host, and plays the step's sounds.

#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/context.h"
#include "gemtrove/engine/framerate.h"
#include "gemtrove/engine/input.h"
#include "gemtrove/engine/soundqueue.h"

namespace engine {

class PlayHost;
class Random;

enum class TickOutcome {
    running,
    restarted, // a life was lost and the level restarted ("aufbau" again)
    nextLevel, // the level is over and was handed to the next-level step
    gameOver,  // the game ended after "gameover"
    stopped,   // the player stopped the game with the stop key (GameKeys)
};

class CavePlay {
public:
    // `host` may be null (headless). All references must outlive the play.
    CavePlay(Level& level, Random& random, AudioSetup& audio, PlayHost* host = nullptr);

    // Call after every load of a level into `level` (and before the first tick): the level's
    // objects are classified, its effects indexed, and the sound queue emptied.
    void levelLoaded();

    // One tick. `measuredFrameRate` is the timer's rate in ticks a second.
    TickOutcome DXTimerTimer(const InputState& input, int measuredFrameRate = kNominalFrameRate);

    // The work of a simulation step (the tick runs it at phase 0 in the playing states).
    void simulationStep();

    CaveContext& context() { return ctx_; }
    SoundQueue& soundQueue() { return sounds_; }
    Level& level() { return ctx_.level; }

private:
    void movementScan();

    SoundQueue sounds_;
    CaveContext ctx_;
    PlayHost* host_;
};

} // namespace engine
