#include "gemtrove/engine/caveplay.h"

#include "gemtrove/engine/animation.h"
#include "gemtrove/engine/behaviours.h"
#include "gemtrove/engine/camera.h"
#include "gemtrove/engine/curtain.h"
#include "gemtrove/engine/explosion.h"
#include "gemtrove/engine/hudstate.h"
#include "gemtrove/engine/pacing.h"
#include "gemtrove/engine/playhost.h"
#include "gemtrove/engine/player.h"
#include "gemtrove/engine/playstates.h"
#include "gemtrove/engine/visualpass.h"

namespace engine {

CavePlay::CavePlay(Level& level, Random& random, AudioSetup& audio, PlayHost* host)
    : ctx_(level, random, sounds_, audio), host_(host) {
    levelLoaded();
}

void CavePlay::levelLoaded() {
    ctx_.levelLoaded();
    sounds_.clear();
}

namespace {

bool simulates(GameState state) {
    return state == GameState::prestart || state == GameState::bald || state == GameState::ingame ||
           state == GameState::death;
}

} // namespace

TickOutcome CavePlay::DXTimerTimer(const InputState& input, int measuredFrameRate) {
    Level& level = ctx_.level;
    PlayState& s = level.state;
    TickOutcome outcome = TickOutcome::running;

    // Input, camera, and the motion values of a quarter point.
    ctx_.input = input;
    if (cameraScrolls(s.gameState))
        scrollCamera(level);
    const int quarter = quarterAt(s, s.phase);
    if (quarter >= 0)
        setQuarterMotionValues(level, quarter);

    // The play sequence, the step of the cave, and what moves between steps.
    runStateChecks(ctx_, host_);
    if (s.phase == 0 && simulates(s.gameState))
        simulationStep();
    if (quarter >= 0)
        visualPass(ctx_, quarter);
    advancePhase(s);
    countTime(ctx_);
    animateBackground(level);
    animateCells(ctx_);
    explosionAndEffectPass(ctx_);

    // The slides out and in, and the hand-over when the level is over.
    if (s.gameState == GameState::abbau && slideOut(s))
        s.gameState = GameState::next;
    if (s.gameState == GameState::next) {
        if (s.playerFinished || level.properties.intermission) {
            if (host_) {
                host_->stopTimer();
                host_->nextLevel();
            }
            return TickOutcome::nextLevel;
        }
        restartLevel(level);
        if (host_)
            host_->runRestartGates(level);
        s.gameState = GameState::aufbau;
        outcome = TickOutcome::restarted;
    }
    if (s.gameState == GameState::aufbau && slideIn(s)) {
        s.gameState = GameState::prestart;
        playMusicOrder(ctx_.audio, MusicOrder::slidIn);
    }

    if (quarterAt(s, s.phase) >= 0)
        decayShake(s);
    slideHud(s);

    if (s.gameState == GameState::gameover) {
        if (s.prestartCounter == 500) {
            if (AudioLibrary* audio = ctx_.audio.library) {
                audio->stop();
                audio->musicFree(ctx_.audio.music);
            }
            if (host_)
                host_->endGame();
            return TickOutcome::gameOver;
        }
        ++s.prestartCounter;
    }

    // The frame. The score display counts in every frame that is drawn, with or without a
    // display, so a headless run earns extra lives exactly as the window does.
    if (s.skipCounter == 0) {
        if (host_)
            host_->drawCave(level);
        countScore(ctx_);
        if (host_)
            host_->drawScoreAndFlip(level);
    }
    adaptFrameRate(s, measuredFrameRate);

    // The sounds of the step play in the tick that ran it.
    if (s.phase == 1)
        sounds_.flush(ctx_.audio);
    return outcome;
}

void CavePlay::simulationStep() {
    Level& level = ctx_.level;
    PlayState& s = level.state;

    if (s.startExplosionRequest) {
        s.startExplosionRequest = false;
        if (isInGrid(s.playerX, s.playerY)) {
            startEffect(ctx_, s.playerX, s.playerY, ctx_.objectAt(s.playerX, s.playerY).onStart.effect);
            orderExplosion(ctx_, s.playerX, s.playerY);
        }
    }

    s.hScrollPrev = s.hScroll;
    s.vScrollPrev = s.vScroll;
    findPlayer(level);
    followPlayer(s);

    for (int n = kFirstWorldObject; n <= kLastWorldObject; ++n) {
        if (ctx_.kind(n) == ObjectKind::amoeba) {
            RuntimeObject& amoeba = level.objects[n];
            amoeba.enclosed = !amoeba.canGrow;
            amoeba.overdue = s.timeRemaining < amoeba.deadline;
        }
    }

    for (int x = 2; x < level.width(); ++x) {
        for (int y = 2; y < level.height(); ++y) {
            maps& cell = level.cave.at(x, y);
            cell.arrived = cell.vacatedByEnemy = cell.vacatedByPlayer = cell.grown = false;
        }
    }
    for (int n = kFirstWorldObject; n <= kLastWorldObject; ++n) {
        level.objects[n].canGrow = false;
        level.objects[n].stepSoundDone = false;
    }

    advanceSnapCooldown(s);
    contactScan(ctx_);
    movementScan();
}

void CavePlay::movementScan() {
    Level& level = ctx_.level;
    const Cave& cave = level.cave;
    // Each handler looks at the cell's current object: one moved in earlier in this scan is met
    // again unless its `arrived` mark stops it. The kind is looked up again after each handler
    // that may change the cell's own object (the player, respawner, amoeba and gravity). A cell
    // whose explosion is pending is skipped by every handler: it is blown up in this tick.
    for (int y = 2; y < level.height(); ++y) {
        for (int x = 2; x < level.width(); ++x) {
            const maps& cell = cave.at(x, y);
            if (cell.objectNumber == 0 || level.explosions.at(x, y).pending)
                continue;
            ObjectKind kind = ctx_.kind(cell.objectNumber);
            if (cell.objectNumber == kPlayer && !cell.arrived) {
                playerTurn(ctx_, x, y);
                kind = ctx_.kindAt(x, y);
            }
            if (kind == ObjectKind::umwandler)
                converterTurn(ctx_, x, y);
            if (kind == ObjectKind::respawn) {
                respawnTurn(ctx_, x, y);
                kind = ctx_.kindAt(x, y);
            }
            if (kind == ObjectKind::transformer)
                transformerTurn(ctx_, x, y);
            if (kind == ObjectKind::slime)
                slimeTurn(ctx_, x, y);
            if (kind == ObjectKind::growwall || kind == ObjectKind::growwallUpDown || kind == ObjectKind::growwallAll)
                growwallTurn(ctx_, x, y);
            if (kind == ObjectKind::amoeba) {
                amoebaTurn(ctx_, x, y);
                kind = ctx_.kindAt(x, y);
            }
            if (kind == ObjectKind::block || kind == ObjectKind::pickup) {
                gravityTurn(ctx_, x, y);
                kind = ctx_.kindAt(x, y);
            }
            if (kind == ObjectKind::enemy)
                enemyTurn(ctx_, x, y);
        }
    }
}

} // namespace engine
