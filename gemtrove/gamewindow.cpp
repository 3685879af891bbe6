#include "gemtrove/gamewindow.h"

#include "gemtrove/engine/statetext.h"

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
    timer_.stop();
    LoadRequest request;
    request.world = world;
    request.level = std::nullopt; // the test pair of the game folder
    request.levelNumber = currentLevel_;
    request.seed = clockSeed();
    engine::PlayState& s = level_->state;
    s.lives = 4;
    if (setup_.replay) {
        // The replay's game: its seed and lives, and its inputs tick by tick.
        request.seed = setup_.replay->seed;
        s.lives = setup_.replay->lives;
        replayTick_ = 0;
        if (setup_.replay->world != world || setup_.replay->level)
            std::fprintf(stderr, "The replay was recorded on another level than the test level of %s.\n",
                         world.c_str());
    }
    s.currentScore = s.displayedScore = s.extraLifePoints = 0;
    try {
        loader_.load(request, *level_, random_);
    } catch (const std::exception& error) {
        reportError(error.what());
        return false;
    }
    timer_.start();
    return true;
}

// ---- the tick ----

engine::InputState Tgamewindow::steeringInput() {
    if (setup_.replay) {
        const auto& ticks = setup_.replay->ticks;
        return replayTick_ < static_cast<long>(ticks.size()) ? ticks[replayTick_++] : engine::InputState{};
    }
    const platform::Steering held = platform::merge(keyboard_.state(), joystick_->poll());
    return {held.up, held.down, held.left, held.right, held.fire};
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
    return setup_.replay ? engine::kNominalFrameRate : frameRate_;
}

void Tgamewindow::tick() {
    const engine::InputState input = steeringInput();
    play_->DXTimerTimer(input, measuredFrameRate());
    if (script_)
        script_->tick();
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
    if (name == "expect-exit-reached") {
        if (!s.playerFinished)
            throw std::runtime_error("the player has not reached the exit");
        return 0;
    }
    return std::nullopt;
}

// ---- window events ----

void Tgamewindow::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && keyboard_.keyPressed(event->key()))
        return;
    QMainWindow::keyPressEvent(event);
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
}

} // namespace game
