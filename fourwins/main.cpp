// GT Four Wins: four in a row for two players on one screen.

#include "fourwins/fourwinswindow.h"
#include "platform/audiodevice.h"
#include "platform/randomsource.h"
#include "platform/testscript.h"

#include <QApplication>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Four Wins");

    // Stays empty when no script is given.
    std::optional<std::vector<platform::ScriptCommand>> script;
    try {
        script = platform::scriptFromEnvironment();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        // A script that cannot be read ends the program with code 1 before any window exists.
        return 1;
    }

    // Declared before the window and so outlive it, which matters because the window keeps
    // references to both.
    platform::AudioDevice audio;
    platform::ClockSeededRandom random;
    fourwins::FourWinsWindow window(audio, random, std::move(script));
    window.show();
    return app.exec();
}
