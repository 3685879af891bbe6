// gemtrove: the game. Without arguments the launcher opens; its Start shows the game window
// with the title screen. "gemtrove -test WORLD" plays the test level "test.cfg"/"test.dat" of
// the game folder (the current folder) in that world and then starts the level editor.

#include "gemtrove/gameapp.h"
#include "gemtrove/gameaudio.h"
#include "platform/instancelock.h"
#include "platform/soundoutput.h"
#include "platform/testscript.h"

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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gemtrove");
    // The program ends when the launcher is closed, not when its last window hides.
    QApplication::setQuitOnLastWindowClosed(false);

    // One program of the suite at a time; a second copy ends at once, silently.
    platform::InstanceLock lock("Orvane");
    if (!lock.held())
        return 0;

    game::GameAppSetup setup;
    setup.window.gameFolder = std::filesystem::current_path();
    setup.window.testMode = argc >= 3 && std::strcmp(argv[1], "-test") == 0;
    if (setup.window.testMode)
        setup.testWorld = argv[2];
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
