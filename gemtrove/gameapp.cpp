/*
 * Runs the game's screens from one object. The launcher's Start saves the options, resets lives
 * and score and opens the title. The title, the ending and the message screen share one 11 ms
 * timer, and each tick dispatches on screen_. A finished level asks nextStep for an outcome, which
 * is either shown as a message first or carried out at once. Before a screen loads its own samples
 * and music, the previous screen's audio is freed, and stopScreen runs before the next screen
 * starts so no tick reaches the old one.
 */
#include "gemtrove/gameapp.h"

#include "gemtrove/options.h"
#include "gemtrove/progress.h"
#include "gemtrove/worldscan.h"
#include "platform/archive.h"
#include "platform/programstart.h"
#include "platform/textpainter.h"
#include "platform/windowplacement.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>

#include <cstdio>

namespace game {

namespace fs = std::filesystem;

namespace {

// The shared screen timer's period; when waits are skipped, the message screen counts these ticks
// instead of reading its clock.
constexpr int kScreenTickMilliseconds = 11;
constexpr int kMessageMilliseconds = 4000;
constexpr int kMessageTicksUnattended = 60; // time for a script to look at the message screen
// These flags lack kSampleRestartWhenFull (0x20000), so a sample already playing its 10 allowed
// playbacks skips further plays rather than restarting.
constexpr int kScreenSampleFlags = 0x10;
constexpr int kScreenSamplePlaybacks = 10;
constexpr std::uint32_t kScreenMusicFlags = 6;
// Start refuses to run unless this world has a level, and test mode uses its first level for
// progress.
constexpr const char* kFirstWorld = "Classic-World";

} // namespace

// dataFolder_ can be built from gameFolder_ because gameFolder_ is declared first in the class;
// both read setup before it is moved into setup_.
GameApp::GameApp(GameAppSetup setup, GameAudio& audio, platform::InstanceLock& lock)
    : gameFolder_(setup.window.gameFolder), dataFolder_(gameFolder_ / "data"), setup_(std::move(setup)),
      audio_(audio), lock_(lock) {
    launcher_ = std::make_unique<LauncherDialog>(setup_.window.testMode);
    window_ = std::make_unique<Tgamewindow>(setup_.window, audio_);

    // A precise timer keeps the 11 ms interval rather than letting it drift to a coarser
    // granularity.
    screenTimer_.setTimerType(Qt::PreciseTimer);
    screenTimer_.setInterval(kScreenTickMilliseconds);
    connect(&screenTimer_, &QTimer::timeout, this, &GameApp::screenTick);

    connect(launcher_.get(), &LauncherDialog::startClicked, this, &GameApp::startClicked);
    connect(launcher_.get(), &LauncherDialog::closed, this, &GameApp::launcherClosed);
    // The third volume is negative, the keep-current value.
    connect(launcher_.get(), &LauncherDialog::volumesChanged, this,
            [this](int music, int sample) { audio_.setGlobalVolumes(music, sample, -1); });
    connect(window_.get(), &Tgamewindow::closed, this, &GameApp::windowClosed);
    connect(window_.get(), &Tgamewindow::levelOver, this, &GameApp::levelOver);
    connect(window_.get(), &Tgamewindow::gameEnded, this, [this] {
        freeScreenAudio();
        openTitle();
    });
}

// Stops the timer so that no tick fires into members that are being destroyed.
GameApp::~GameApp() { screenTimer_.stop(); }

void GameApp::start() {
    try {
        scanWorlds(gameFolder_); // lists the worlds and creates missing progress files
        launcher_->setOptions(readOptions(dataFolder_ / "options.dat"));
    } catch (const std::exception& error) {
        // A failed scan or options read is reported, but the launcher is still shown; in an
        // unattended run report exits with code 1.
        report(error.what());
    }
    launcher_->show();
    if (setup_.unattended) {
        // An end-to-end run: the launcher is looked at once, then started as a player would.
        QTimer::singleShot(300, this, [this] {
            if (!setup_.launcherShot.empty())
                launcher_->grab().save(QString::fromStdString(setup_.launcherShot));
            launcher_->pressStart();
        });
    }
}

// ---- launcher ----

void GameApp::startClicked() {
    if (!launcher_->isVisible())
        return; // a second press (the test launcher's mouse movements) while the game runs
    const Options options = launcher_->options();
    try {
        writeOptions(dataFolder_ / "options.dat", options);
    } catch (const std::exception& error) {
        report(error.what());
    }
    // Example: a missing "Classic-World" folder gives an empty level list, so the error is
    // reported and the launcher stays up.
    if (!setup_.window.testMode && worldLevels(gameFolder_, kFirstWorld).empty()) {
        report(std::string("The game cannot start: the world \"") + kFirstWorld +
               "\" is missing from the \"worlds\" folder or has no level.");
        return;
    }
    engine::PlayState& s = window_->playState();
    // A new game starts with 4 lives and a zero score, the same reset leaveTitle does.
    s.lives = 4;
    s.currentScore = s.displayedScore = s.extraLifePoints = 0;
    window_->applyOptions(options);
    audio_.setGlobalVolumes(options.musicVolume, options.soundVolume, -1);

    launcher_->hide();
    if (options.fullscreen)
        platform::setFullScreen(*window_, true);
    else
        window_->showNormal();
    window_->activateWindow();

    if (setup_.window.testMode) {
        // As a Start would: "Classic-World" is chosen, and its first level is the one marked as
        // reached and shown as the level number.
        const std::vector<int> levels = worldLevels(gameFolder_, kFirstWorld);
        const std::optional<std::string> progressWorld =
            levels.empty() ? std::nullopt : std::optional<std::string>(kFirstWorld);
        const int level = levels.empty() ? 1 : levels.front();
        // Deferred to the event loop so the window is shown and activated first. Example: levels
        // {3, 5} play level 3 with progress in "Classic-World"; no levels give level 1 with no
        // progress world.
        QTimer::singleShot(0, this, [this, progressWorld, level] {
            window_->playTestLevel(setup_.testWorld, progressWorld, level);
        });
        return;
    }
    openTitle();
}

// Closing the launcher ends the program.
void GameApp::launcherClosed() {
    stopScreen();
    audio_.stop();
    freeScreenAudio();
    QApplication::quit();
}

void GameApp::windowClosed() {
    stopScreen();
    audio_.stop();
    freeScreenAudio();
    // A message outcome still pending is dropped, so it is never carried out after the window has
    // closed.
    pending_.reset();
    if (setup_.window.testMode) {
        handOverToEditor();
        return;
    }
    window_->surface().fill(0x000000);
    // The sound loading may leave "file.wav" behind.
    std::error_code ec;
    // The error_code overload makes a missing file a silent no-op.
    fs::remove(dataFolder_ / "file.wav", ec);
    launcher_->show();
}

void GameApp::handOverToEditor() {
    // The editor takes the lock over, so it is given up first.
    lock_.release();
    const fs::path editor = gameFolder_ / "cavesmith";
    std::error_code ec;
    // With or without an editor, the program quits afterwards.
    if (fs::is_regular_file(editor, ec)) {
        if (!platform::startSuiteProgram(gameFolder_, "cavesmith", {QString::fromStdString(setup_.testWorld)}))
            std::fprintf(stderr, "Gemtrove: the level editor %s could not be started.\n", editor.c_str());
    } else {
        std::fprintf(stderr, "Gemtrove: no level editor \"cavesmith\" in %s; the test ends here.\n",
                     gameFolder_.c_str());
    }
    QApplication::quit();
}

// ---- the screens' timer ----

void GameApp::stopScreen() {
    screenTimer_.stop();
    // With Screen::none, screenTick dispatches nothing and only drives the script.
    screen_ = Screen::none;
}

void GameApp::screenTick() {
    const engine::InputState input = window_->deviceInput();
    switch (screen_) {
    case Screen::title:
        titleTick(input);
        break;
    case Screen::ending:
        endingTick(input);
        break;
    case Screen::message: {
        // Example: with skipped waits the message lasts 60 ticks, about 660 ms at 11 ms each;
        // otherwise it lasts 4000 ms of wall time.
        const bool over = setup_.window.skipWaits ? ++messageTicks_ >= kMessageTicksUnattended
                                                  : messageClock_.elapsed() >= kMessageMilliseconds;
        if (over) {
            // The timer is stopped and pending_ emptied before carryOut, so the next screen or
            // level starts with no message tick left behind.
            stopScreen();
            const NextOutcome outcome = std::move(*pending_);
            pending_.reset();
            carryOut(outcome);
        }
        break;
    }
    case Screen::none:
        break;
    }
    // Runs on every tick, whichever screen is up, including none.
    window_->scriptTick();
}

void GameApp::playSample(engine::AudioHandle sample) {
    // The sound option gates every screen sample; volume -1 plays it at full volume and pan 0 at
    // the centre.
    if (window_->options().sound)
        audio_.samplePlayEx(sample, 0, -1, -1, 0, false);
}

void GameApp::freeScreenAudio() {
    // Slot 0 is never loaded, and all four slots end at 0. musicFree ignores a handle that is not
    // the current module's.
    for (engine::AudioHandle& sample : samples_) {
        if (sample != 0)
            audio_.sampleFree(sample);
        sample = 0;
    }
    audio_.musicFree(music_);
    music_ = 0;
}

void GameApp::restoreVolumes() {
    const Options& o = window_->options();
    audio_.setGlobalVolumes(o.musicVolume, o.soundVolume, -1);
}

// ---- title screen ----

void GameApp::openTitle() {
    stopScreen();
    window_->setScreenRunning(true);
    const Options& options = window_->options();
    try {
        // emplace replaces any earlier title. On failure the window is closed, which through its
        // closed signal brings the launcher back.
        title_.emplace(gameFolder_, options.musicVolume);
        title_->open();
        titleView_.load(dataFolder_);
    } catch (const std::exception& error) {
        report(error.what());
        window_->close();
        return;
    }
    // The title replaces the world's pictures and music: the next level reads its world again.
    window_->forgetLoadedWorld("title");
    audio_.start();
    freeScreenAudio();
    // The indices 1..3 are the values titleTick casts from the title's sound list.
    samples_[1] = audio_.sampleLoad(dataFolder_ / "bong.wav", kScreenSamplePlaybacks, kScreenSampleFlags);
    samples_[2] = audio_.sampleLoad(dataFolder_ / "click.wav", kScreenSamplePlaybacks, kScreenSampleFlags);
    samples_[3] = audio_.sampleLoad(dataFolder_ / "select.wav", kScreenSamplePlaybacks, kScreenSampleFlags);
    music_ = audio_.musicLoad(dataFolder_ / "music.dat", kScreenMusicFlags);
    if (options.music)
        audio_.musicPlayEx(music_, 0, -1, false);
    window_->surface().fill(0x000000);
    window_->showFrame();
    // The 2 s pause keeps the window alive, so the window can be closed during it.
    window_->pauseSeconds(2);
    if (!window_->isVisible())
        return; // closed during the pause
    screen_ = Screen::title;
    screenTimer_.start();
}

void GameApp::titleTick(const engine::InputState& input) {
    const TitleTick t = title_->tick(input);
    for (int i = 0; i < t.soundCount; ++i)
        playSample(samples_[static_cast<int>(t.sounds[i])]);
    // A negative volume means the title changed nothing this tick.
    if (t.musicVolume >= 0)
        audio_.setGlobalVolumes(t.musicVolume, -1, -1);
    if (t.exitProgram) {
        stopScreen();
        audio_.stop();
        freeScreenAudio();
        QApplication::quit();
        return;
    }
    if (t.startLevel) {
        leaveTitle();
        return;
    }
    titleView_.draw(*title_, window_->surface());
    window_->showFrame();
}

void GameApp::leaveTitle() {
    stopScreen();
    // The title's audio is freed and the option volumes restored, since the title may have changed
    // the music volume.
    freeScreenAudio();
    audio_.stop();
    restoreVolumes();
    window_->surface().fill(0x000000);
    window_->showFrame();

    // Reset first, so fields the title does not copy start from their defaults.
    progress_ = {};
    progress_.mode = title_->mode;
    progress_.mainWorldIndex = title_->mainWorldIndex;
    progress_.classicIndex = title_->classicIndex;
    progress_.currentWorld = title_->currentWorld;
    progress_.currentLevel = title_->currentLevel;
    engine::PlayState& s = window_->playState();
    s.lives = 4;
    s.currentScore = s.displayedScore = s.extraLifePoints = 0;
    showWorldNumber();
    // A level that fails to load sends the player back to the title.
    if (!window_->playLevel(progress_.currentWorld, progress_.currentLevel))
        openTitle();
}

void GameApp::showWorldNumber() {
    // The main game shows the main world's index, Classic Caves the bonus world's; a custom game
    // keeps the number shown last.
    if (progress_.mode == GameMode::normal)
        window_->setWorldNumber(progress_.mainWorldIndex);
    else if (progress_.mode == GameMode::classic)
        window_->setWorldNumber(progress_.classicIndex);
}

// ---- the next-level step ----

void GameApp::levelOver() {
    // The archive password is passed on to nextStep; its problems go to stderr, and only carryOut
    // may show the last one in a box.
    const NextOutcome outcome = nextStep(progress_, gameFolder_, platform::archivePassword());
    for (const std::string& problem : outcome.problems)
        std::fprintf(stderr, "Gemtrove: %s\n", problem.c_str());
    // An outcome with a message waits on the message screen; otherwise it is carried out at once.
    if (outcome.showMessage()) {
        showMessage(outcome);
        return;
    }
    carryOut(outcome);
}

void GameApp::showMessage(const NextOutcome& outcome) {
    window_->setScreenRunning(true);
    window_->playLiveUpSound();
    platform::Surface& surface = window_->surface();
    surface.fill(0x000000);
    platform::TextPainter text;
    platform::TextStyle style;
    style.font = "Times New Roman";
    style.size = 32;
    style.bold = true;
    style.color = window_->textColour();
    // The three lines sit at fixed positions on the surface; the third is drawn only when it is
    // non-empty.
    text.draw(surface, 240, 250, outcome.message[0], style);
    text.draw(surface, 260, 300, outcome.message[1], style);
    if (!outcome.message[2].empty())
        text.draw(surface, 260, 350, outcome.message[2], style);
    window_->showFrame();
    // The message stays for a while; the window stays alive meanwhile.
    pending_ = outcome;
    // The tick count and the clock are both reset, since screenTick reads whichever one skipWaits
    // selects.
    messageTicks_ = 0;
    messageClock_.start();
    screen_ = Screen::message;
    screenTimer_.start();
}

void GameApp::carryOut(const NextOutcome& outcome) {
    // Each of the four outcomes returns right after its action.
    switch (outcome.then) {
    case NextOutcome::Then::closeWindow:
        window_->close();
        return;
    case NextOutcome::Then::loadLevel:
        showWorldNumber();
        // Same fallback as leaveTitle: a failed load reopens the title.
        if (!window_->playLevel(progress_.currentWorld, progress_.currentLevel))
            openTitle();
        return;
    case NextOutcome::Then::title:
        audio_.stop();
        window_->surface().fill(0x000000);
        window_->showFrame();
        // In the main game the title after a world means the next main world cannot be played.
        if (progress_.mode == GameMode::normal && !outcome.problems.empty())
            report(outcome.problems.back());
        openTitle();
        return;
    case NextOutcome::Then::ending:
        openEnding();
        return;
    }
}

// ---- ending ----

void GameApp::openEnding() {
    stopScreen();
    window_->setScreenRunning(true);
    audio_.stop();
    const Options& options = window_->options();
    try {
        // Without a readable credits file, the ending is skipped and the title opens.
        ending_.emplace(dataFolder_ / "cred.dat", options.musicVolume);
    } catch (const std::exception& error) {
        report(error.what());
        openTitle();
        return;
    }
    // Problems loading the ending's pictures are only notices; the ending still runs.
    for (const std::string& problem : endingView_.load(dataFolder_))
        window_->notify(problem);
    window_->forgetLoadedWorld("ending");
    audio_.start();
    freeScreenAudio();
    // The ending plays only the bong, so only slot 1 is filled.
    samples_[1] = audio_.sampleLoad(dataFolder_ / "bong.wav", kScreenSamplePlaybacks, kScreenSampleFlags);
    music_ = audio_.musicLoad(dataFolder_ / "endmusic.dat", kScreenMusicFlags);
    if (options.music)
        audio_.musicPlayEx(music_, 0, -1, false);
    window_->surface().fill(0x000000);
    window_->showFrame();
    window_->pauseSeconds(2);
    if (!window_->isVisible())
        return;
    screen_ = Screen::ending;
    screenTimer_.start();
}

void GameApp::endingTick(const engine::InputState& input) {
    const EndingTick t = ending_->tick(input);
    if (t.playBong)
        playSample(samples_[1]);
    if (t.musicVolume >= 0)
        audio_.setGlobalVolumes(t.musicVolume, -1, -1);
    if (t.openTitle) {
        stopScreen();
        freeScreenAudio();
        audio_.stop();
        // Volumes return to the options, since the ending may have faded the music; a 3 s pause
        // follows before the title.
        restoreVolumes();
        window_->pauseSeconds(3);
        openTitle();
        return;
    }
    endingView_.draw(*ending_, window_->surface());
    window_->showFrame();
}

// ---- reports ----

void GameApp::report(const std::string& text) {
    // Always logged; a box is shown only when someone can answer it.
    std::fprintf(stderr, "Gemtrove: %s\n", text.c_str());
    if (setup_.unattended) {
        // An end-to-end run has nobody to answer a message box.
        QCoreApplication::exit(1);
        return;
    }
    // The box is parented to the game window when it is visible, otherwise to the launcher.
    QMessageBox::critical(window_->isVisible() ? static_cast<QWidget*>(window_.get()) : launcher_.get(), "Gemtrove",
                          QString::fromStdString(text));
}

} // namespace game
