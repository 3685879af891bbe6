#pragma once
// What the play tick needs from the window that runs it: drawing, the exit-opening flash, the
// frame timer, the gates around a restart, and the hand-overs when a level or the game ends.
// Every call has a do-nothing default, so a headless run needs none of them.

namespace engine {

struct Level;

class PlayHost {
public:
    virtual ~PlayHost() = default;

    // A drawn frame, in two parts: the cave, background, effects, explosions, HUD and
    // "gameover"; then, after the score display has counted, the score, "PAUSE" and the flip.
    virtual void drawCave(const Level&) {}
    virtual void drawScoreAndFlip(const Level&) {}

    // The exit opens: the screen flashes white for one frame.
    virtual void flashExitOpened() {}

    virtual void stopTimer() {}
    virtual void startTimer() {}

    // After a lost life the level was restarted: apply the camera, run the closing and the
    // opening gate around placing the background, and start the timer again.
    virtual void runRestartGates(const Level&) {}

    // The level is over (finished, or an intermission ended): the next-level step. The frame
    // timer was stopped just before.
    virtual void nextLevel() {}

    // 500 ticks after "gameover", or the stop key: the audio was stopped and the music freed;
    // hide the background, stop the timer, clear the screen to black, then back to the title (or
    // close in test mode).
    virtual void endGame() {}
};

} // namespace engine
