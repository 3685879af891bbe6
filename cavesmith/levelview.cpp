/*
 * A Qt widget that shows the painter's surface and turns Qt input into the editor's terms. Mouse
 * moves and presses become signals with surface pixel positions. Arrow keys are gathered in
 * keyboard_ and tapped_ until takeSteering collects them once per tick. Focus changes are passed
 * on as a signal.
 */
#include "cavesmith/levelview.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace cavesmith {

LevelView::LevelView(const platform::Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setObjectName("levelview");
    // A fixed size equal to the surface keeps widget coordinates and surface pixels one to one.
    setFixedSize(surface.width(), surface.height());
    // Tracking lets move events arrive with no button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget with the frame, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

platform::Steering LevelView::takeSteering() {
    const platform::Steering keys = platform::merge(keyboard_.state(), tapped_);
    // Clearing after the merge makes a tap count for one tick only.
    tapped_ = {};
    return keys;
}

void LevelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The surface's own pixels, not copied.
    const QImage frame(reinterpret_cast<const uchar*>(surface_.data()), surface_.width(), surface_.height(),
                       surface_.width() * int(sizeof(platform::Pixel565)), QImage::Format_RGB16);
    painter.drawImage(0, 0, frame);
}

void LevelView::mouseMoveEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y(), (event->buttons() & Qt::LeftButton) != 0);
}

void LevelView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    emit mousePressed(at.x(), at.y(), event->button() == Qt::LeftButton);
}

void LevelView::keyPressEvent(QKeyEvent* event) {
    // Auto repeats and keys that keyboard_ does not take go to QWidget, so they keep their default
    // handling.
    if (event->isAutoRepeat() || !keyboard_.keyPressed(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Recording the state at the press keeps the arrow for the next tick even if the key is let go
    // before it.
    tapped_ = platform::merge(tapped_, keyboard_.state());
}

void LevelView::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || !keyboard_.keyReleased(event->key()))
        QWidget::keyReleaseEvent(event);
}

void LevelView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit focusChanged(true);
}

void LevelView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // After focus is lost, the release events go elsewhere, so all keys are released here or the
    // arrows would stay held.
    keyboard_.releaseAll();
    emit focusChanged(false);
}

} // namespace cavesmith
