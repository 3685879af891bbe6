#include "gemtrove/engine/gamekeys.h"

#include "gemtrove/engine/explosion.h"
#include "gemtrove/engine/playhost.h"

namespace engine {

namespace {

constexpr std::size_t kLongestBuffer = 50; // a longer buffer is emptied before the next letter

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWith(const std::string& text, std::string_view word) {
    return text.size() >= word.size() && text.compare(text.size() - word.size(), word.size(), word) == 0;
}

} // namespace

GameKeys::GameKeys(CavePlay& play, PlayHost* host) : play_(play), host_(host) {
    cheatBuffer_.reserve(kLongestBuffer + 1);
}

TickOutcome GameKeys::keyPress(char key, const InputState& input) {
    const char c = lowerCase(key);
    PlayState& s = play_.level().state;
    const bool pausedBefore = s.paused;
    TickOutcome outcome = TickOutcome::running;

    if (c == 'f' && s.paused)
        outcome = singleStep(input);
    if (c == 'p') {
        if (s.paused)
            resume();
        else
            outcome = pause(input);
    }
    if (outcome == TickOutcome::nextLevel || outcome == TickOutcome::gameOver)
        return outcome; // the level is over; the window has moved on
    if (pausedBefore || s.paused)
        type(c);
    if (c == 's' && !s.paused)
        return stop();
    if (key == kEscapeKey)
        escape();
    return outcome;
}

TickOutcome GameKeys::pause(const InputState& input) {
    PlayState& s = play_.level().state;
    s.paused = true;
    // The paused frame is drawn even where a slow display skips frames: it shows "PAUSE".
    s.skipCounter = 0;
    if (host_)
        host_->stopTimer();
    cheatBuffer_.clear();
    return play_.DXTimerTimer(input); // draws the frame with "PAUSE"
}

void GameKeys::resume() {
    play_.level().state.paused = false;
    if (host_)
        host_->startTimer();
}

TickOutcome GameKeys::singleStep(const InputState& input) {
    // A step's ticks in a row pass phase 0 exactly once: one simulation step.
    TickOutcome outcome = TickOutcome::running;
    const int ticks = play_.level().stepLength();
    for (int i = 0; i < ticks; ++i) {
        outcome = play_.DXTimerTimer(input);
        if (outcome == TickOutcome::nextLevel || outcome == TickOutcome::gameOver)
            break;
    }
    return outcome;
}

void GameKeys::type(char letter) {
    if (cheatBuffer_.size() > kLongestBuffer)
        cheatBuffer_.clear();
    cheatBuffer_ += letter;
    applyCheatWords();
}

void GameKeys::applyCheatWords() {
    Level& level = play_.level();
    PlayState& s = level.state;
    auto resetScore = [&] { s.currentScore = s.displayedScore = 0; };

    if (endsWith(cheatBuffer_, "morlup")) {
        s.timeRemaining = 999;
        resetScore();
    }
    if (endsWith(cheatBuffer_, "fendrak")) {
        s.diamondsCollected = 999;
        resetScore();
    }
    if (endsWith(cheatBuffer_, "quaddlemy") && !s.playerAlive) {
        // A new start object near the middle of the screen; the player enters there again.
        const int x = s.cameraX + 10, y = s.cameraY + 7;
        if (isInGrid(x, y)) {
            maps& cell = level.cave.at(x, y);
            resetCell(cell);
            cell.objectNumber = worlddata::kObjectStart;
        }
        s.gameState = GameState::prestart;
        s.prestartCounter = level.stepLength() * 40;
        resetScore();
    }
    if (endsWith(cheatBuffer_, "prowsk") && s.playerAlive) {
        // Four copies of the player two cells away explode as the player does.
        const int px = s.playerX, py = s.playerY;
        const struct {
            bool inside;
            int x, y;
        } targets[4] = {
            {px > 3, px - 2, py},
            {py > 3, px, py - 2},
            {px + 2 < level.width(), px + 2, py},
            {py + 2 < level.height(), px, py + 2},
        };
        for (const auto& t : targets) {
            if (!t.inside)
                continue;
            level.cave.at(t.x, t.y).objectNumber = kPlayer;
            orderExplosion(play_.context(), t.x, t.y);
        }
        resetScore();
    }
}

TickOutcome GameKeys::stop() {
    CaveContext& ctx = play_.context();
    if (AudioLibrary* audio = ctx.audio.library) {
        audio->stop();
        audio->musicFree(ctx.audio.music);
    }
    if (host_)
        host_->endGame(); // hides the background, stops the timer, clears the screen, leaves
    return TickOutcome::stopped;
}

void GameKeys::escape() {
    Level& level = play_.level();
    PlayState& s = level.state;
    if (s.escapeArmed)
        s.killRequest = true;
    s.escapeArmed = true;
    s.escapeTicksLeft = level.stepLength() * 10; // one time unit
}

} // namespace engine
