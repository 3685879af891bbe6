// gemtrove: the game. "gemtrove -test WORLD" plays the test level "test.cfg"/"test.dat" of the
// game folder (the current folder) in that world; closing the window ends the program.

#include "gemtrove/gameaudio.h"
#include "gemtrove/gamewindow.h"
#include "gemtrove/options.h"
#include "platform/instancelock.h"
#include "platform/soundoutput.h"
#include "platform/testscript.h"
#include "worlddata/fileerror.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gemtrove");

    // One program of the suite at a time; a second copy ends at once, silently.
    platform::InstanceLock lock("Orvane");
    if (!lock.held())
        return 0;

    const bool testMode = argc >= 3 && std::strcmp(argv[1], "-test") == 0;
    if (!testMode) {
        const char* text = "The launcher comes with the next version of Gemtrove.\n"
                           "For now, play a world's test level: gemtrove -test WORLD";
        std::fprintf(stderr, "%s\n", text);
        QMessageBox::information(nullptr, "Gemtrove", text);
        return 0;
    }

    game::GameWindowSetup setup;
    setup.gameFolder = std::filesystem::current_path();
    setup.testMode = true;
    // For tests: GT_SKIP_WAITS skips the loading's pauses, GT_REPLAY plays a replay file's
    // inputs, GT_TEST_SCRIPT runs end-to-end commands (platform/testscript.h).
    setup.skipWaits = environmentFlag("GT_SKIP_WAITS");
    try {
        setup.options = game::readOptions(setup.gameFolder / "data" / "options.dat");
        setup.script = platform::scriptFromEnvironment();
        if (const char* replay = std::getenv("GT_REPLAY"); replay != nullptr && *replay != '\0')
            setup.replay = engine::readReplay(replay);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Gemtrove: %s\n", error.what());
        if (setup.script || std::getenv("GT_REPLAY"))
            return 1;
        QMessageBox::critical(nullptr, "Gemtrove", QString::fromUtf8(error.what()));
    }

    platform::SoundOutput output;
    game::GameAudio audio(output);
    audio.init(0, 44100, 0);
    audio.setGlobalVolumes(setup.options.musicVolume, setup.options.soundVolume, -1);

    const bool fullScreen = setup.options.fullscreen;
    game::Tgamewindow window(std::move(setup), audio);
    if (fullScreen)
        window.showFullScreen();
    else
        window.show();

    const std::string world = argv[2];
    QTimer::singleShot(0, &window, [&window, world] { window.playTestLevel(world); });
    return app.exec();
}
