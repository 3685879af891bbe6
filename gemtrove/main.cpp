// gemtrove: the game. Without arguments the launcher opens; its Start shows the game window
// with the title screen. "gemtrove -test WORLD" plays the test level "test.cfg"/"test.dat" of
// the game folder (the current folder) in that world and then starts the level editor; "-test"
// without a world name, or with a name that is no world folder's name, prints the usage.

#include "gemtrove/gameapp.h"
#include "gemtrove/gameaudio.h"
#include "platform/gamefolderhome.h"
#include "platform/instancelock.h"
#include "platform/soundoutput.h"
#include "platform/testscript.h"
#include "worlddata/worldfolder.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

bool environmentFlag(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

constexpr const char* kUsage =
    "usage: gemtrove [-test WORLD]\n"
    "  -test WORLD  play the test level \"test.cfg\"/\"test.dat\" of the game folder in the\n"
    "               world folder WORLD, then start the level editor on that world\n";

} // namespace

int main(int argc, char** argv) {
    // Checked before the window system is needed, so the usage shows on any terminal.
    const bool testMode = argc >= 2 && std::strcmp(argv[1], "-test") == 0;
    if (testMode && (argc < 3 || !worlddata::isWorldName(argv[2]))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string testWorld = testMode ? argv[2] : "";

    QApplication app(argc, argv);
    QApplication::setApplicationName("Gemtrove");
    // The program ends when the launcher is closed, not when its last window hides.
    QApplication::setQuitOnLastWindowClosed(false);

    // One program of the suite at a time; a second copy ends at once, silently. A lock that
    // cannot be taken for another reason is reported.
    platform::InstanceLock lock("Orvane");
    if (!lock.held()) {
        if (lock.problem().empty())
            return 0;
        const std::string text = "Gemtrove cannot start: " + lock.problem();
        std::fprintf(stderr, "%s\n", text.c_str());
        if (environmentText("GT_TEST_SCRIPT").empty()) // nobody would answer a message box
            QMessageBox::critical(nullptr, "Gemtrove", QString::fromStdString(text));
        return 1;
    }

    game::GameAppSetup setup;
    try {
        setup.window.gameFolder = platform::enterGameFolder();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Gemtrove: %s\n", error.what());
        QMessageBox::critical(nullptr, "Gemtrove", QString::fromLocal8Bit(error.what()));
        return 1;
    }
    setup.window.testMode = testMode;
    setup.testWorld = testWorld;
    // For tests: GT_SKIP_WAITS skips the pauses, GT_REPLAY plays a replay file's inputs on its
    // level, GT_TEST_SCRIPT runs end-to-end commands (platform/testscript.h) and presses Start,
    // after saving the launcher to GT_LAUNCHER_SHOT when that is set.
    setup.window.skipWaits = environmentFlag("GT_SKIP_WAITS");
    setup.launcherShot = environmentText("GT_LAUNCHER_SHOT");
    try {
        setup.window.script = platform::scriptFromEnvironment();
        if (const std::string replay = environmentText("GT_REPLAY"); !replay.empty())
            setup.window.replay = engine::readReplay(replay);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Gemtrove: %s\n", error.what());
        return 1;
    }
    setup.unattended = setup.window.script.has_value();

    platform::SoundOutput output;
    game::GameAudio audio(output);
    audio.init(0, 44100, 0);

    game::GameApp game(std::move(setup), audio, lock);
    game.start();
    return app.exec();
}
