#include "platform/windowplacement.h"

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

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
    QObject::connect(toggle, &QShortcut::activated, &window, [&window] { setFullScreen(window, !window.isFullScreen()); });
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(leave, &QShortcut::activated, &window, [&window] { setFullScreen(window, false); });
}

void setFullScreen(QWidget& window, bool on) {
    if (on) {
        window.showFullScreen();
        // Through the window handle, so that the widget keeps its full-screen state and its
        // normal geometry; with a window manager this asks for what it does anyway.
        if (QWindow* handle = window.windowHandle(); handle != nullptr && window.screen() != nullptr)
            handle->setGeometry(window.screen()->geometry());
        return;
    }
    if (!window.isFullScreen())
        return;
    const QRect normal = window.normalGeometry();
    window.showNormal();
    if (normal.isValid())
        window.setGeometry(normal);
}

} // namespace platform
