#pragma once
// The game window `Tgamewindow` ("Main Game"): the 800 x 600 display shown scaled, the 11 ms
// frame timer that runs the play tick, the steering from keyboard and joystick, the loading
// sequence and the level gates. It is the engine's PlayHost and the loader's LoadingHost.

#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/cavedrawing.h"
#include "gemtrove/engine/gamekeys.h"
#include "gemtrove/engine/caveplay.h"
#include "gemtrove/engine/playhost.h"
#include "gemtrove/engine/random.h"
#include "gemtrove/engine/replay.h"
#include "gemtrove/gameaudio.h"
#include "gemtrove/gamemedia.h"
#include "gemtrove/levelgates.h"
#include "gemtrove/options.h"
#include "gemtrove/playscene.h"
#include "gemtrove/surfacecanvas.h"
#include "gemtrove/worldloader.h"
#include "platform/steering.h"
#include "platform/surface.h"
#include "platform/surfaceview.h"
#include "platform/testscript.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct GameWindowSetup {
    std::filesystem::path gameFolder;
    Options options;
    bool testMode = false;
    bool skipWaits = false;                                  // no Wait(n) pauses and no gate pacing
    std::optional<engine::Replay> replay;                    // feeds the steering instead of the devices
    std::optional<std::vector<platform::ScriptCommand>> script; // end-to-end commands, one step per tick
};

class Tgamewindow : public QMainWindow, public engine::PlayHost, private LoadingHost {
    Q_OBJECT
public:
    static constexpr int kDisplayWidth = 800, kDisplayHeight = 600;
    static constexpr int kTickMilliseconds = 11;

    Tgamewindow(GameWindowSetup setup, GameAudioLibrary& audio);
    ~Tgamewindow() override;

    // Test mode: loads "test.cfg"/"test.dat" of the game folder in `world` and plays it, as
    // level `levelNumber`; the mark of the level reached goes to `progressWorld` when given. A
    // load that fails is reported and leaves the frame timer stopped. Returns whether it loaded.
    bool playTestLevel(const std::string& world, const std::optional<std::string>& progressWorld, int levelNumber);

    // The main game: loads level `level` of `world` with the running game's lives and score and
    // plays it; the world's progress file gets the level's mark. A replay recorded on this very
    // level feeds the steering from its start. Returns whether it loaded.
    bool playLevel(const std::string& world, int level);

    // Sound, stereo and music switches and the options of the running game, set at "Start".
    void applyOptions(const Options& options);
    const Options& options() const { return setup_.options; }
    const std::filesystem::path& gameFolder() const { return setup_.gameFolder; }
    bool testMode() const { return setup_.testMode; }

    // For the screens that share the display with the play (title, message, ending): they draw
    // on the surface and show it; their own timer reads the steering and runs the script.
    platform::Surface& surface() { return display_; }
    void showFrame();
    engine::InputState deviceInput();
    void scriptTick();
    // While a screen of its own runs, the play's keys do nothing.
    void setScreenRunning(bool running) { screenRunning_ = running; }
    // Waits like the loading sequence (skipped in end-to-end runs).
    void pauseSeconds(int seconds) { wait(seconds); }
    bool skipWaits() const { return setup_.skipWaits; }
    // The world's media must be read again by the next load (the title or the ending replaced them).
    void forgetLoadedWorld(const std::string& name) { loader_.setLoadedWorld(name); }
    // The world's "LiveUp" wave, from its sound list; a name the list lacks is reported.
    void playLiveUpSound();
    // A problem the player is told about without ending anything: on stderr and in a message
    // box (in an end-to-end run only noted, for `expect-notices`).
    void notify(const std::string& text);
    std::uint32_t textColour() const { return scene_.textColour; }
    engine::PlayState& playState() { return level_->state; }
    // The world number the HUD shows: the world's place in the list of the chosen game mode.
    void setWorldNumber(int number) { cave_.setWorldNumber(number); }
    void toggleFullScreen();

    const engine::Level& level() const { return *level_; }
    const platform::Surface& display() const { return display_; }
    bool timerRunning() const { return timer_.isActive(); }
    // One tick by hand.
    void tick();

    // engine::PlayHost
    void drawCave(const engine::Level& level) override;
    void drawScoreAndFlip(const engine::Level& level) override;
    void flashExitOpened() override;
    void stopTimer() override;
    void startTimer() override;
    void runRestartGates(const engine::Level& level) override;
    void nextLevel() override;
    void endGame() override;

signals:
    // Outside test mode, for whoever runs the game on: the level is over, or the game is.
    void levelOver();
    void gameEnded();
    // The window was closed by the player (or, in test mode, by the end of the level).
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // LoadingHost
    void wait(int seconds) override;
    void showStatus(const std::string& text) override;
    void showSprites() override;
    void closeGate() override;
    void openGate() override;
    void levelLoaded(engine::Level& level) override;

    engine::InputState steeringInput();
    int measuredFrameRate();
    // How a finished frame reaches the screen: with the next paint (frames of the running
    // play), at once, or at once but not faster than the gates' frame rate.
    enum class Present { later, now, paced };
    void present(Present how);
    void flipped();
    void reportError(const std::string& text);
    bool load(LoadRequest request);
    void dropPendingKeys();
    void reportMissingPictures(const std::string& world);
    void gameKey(char key);
    void typeKey(const std::string& name);
    void scriptLoadStep();
    void failScript(const std::string& text);
    std::optional<int> scriptCommand(const platform::ScriptCommand& command);

    GameWindowSetup setup_;
    GameAudioLibrary& audio_;
    engine::AudioSetup sound_;

    platform::Surface display_{kDisplayWidth, kDisplayHeight};
    platform::SurfaceView* view_ = nullptr;
    GameMedia media_;
    SurfaceCanvas canvas_;
    PlayScene scene_;
    engine::CaveDrawing cave_;
    LevelGates gates_;
    WorldLoader loader_;

    std::unique_ptr<engine::Level> level_;
    engine::Random random_;
    std::unique_ptr<engine::CavePlay> play_;
    std::unique_ptr<engine::GameKeys> keys_;
    int currentLevel_ = 1;

    QTimer timer_;
    QElapsedTimer presentClock_;
    bool flashing_ = false;
    QElapsedTimer rateClock_;
    int ticksThisSecond_ = 0;
    int frameRate_ = 91;
    long replayTick_ = 0;
    bool replayActive_ = false;
    bool screenRunning_ = false;
    bool levelChanging_ = false; // a load or the gates run: the play's keys do nothing
    engine::InputState scriptedInput_; // held by the script command "hold"
    int scriptedTicks_ = 0;
    enum class ScriptWait { none, play, screen, load };
    ScriptWait scriptWaitsFor_ = ScriptWait::none; // the script pauses until that kind of tick
    // What the script does at each wait and gate of a level change (no ticks run there).
    std::vector<std::string> loadKeys_;
    std::string loadShots_;
    bool expectBlackAtLoadWaits_ = false;
    int loadSteps_ = 0;
    bool gateRun_ = false; // a gate of the current level change has run
    std::vector<std::string> notices_;

    platform::KeyboardSteering keyboard_;
    std::unique_ptr<platform::JoystickSteering> joystick_;
    std::unique_ptr<platform::ScriptRunner> script_;
};

} // namespace game
