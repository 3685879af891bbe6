#include "gemtrove/gamewindow.h"

#include "gemtrove/engine/statetext.h"
#include "platform/picturebook.h"
#include "platform/windowplacement.h"
#include "worlddata/textfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

namespace fs = std::filesystem;

// The Qt key and its text for a script's key name: one printable character, or "escape".
std::pair<int, QString> keyOf(const std::string& name) {
    if (name == "escape")
        return {Qt::Key_Escape, QString(QChar(27))};
    if (name.size() != 1 || name[0] <= ' ' || name[0] >= 127)
        throw std::runtime_error("not a key: " + name);
    const QChar c(name[0]);
    return {c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode(), QString(c)};
}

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

bool Tgamewindow::playTestLevel(const std::string& world, const std::optional<std::string>& progressWorld,
                                int levelNumber) {
    currentLevel_ = levelNumber;
    LoadRequest request;
    request.world = world;
    request.level = std::nullopt; // the test pair of the game folder
    request.progressWorld = progressWorld;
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
    // A level change: the play's keys do nothing until the new level is in play, and it starts
    // on a cleared screen.
    levelChanging_ = true;
    loadSteps_ = 0;
    gateRun_ = false;
    scene_.background.visible = false;
    canvas_.fill(0x000000);
    canvas_.flip();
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
    // Another world's pictures: its missing names are told again.
    if (request.world != loader_.loadedWorld())
        canvas_.forgetMissingPictures();
    try {
        loader_.load(request, *level_, random_);
    } catch (const std::exception& error) {
        dropPendingKeys();
        levelChanging_ = false;
        reportError(error.what());
        return false;
    }
    reportMissingPictures(request.world);
    dropPendingKeys();
    levelChanging_ = false;
    screenRunning_ = false;
    if (scriptWaitsFor_ == ScriptWait::load)
        scriptWaitsFor_ = ScriptWait::play;
    if (isVisible()) // not closed during the load
        timer_.start();
    return true;
}

void Tgamewindow::dropPendingKeys() {
    // Keys pressed while the gates ran are still queued; they are delivered now, while the
    // level change ignores them, so none of them acts on the level that follows.
    QApplication::processEvents(QEventLoop::AllEvents);
}

void Tgamewindow::reportMissingPictures(const std::string& world) {
    constexpr std::size_t kListed = 20; // a longer list would not fit a message box
    const std::vector<std::string> missing = canvas_.takeMissingPictures();
    if (missing.empty())
        return;
    std::string text = "The graphics list of the world \"" + world +
                       "\" lacks pictures its files name; they are drawn as nothing.";
    for (std::size_t i = 0; i < missing.size() && i < kListed; ++i)
        text += "\nImage '" + missing[i] + "' not found";
    if (missing.size() > kListed)
        text += "\n... and " + std::to_string(missing.size() - kListed) + " more";
    notify(text);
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
    const bool due = scriptWaitsFor_ == ScriptWait::none || scriptWaitsFor_ == ScriptWait::screen;
    if (script_ && due) {
        scriptWaitsFor_ = ScriptWait::none;
        script_->tick();
    }
}

void Tgamewindow::playLiveUpSound() {
    const std::string& name = level_->hudSection.liveUp;
    const std::string wanted = platform::foldName(name);
    if (wanted == "nothing")
        return;
    for (int slot = 1; slot <= engine::kSoundSlots; ++slot) {
        const engine::SoundSlot& s = sound_.soundTable[slot];
        if (platform::foldName(s.name) == wanted) {
            if (sound_.soundOn && s.sample != 0)
                audio_.samplePlayEx(s.sample, 0, -1, -1, 0, false);
            return;
        }
    }
    notify("The sound list of the world \"" + loader_.loadedWorld() +
           "\" lacks the wave its HUD names for an extra life.\nWave '" + name + "' not found");
}

void Tgamewindow::notify(const std::string& text) {
    std::fprintf(stderr, "Gemtrove: %s\n", text.c_str());
    if (script_) {
        notices_.push_back(text);
        return;
    }
    QMessageBox::warning(this, "Gemtrove", QString::fromStdString(text));
}

void Tgamewindow::toggleFullScreen() {
    const bool running = timer_.isActive();
    timer_.stop();
    if (isFullScreen()) {
        platform::setFullScreen(*this, false);
        resize(kDisplayWidth, kDisplayHeight);
    } else {
        platform::setFullScreen(*this, true);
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
    const bool due = scriptWaitsFor_ == ScriptWait::none || scriptWaitsFor_ == ScriptWait::play;
    if (script_ && due) {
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
    // The gates run synchronously; no tick and no play key may come in between.
    timer_.stop();
    levelChanging_ = true;
    scene_.gate.visible = true;
    scene_.caption.on = false;
    gates_.torzuClick();
    scene_.placeBackground(level);
    scene_.background.visible = true;
    scene_.loadingVisible = false;
    gates_.toraufClick();
    scene_.caption.on = false;
    scene_.gate.visible = false;
    dropPendingKeys();
    levelChanging_ = false;
    if (isVisible())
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
    scriptLoadStep();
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

void Tgamewindow::closeGate() {
    scriptLoadStep();
    gateRun_ = true;
    gates_.torzuClick();
}

void Tgamewindow::openGate() {
    scriptLoadStep();
    gateRun_ = true;
    gates_.toraufClick();
}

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
        view_->present();
        presentClock_.restart();
        return;
    }
    if (how == Present::paced && !setup_.skipWaits) {
        const qint64 left = kGateFrameMilliseconds - presentClock_.elapsed();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(left));
    }
    view_->presentNow();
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
        // wait-for play|screen|load: the script goes on with the first tick of the level's play,
        // of a screen of its own (title, message, ending), or of the play of the next level loaded.
        const std::string what = command.words.size() == 2 ? command.words[1] : "";
        if (what != "play" && what != "screen" && what != "load")
            throw std::runtime_error("usage: wait-for play|screen|load");
        scriptWaitsFor_ = what == "play"     ? ScriptWait::play
                          : what == "screen" ? ScriptWait::screen
                                             : ScriptWait::load;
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
        // key CHARACTER (or "escape"): a key pressed and released on the window.
        if (command.words.size() != 2)
            throw std::runtime_error("usage: key CHARACTER");
        typeKey(command.words[1]);
        return 0;
    }
    if (name == "keys-at-load-waits") {
        // keys-at-load-waits KEY...: these keys are typed at each wait and gate of every later
        // level load (none: no more).
        loadKeys_.assign(command.words.begin() + 1, command.words.end());
        for (const std::string& key : loadKeys_)
            keyOf(key); // a name that is no key fails here, not during a load
        return 0;
    }
    if (name == "screenshots-at-load-waits") {
        // screenshots-at-load-waits PREFIX: the window is saved as PREFIX-N.png at the N-th wait
        // or gate of every later level load.
        loadShots_ = command.words.size() > 1 ? command.words[1] : "";
        return 0;
    }
    if (name == "expect-black-at-load-waits") {
        // The screen is black at each wait of every later level load until its first gate.
        expectBlackAtLoadWaits_ = true;
        return 0;
    }
    if (name == "expect-notices") {
        // expect-notices COUNT TEXT...: so many notices told so far contain TEXT.
        if (command.words.size() < 3)
            throw std::runtime_error("usage: expect-notices COUNT TEXT");
        std::string wanted;
        for (std::size_t i = 2; i < command.words.size(); ++i)
            wanted += (i > 2 ? " " : "") + command.words[i];
        const auto count = std::count_if(notices_.begin(), notices_.end(), [&wanted](const std::string& notice) {
            return notice.find(wanted) != std::string::npos;
        });
        if (count != std::stoi(command.words[1]))
            throw std::runtime_error(std::to_string(count) + " notices contain \"" + wanted + "\"");
        return 0;
    }
    if (name == "expect-progress") {
        // expect-progress WORLD BYTES: the world's progress file begins with BYTES.
        if (command.words.size() != 3)
            throw std::runtime_error("usage: expect-progress WORLD BYTES");
        const fs::path file = setup_.gameFolder / "data" / (command.words[1] + ".sav");
        const std::vector<std::uint8_t> raw = worlddata::readBytes(file);
        const std::string bytes(raw.begin(), raw.end());
        if (bytes.rfind(command.words[2], 0) != 0)
            throw std::runtime_error("the progress of " + command.words[1] + " is " + bytes);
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
    // The play's keys act only while a level is in play: never on the title, message or ending,
    // nor while a level is loaded or the gates run.
    if (screenRunning_ || levelChanging_)
        return;
    const platform::Steering held = platform::merge(keyboard_.state(), joystick_->poll());
    keys_->keyPress(key, {held.up, held.down, held.left, held.right, held.fire});
}

void Tgamewindow::typeKey(const std::string& name) {
    // As the keyboard delivers it: a key with its text, pressed and released.
    const auto [key, text] = keyOf(name);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(this, &release);
}

void Tgamewindow::scriptLoadStep() {
    if (!script_ || !levelChanging_)
        return;
    ++loadSteps_;
    if (!loadShots_.empty())
        grab().save(QString::fromStdString(loadShots_ + "-" + std::to_string(loadSteps_) + ".png"), "PNG");
    if (expectBlackAtLoadWaits_ && !gateRun_) {
        for (int y = 0; y < display_.height(); ++y)
            for (int x = 0; x < display_.width(); ++x)
                if (display_.rgbAt(x, y) != 0) {
                    failScript("the screen is not black at wait " + std::to_string(loadSteps_) + " of a level load");
                    return;
                }
    }
    for (const std::string& key : loadKeys_)
        typeKey(key);
}

void Tgamewindow::failScript(const std::string& text) {
    // Outside the script's own ticks: the run ends with a failure once the load is over.
    std::fprintf(stderr, "GT_TEST_SCRIPT: %s\n", text.c_str());
    loadKeys_.clear();
    expectBlackAtLoadWaits_ = false;
    QCoreApplication::exit(1);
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
