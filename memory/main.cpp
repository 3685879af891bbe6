// GT Memory: find the 35 pairs among 70 cards against the clock.

#include "memory/memorywindow.h"
#include "platform/audiodevice.h"
#include "platform/randomsource.h"
#include "platform/testscript.h"

#include <QApplication>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("GT - Memory");

    std::optional<std::vector<platform::ScriptCommand>> script;
    // If reading the command script from the environment throws, its message goes to stderr and
    // the program exits with 1 before any window opens.
    try {
        script = platform::scriptFromEnvironment();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    platform::AudioDevice audio;
    platform::ClockSeededRandom random;
    // The game's clock is the seconds part of the time of day.
    memory::MemoryWindow window(audio, random, memory::secondsOfTimeOfDay, std::move(script));
    window.show();
    return app.exec();
}
