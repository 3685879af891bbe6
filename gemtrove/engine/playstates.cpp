/*
 * Drives the play sequence of a cave one tick at a time. runStateChecks calls a fixed chain of
 * checks, and each check looks only at the shared PlayState, input and level properties. Each
 * check acts only in its own game state, then moves the state on, plays music or sounds, or stops
 * cell movement. Because the checks run in order on the same state, a change made by an early
 * check is seen by the later checks in the same tick.
 */
#include "gemtrove/engine/playstates.h"

#include "gemtrove/engine/context.h"
#include "gemtrove/engine/playhost.h"

namespace engine {

// Inner cells are columns 2..width-1 and rows 2..height-1, so the outer ring keeps its moveDir. It
// is called when play stops (life lost, time up, level finished), so the cells are drawn in place
// rather than mid-move.
void stopInnerMovement(Level& level) {
    for (int y = 2; y < level.height(); ++y)
        for (int x = 2; x < level.width(); ++x)
            level.cave.at(x, y).moveDir = MoveDir::none;
}

namespace {

// Fire after death or time up: a life is given (none in an intermission), and the cave slides
// out for a restart, or the game is over.
void lifeLost(CaveContext& ctx) {
    Level& level = ctx.level;
    PlayState& s = level.state;
    // The wait after death or time up ends only on fire; until then this returns every tick and
    // nothing changes.
    if ((s.gameState != GameState::death && s.gameState != GameState::timeup) || !ctx.input.fire)
        return;
    if (!level.properties.intermission)
        --s.lives;
    stopInnerMovement(level);
    // A player who lost with 0 lives reaches -1 here; the count is clamped back to 0 and the game
    // ends instead of restarting.
    if (s.lives < 0) {
        s.lives = 0;
        s.gameState = GameState::gameover;
        playMusicOrder(ctx.audio, MusicOrder::gameOver);
        s.prestartCounter = 0; // now counts the game-over ticks
    } else {
        s.gameState = GameState::abbau;
        s.curtainOffset = 0;
        s.curtainTicks = 1;
    }
}

void prestart(PlayState& s) {
    if (s.gameState != GameState::prestart)
        return;
    // With a counter of 0 this branch is skipped, the state becomes bald in this tick, and
    // playerEntered, called next, can move on to ingame at once.
    if (s.prestartCounter > 0) {
        --s.prestartCounter;
    } else {
        s.startExplosionRequest = true;
        s.gameState = GameState::bald;
    }
}

void playerEntered(CaveContext& ctx) {
    PlayState& s = ctx.level.state;
    if (s.gameState == GameState::bald && s.playerAlive) {
        s.gameState = GameState::ingame;
        playMusicOrder(ctx.audio, MusicOrder::playerIn);
    }
}

void timeUp(CaveContext& ctx) {
    Level& level = ctx.level;
    PlayState& s = level.state;
    // Time up fires only from ingame, when timeRemaining has dropped to 0 or below.
    if (s.gameState != GameState::ingame || s.timeRemaining >= 1)
        return;
    stopInnerMovement(level);
    s.gameState = GameState::timeup;
    playMusicOrder(ctx.audio, MusicOrder::lost);
    ctx.queueSound(level.hudSection.timeup, kNoVariant, kCentred);
}

void exitOpening(CaveContext& ctx, PlayHost* host) {
    Level& level = ctx.level;
    PlayState& s = level.state;
    // This check runs in any game state but acts only once, because exitOpen stays set; with
    // diamondsToWin 10, nine diamonds do nothing and the tenth opens the exit.
    if (s.exitOpen || s.diamondsCollected < level.properties.diamondsToWin)
        return;
    ctx.queueSound(level.hudSection.enoughDiamondsSound, kNoVariant, kCentred);
    if (host)
        host->flashExitOpened();
    s.exitOpen = true;
}

void death(CaveContext& ctx) {
    PlayState& s = ctx.level.state;
    // Death is only taken from ingame; a player lost in another state is left to the other checks.
    if (s.gameState == GameState::ingame && !s.playerAlive) {
        s.gameState = GameState::death;
        playMusicOrder(ctx.audio, MusicOrder::lost);
    }
}

void levelFinished(CaveContext& ctx) {
    Level& level = ctx.level;
    PlayState& s = level.state;
    // The bonus life and exit music below need ingame, so a finish seen from any other state goes
    // to finishing quietly.
    if (s.phase != 0 || !s.playerFinished)
        return;
    if (level.properties.intermission && s.gameState == GameState::ingame) {
        ++s.lives;
        ctx.queueSound(level.hudSection.liveUp, kNoVariant, kCentred);
    }
    if (s.gameState == GameState::ingame)
        playMusicOrder(ctx.audio, MusicOrder::exitReached);
    s.gameState = GameState::finishing;
    s.hScroll = Scroll::none;
    s.vScroll = Scroll::none;
    findPlayer(level);
    stopInnerMovement(level);
}

// The time left counts into the score, one unit a tick; then a pause before the slide out.
void finishing(PlayState& s) {
    if (s.gameState != GameState::finishing && s.gameState != GameState::finishing2)
        return;
    // With timeRemaining 1, this tick moves it to 0 and adds 1 to the score, and the check below
    // then switches to finishing2 and advances finishCounter in the same tick.
    if (s.timeRemaining != 0) {
        --s.timeRemaining;
        ++s.currentScore;
    }
    if (s.timeRemaining != 0)
        return;
    s.gameState = GameState::finishing2;
    // finishCounter goes up by one each tick until it reaches 121; on the next tick the state
    // becomes abbau.
    if (s.finishCounter < 121)
        ++s.finishCounter;
    else
        s.gameState = GameState::abbau;
}

} // namespace

// The order below is the order of the play sequence, because each check reads the state that
// earlier checks left in this tick.
void runStateChecks(CaveContext& ctx, PlayHost* host) {
    lifeLost(ctx);
    prestart(ctx.level.state);
    playerEntered(ctx);
    timeUp(ctx);
    exitOpening(ctx, host);
    death(ctx);
    levelFinished(ctx);
    finishing(ctx.level.state);
}

} // namespace engine
