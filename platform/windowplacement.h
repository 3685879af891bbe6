#pragma once
// Placing a program's main window: centred on its screen, and switching between the window and
// full screen with F11 (Escape also leaves full screen).

class QWidget;

namespace platform {

void centreOnScreen(QWidget& window);
void addFullScreenKeys(QWidget& window);
// Full screen on or off. Where no window manager acts on the full-screen state (a bare X server),
// the window covers its screen by itself and gets its normal geometry back when leaving.
void setFullScreen(QWidget& window, bool on);

} // namespace platform
