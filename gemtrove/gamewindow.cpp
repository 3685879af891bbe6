#include "gemtrove/gamewindow.h"

#include "gemtrove/engine/statetext.h"
#include "platform/picturebook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace game {

namespace {

constexpr int kGateFrameMilliseconds = 12;   // the gates' pace: one frame per display refresh
constexpr int kStatusFrameMilliseconds = 15; // effect status lines closer together are not shown

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

Tgamewindow::Tgamewindow(GameWindowSetup setup, GameAudioLibrary& audio)
    : QMainWindow(nullptr), setup_(std::move(setup)), audio_(audio),
      canvas_(display_, media_, [this] { flipped(); }), cave_(canvas_),
      gates_(canvas_, scene_, cave_, sound_, {}),
      loader_(setup_.gameFolder, media_, audio_, sound_, scene_, *this), level_(std::make_unique<engine::Level>()),
      random_(clockSeed()), joystick_(std::make_unique<platform::JoystickSteering>()) {
    setWindowTitle("Main Game");
    view_ = new platform::SurfaceView(display_, this);
    view_->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(view_);
    setFocusPolicy(Qt::StrongFocus);
    // The mouse pointer is hidden over the game.
    setCursor(Qt::BlankCursor);
    view_->setCursor(Qt::BlankCursor);
    resize(kDisplayWidth, kDisplayHeight);

    sound_.library = &audio_;
    sound_.soundOn = setup_.options.sound;
    sound_.stereoOn = setup_.options.stereo;
    sound_.musicOn = setup_.options.music;

    play_ = std::make_unique<engine::CavePlay>(*level_, random_, sound_, this);
    keys_ = std::make_unique<engine::GameKeys>(*play_, this);
    screenRunning_ = true; // no level yet: the play's keys wait for one

    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &Tgamewindow::tick);
    presentClock_.start();
    rateClock_.start();

    if (setup_.script)
        script_ = std::make_unique<platform::ScriptRunner>(
            std::move(*setup_.script), *this, *view_,
            [this](const platform::ScriptCommand& command) { return scriptCommand(command); });
}

Tgamewindow::~Tgamewindow() { timer_.stop(); }

bool Tgamewindow::playTestLevel(const std::string& world) {
    LoadRequest request;
    request.world = world;
    request.level = std::nullopt; // the test pair of the game folder
    engine::PlayState& s = level_->state;
    s.lives = 4;
    s.currentScore = s.displayedScore = s.extraLifePoints = 0;
    if (setup_.replay && (setup_.replay->world != world || setup_.replay->level))
        std::fprintf(stderr, "The replay was recorded on another level than the test level of %s.\n", world.c_str());
    return load(request);
}

bool Tgamewindow::playLevel(const std::string& world, int level) {
    currentLevel_ = level;
    LoadRequest request;
    request.world = world;
    request.level = level;
    request.progressWorld = world;
    return load(request);
}

bool Tgamewindow::load(LoadRequest request) {
    timer_.stop();
    engine::PlayState& s = level_->state;
    request.levelNumber = currentLevel_;
    request.currentScore = s.currentScore;
    request.seed = clockSeed();
    // A replay plays its own level only: with its seed and lives, its inputs tick by tick.
    replayActive_ = setup_.replay && setup_.replay->world == request.world && setup_.replay->level == request.level;
    if (replayActive_) {
        request.seed = setup_.replay->seed;
        s.lives = setup_.replay->lives;
        replayTick_ = 0;
    }
    try {
        loader_.load(request, *level_, random_);
    } catch (const std::exception& error) {
        reportError(error.what());
        return false;
    }
    screenRunning_ = false;
    timer_.start();
    return true;
}

void Tgamewindow::applyOptions(const Options& options) {
    setup_.options = options;
    sound_.soundOn = options.sound;
    sound_.stereoOn = options.stereo;
    sound_.musicOn = options.music;
}

void Tgamewindow::showFrame() { present(Present::later); }

engine::InputState Tgamewindow::deviceInput() {
    const platform::Steering held = platform::merge(keyboard_.state(), joystick_->poll());
    engine::InputState input{held.up, held.down, held.left, held.right, held.fire};
    if (scriptedTicks_ > 0) {
        --scriptedTicks_;
        input.up |= scriptedInput_.up;
        input.down |= scriptedInput_.down;
        input.left |= scriptedInput_.left;
        input.right |= scriptedInput_.right;
        input.fire |= scriptedInput_.fire;
    }
    return input;
}

void Tgamewindow::scriptTick() {
    if (script_ && scriptWaitsFor_ != ScriptWait::play) {
        scriptWaitsFor_ = ScriptWait::none;
        script_->tick();
    }
}

void Tgamewindow::playLiveUpSound() {
    if (!sound_.soundOn)
        return;
    const std::string wanted = platform::foldName(level_->hudSection.liveUp);
    for (int slot = 1; slot <= engine::kSoundSlots; ++slot) {
        const engine::SoundSlot& s = sound_.soundTable[slot];
        if (s.sample != 0 && platform::foldName(s.name) == wanted) {
            audio_.samplePlayEx(s.sample, 0, -1, -1, 0, false);
            return;
        }
    }
}

void Tgamewindow::toggleFullScreen() {
    const bool running = timer_.isActive();
    timer_.stop();
    if (isFullScreen()) {
        showNormal();
        resize(kDisplayWidth, kDisplayHeight);
    } else {
        showFullScreen();
    }
    if (running)
        timer_.start();
}

// ---- the tick ----

engine::InputState Tgamewindow::steeringInput() {
    if (replayActive_) {
        const auto& ticks = setup_.replay->ticks;
        return replayTick_ < static_cast<long>(ticks.size()) ? ticks[replayTick_++] : engine::InputState{};
    }
    return deviceInput();
}

int Tgamewindow::measuredFrameRate() {
    // Ticks counted over each second, as the frame timer reports its rate. A replay runs at the
    // nominal rate, so that it plays exactly as it was recorded.
    ++ticksThisSecond_;
    const qint64 elapsed = rateClock_.elapsed();
    if (elapsed >= 1000) {
        frameRate_ = static_cast<int>(ticksThisSecond_ * 1000 / elapsed);
        ticksThisSecond_ = 0;
        rateClock_.restart();
    }
    return replayActive_ ? engine::kNominalFrameRate : frameRate_;
}

void Tgamewindow::tick() {
    const engine::InputState input = steeringInput();
    play_->DXTimerTimer(input, measuredFrameRate());
    if (script_ && scriptWaitsFor_ != ScriptWait::screen) {
        scriptWaitsFor_ = ScriptWait::none;
        script_->tick();
    }
}

// ---- engine::PlayHost ----

void Tgamewindow::drawCave(const engine::Level& level) { cave_.drawCave(level); }

void Tgamewindow::drawScoreAndFlip(const engine::Level& level) { cave_.drawScoreAndFlip(level); }

void Tgamewindow::flashExitOpened() {
    // The white frame must reach the screen before the tick draws over it.
    flashing_ = true;
    cave_.flashWhite();
    flashing_ = false;
}

void Tgamewindow::stopTimer() { timer_.stop(); }

void Tgamewindow::startTimer() { timer_.start(); }

void Tgamewindow::runRestartGates(const engine::Level& level) {
    // The gates run synchronously; no tick may come in between.
    timer_.stop();
    scene_.gate.visible = true;
    scene_.caption.on = false;
    gates_.torzuClick();
    scene_.placeBackground(level);
    scene_.background.visible = true;
    scene_.loadingVisible = false;
    gates_.toraufClick();
    scene_.caption.on = false;
    scene_.gate.visible = false;
    timer_.start();
}

void Tgamewindow::nextLevel() {
    timer_.stop();
    if (setup_.testMode)
        close();
    else
        emit levelOver();
}

void Tgamewindow::endGame() {
    timer_.stop();
    scene_.background.visible = false;
    canvas_.fill(0x000000);
    canvas_.flip();
    if (setup_.testMode)
        close();
    else
        emit gameEnded();
}

// ---- LoadingHost ----

void Tgamewindow::wait(int seconds) {
    if (setup_.skipWaits)
        return;
    // Returns after the clock's second has changed `seconds` times; the window stays alive.
    std::time_t last = std::time(nullptr);
    for (int changes = 0; changes < seconds;) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
        const std::time_t now = std::time(nullptr);
        if (now != last) {
            ++changes;
            last = now;
        }
    }
}

void Tgamewindow::showStatus(const std::string& text) {
    // The effects are read one after another in no time; of those only one now and then is shown.
    if (text.rfind("Loading Sfx : ", 0) == 0 && presentClock_.elapsed() < kStatusFrameMilliseconds)
        return;
    canvas_.fill(0x000000);
    drawSprites(scene_, canvas_, cave_);
    canvas_.drawText(9, 573, text, {"arial black", 10, 0x000000, false});
    canvas_.drawText(11, 575, text, {"arial black", 10, scene_.textColour, false});
    present(Present::now);
}

void Tgamewindow::showSprites() {
    drawSprites(scene_, canvas_, cave_);
    present(Present::now);
}

void Tgamewindow::closeGate() { gates_.torzuClick(); }

void Tgamewindow::openGate() { gates_.toraufClick(); }

void Tgamewindow::levelLoaded(engine::Level& level) {
    cave_.levelLoaded(level);
    cave_.setTextColour(scene_.textColour);
    cave_.setLevelNumber(currentLevel_);
    play_->levelLoaded();
}

// ---- presenting ----

void Tgamewindow::flipped() {
    if (flashing_)
        present(Present::now);
    else
        // Outside the ticks only the synchronous loops (the gates, the end of a game) flip.
        present(timer_.isActive() ? Present::later : Present::paced);
}

void Tgamewindow::present(Present how) {
    if (how == Present::later) {
        view_->update();
        presentClock_.restart();
        return;
    }
    if (how == Present::paced && !setup_.skipWaits) {
        const qint64 left = kGateFrameMilliseconds - presentClock_.elapsed();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(left));
    }
    view_->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    presentClock_.restart();
}

void Tgamewindow::reportError(const std::string& text) {
    std::fprintf(stderr, "Gemtrove: %s\n", text.c_str());
    if (script_) {
        // An end-to-end run has nobody to answer a message box.
        QCoreApplication::exit(1);
        return;
    }
    QMessageBox::critical(this, "Gemtrove", QString::fromStdString(text));
}

std::optional<int> Tgamewindow::scriptCommand(const platform::ScriptCommand& command) {
    const std::string& name = command.words[0];
    const engine::PlayState& s = level_->state;
    if (name == "expect-state") {
        const std::string wanted = command.words.size() > 1 ? command.words[1] : "";
        const std::string state(engine::text(s.gameState));
        if (state != wanted)
            throw std::runtime_error("the play state is '" + state + "', expected '" + wanted + "'");
        return 0;
    }
    if (name == "wait-for") {
        // wait-for play|screen: the script goes on with the first tick of the level's play, or
        // of a screen of its own (title, message, ending).
        if (command.words.size() != 2 || (command.words[1] != "play" && command.words[1] != "screen"))
            throw std::runtime_error("usage: wait-for play|screen");
        scriptWaitsFor_ = command.words[1] == "play" ? ScriptWait::play : ScriptWait::screen;
        return 0;
    }
    if (name == "expect-file") {
        // expect-file PATH: a file or folder of the game folder exists.
        std::error_code ec;
        if (command.words.size() != 2 || !std::filesystem::exists(setup_.gameFolder / command.words[1], ec))
            throw std::runtime_error("missing in the game folder: " +
                                     (command.words.size() > 1 ? command.words[1] : std::string()));
        return 0;
    }
    if (name == "hold") {
        // hold DIRECTIONS N: the letters u, d, l, r, f (fire) are held for N ticks.
        if (command.words.size() != 3)
            throw std::runtime_error("usage: hold DIRECTIONS TICKS");
        const std::string& keys = command.words[1];
        auto has = [&keys](char c) { return keys.find(c) != std::string::npos; };
        scriptedInput_ = {has('u'), has('d'), has('l'), has('r'), has('f')};
        scriptedTicks_ = std::stoi(command.words[2]);
        return scriptedTicks_;
    }
    if (name == "key") {
        // key CHARACTER (or "escape"): a game key as typed.
        if (command.words.size() != 2)
            throw std::runtime_error("usage: key CHARACTER");
        const std::string& key = command.words[1];
        gameKey(key == "escape" ? engine::kEscapeKey : key[0]);
        return 0;
    }
    if (name == "expect-exit-reached") {
        if (!s.playerFinished)
            throw std::runtime_error("the player has not reached the exit");
        return 0;
    }
    return std::nullopt;
}

// ---- window events ----

void Tgamewindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::AltModifier)) {
        toggleFullScreen();
        return;
    }
    const bool steering = !event->isAutoRepeat() && keyboard_.keyPressed(event->key());
    if (event->key() == Qt::Key_Escape) {
        gameKey(engine::kEscapeKey);
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].unicode() > 32 && typed[0].unicode() < 127) {
        gameKey(static_cast<char>(typed[0].unicode()));
        return;
    }
    if (!steering)
        QMainWindow::keyPressEvent(event);
}

void Tgamewindow::gameKey(char key) {
    // The play's keys act only while a level is in play, never on the title, message or ending.
    if (screenRunning_)
        return;
    const platform::Steering held = platform::merge(keyboard_.state(), joystick_->poll());
    keys_->keyPress(key, {held.up, held.down, held.left, held.right, held.fire});
}

void Tgamewindow::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && keyboard_.keyReleased(event->key()))
        return;
    QMainWindow::keyReleaseEvent(event);
}

void Tgamewindow::focusOutEvent(QFocusEvent* event) {
    keyboard_.releaseAll();
    QMainWindow::focusOutEvent(event);
}

void Tgamewindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        keyboard_.releaseAll();
    QMainWindow::changeEvent(event);
}

void Tgamewindow::closeEvent(QCloseEvent* event) {
    timer_.stop();
    audio_.stop();
    QMainWindow::closeEvent(event);
    emit closed();
}

} // namespace game
