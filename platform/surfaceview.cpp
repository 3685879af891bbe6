#include "platform/surfaceview.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

SurfaceView::SurfaceView(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(std::max(1, surface.width() / 4), std::max(1, surface.height() / 4));
}

QSize SurfaceView::sizeHint() const { return {surface_.width(), surface_.height()}; }

QRect SurfaceView::displayRect() const {
    if (surface_.width() <= 0 || surface_.height() <= 0)
        return {};
    const double scale = std::min(double(width()) / surface_.width(), double(height()) / surface_.height());
    const int shownWidth = static_cast<int>(std::lround(surface_.width() * scale));
    const int shownHeight = static_cast<int>(std::lround(surface_.height() * scale));
    return {(width() - shownWidth) / 2, (height() - shownHeight) / 2, shownWidth, shownHeight};
}

std::optional<QPoint> SurfaceView::toSurface(QPointF widgetPosition) const {
    const QRect shown = displayRect();
    if (shown.isEmpty())
        return std::nullopt;
    const double x = (widgetPosition.x() - shown.x()) * surface_.width() / shown.width();
    const double y = (widgetPosition.y() - shown.y()) * surface_.height() / shown.height();
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    if (!surface_.bounds().contains(px, py))
        return std::nullopt;
    return QPoint(px, py);
}

QPoint SurfaceView::toWidget(QPoint surfacePixel) const {
    const QRect shown = displayRect();
    const double x = shown.x() + (surfacePixel.x() + 0.5) * shown.width() / std::max(1, surface_.width());
    const double y = shown.y() + (surfacePixel.y() + 0.5) * shown.height() / std::max(1, surface_.height());
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

void SurfaceView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect shown = displayRect();
    // Black bars around the picture.
    const QRegion bars = QRegion(rect()).subtracted(QRegion(shown));
    for (const QRect& bar : bars)
        painter.fillRect(bar, Qt::black);
    if (shown.isEmpty())
        return;
    // Wrap the surface's pixels without copying them.
    const QImage frame(reinterpret_cast<const uchar*>(surface_.data()), surface_.width(), surface_.height(),
                       surface_.width() * int(sizeof(Pixel565)), QImage::Format_RGB16);
    // Whole-number scales stay sharp; other scales are smoothed so pixels do not vary in size.
    const bool wholeScale = shown.width() % surface_.width() == 0 && shown.height() % surface_.height() == 0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !wholeScale);
    painter.drawImage(shown, frame);
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
    if (const auto pixel = toSurface(event->position()))
        emit surfaceMouseMoved(pixel->x(), pixel->y());
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
    const auto pixel = toSurface(event->position());
    if (!pixel)
        return;
    // A press always happens where the pointer is, so the position counts as a move first.
    emit surfaceMouseMoved(pixel->x(), pixel->y());
    emit surfaceMousePressed(pixel->x(), pixel->y(), event->button(), event->buttons());
}

} // namespace platform
