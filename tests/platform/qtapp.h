#pragma once
// One QApplication for the tests that draw text or make widgets, on the offscreen platform
// unless a display was chosen, and with SDL's silent audio driver.

#include <QApplication>

#include <cstdlib>

namespace testsupport {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("SDL_AUDIODRIVER") == nullptr)
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Never destroyed: Qt's thread storage is gone by the time static objects die at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace testsupport
