#pragma once
// Placing a program's main window: centred on its screen, and switching between the window and
// full screen with F11 (Escape also leaves full screen).

class QWidget;

namespace platform {

void centreOnScreen(QWidget& window);
void addFullScreenKeys(QWidget& window);

} // namespace platform
