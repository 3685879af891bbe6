#pragma once
// The game's flow between its screens: the launcher, the title screen, the levels, the message
// screen of the next-level step, and the ending. The launcher's Start opens the game window on
// the title screen; closing the game window shows the launcher again, and closing the launcher
// ends the program. In test mode the launcher plays the test level, and the end of the test
// hands over to the level editor.

#include "gemtrove/endingsequence.h"
#include "gemtrove/endingview.h"
#include "gemtrove/gamewindow.h"
#include "gemtrove/launcherdialog.h"
#include "gemtrove/progression.h"
#include "gemtrove/titlescreen.h"
#include "gemtrove/titleview.h"
#include "platform/instancelock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace game {

struct GameAppSetup {
    GameWindowSetup window;      // its gameFolder and testMode are the game's
    std::string testWorld;       // test mode: the world whose test level is played
    bool unattended = false;     // an end-to-end run: no message boxes, Start pressed at once
    std::string launcherShot;    // unattended: the launcher is saved to this PNG before Start
};

class GameApp : public QObject {
    Q_OBJECT
public:
    GameApp(GameAppSetup setup, GameAudio& audio, platform::InstanceLock& lock);
    ~GameApp() override;

    // Shows the launcher (its options from "options.dat", the worlds scanned).
    void start();

    LauncherDialog& launcher() { return *launcher_; }
    Tgamewindow& window() { return *window_; }

private:
    enum class Screen { none, title, message, ending };

    void startClicked();
    void launcherClosed();
    void windowClosed();
    void levelOver();
    void screenTick();

    void openTitle();
    void titleTick(const engine::InputState& input);
    void showWorldNumber();
    void leaveTitle();
    void showMessage(const NextOutcome& outcome);
    void carryOut(const NextOutcome& outcome);
    void openEnding();
    void endingTick(const engine::InputState& input);
    void stopScreen();
    void freeScreenAudio();
    void restoreVolumes();
    void handOverToEditor();
    void report(const std::string& text);
    void playSample(engine::AudioHandle sample);

    std::filesystem::path gameFolder_;
    std::filesystem::path dataFolder_;
    GameAppSetup setup_;
    GameAudio& audio_;
    platform::InstanceLock& lock_;
    std::unique_ptr<LauncherDialog> launcher_;
    std::unique_ptr<Tgamewindow> window_;

    Screen screen_ = Screen::none;
    QTimer screenTimer_; // the title's and the ending's 11 ms timer, and the message's pause
    std::optional<TitleScreen> title_;
    TitleView titleView_;
    std::optional<EndingSequence> ending_;
    EndingView endingView_;
    std::array<engine::AudioHandle, 4> samples_{}; // the screens' sample slots 1..3
    engine::AudioHandle music_ = 0;

    Progression progress_;
    std::optional<NextOutcome> pending_; // carried out once the message screen is over
    QElapsedTimer messageClock_;
    int messageTicks_ = 0;
};

} // namespace game
