#pragma once
// The level view: shows the 600 x 400 surface the painter draws, and hands the mouse, the
// arrow keys and its focus to the editor window.

#include "platform/steering.h"
#include "platform/surface.h"

#include <QWidget>

namespace cavesmith {

class LevelView : public QWidget {
    Q_OBJECT
public:
    LevelView(const platform::Surface& surface, QWidget* parent);

    // The arrows for this tick: those held now and those pressed and let go since the last
    // tick, so a quick tap moves the camera too.
    platform::Steering takeSteering();

signals:
    void mouseMoved(int x, int y, bool leftHeld);
    void mousePressed(int x, int y, bool leftButton);
    void focusChanged(bool hasFocus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const platform::Surface& surface_;
    platform::KeyboardSteering keyboard_;
    platform::Steering tapped_;
};

} // namespace cavesmith
