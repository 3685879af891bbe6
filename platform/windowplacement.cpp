#include "platform/windowplacement.h"

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace platform {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.frameGeometry().width() / 2, window.frameGeometry().height() / 2));
}

void addFullScreenKeys(QWidget& window) {
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    QObject::connect(toggle, &QShortcut::activated, &window, [&window] {
        window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
    });
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(leave, &QShortcut::activated, &window, [&window] {
        window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
    });
}

} // namespace platform
