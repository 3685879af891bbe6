/*
 * Shows a Surface in a Qt widget, scaled to the largest size that keeps its shape and centred
 * between black bars. present() and presentNow() take the changed areas of the surface through
 * frames_, copy them into the scaled picture_ and repaint only the widget region they reach. A
 * paint that comes without them takes the frame itself. Painting writes straight into the window's
 * 32-bit buffer when the painter allows it, and otherwise draws through scratch_. Mouse positions
 * are mapped back to surface pixels and emitted as signals.
 */
#include "platform/surfaceview.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The image a painter draws into when it is one of 32-bit pixels without scaling (as when Qt
// paints a widget into its window's buffer), with the offset of the widget's origin in it.
struct DirectImage {
    QImage* image = nullptr;
    QPoint offset;
};

// Returns an empty DirectImage whenever the painter does not draw into a QImage, which makes
// drawPicture use the painter instead.
DirectImage directImage(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image)
        return {};
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool opaqueIn32Bits = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                                format == QImage::Format_ARGB32_Premultiplied;
    const QTransform transform = painter.deviceTransform();
    // Writing to a shared image would detach it from the painter; a fractional offset or a scale
    // (high resolution screens) needs the painter.
    if (!opaqueIn32Bits || !image->isDetached() || transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy()))
        return {};
    // The offset is the painter's whole-pixel translation, which places the widget's origin in the
    // window's image.
    return {image, QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()))};
}

} // namespace

SurfaceView::SurfaceView(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setMouseTracking(true);
    // Qt skips clearing the background because paintEvent covers every pixel, with either the
    // picture or black bars.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The minimum is a quarter of the surface in each direction, and at least one pixel.
    setMinimumSize(std::max(1, surface.width() / 4), std::max(1, surface.height() / 4));
}

QSize SurfaceView::sizeHint() const { return {surface_.width(), surface_.height()}; }

QRect SurfaceView::displayRect() const {
    if (surface_.width() <= 0 || surface_.height() <= 0)
        return {};
    // A 320x200 surface in a 1000x700 widget gets scale min(3.125, 3.5) = 3.125, so it is shown at
    // 1000x625 with its top left at (0, 37).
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
    // floor rather than truncation sends points left of or above the image to -1, which the bounds
    // check rejects. With the picture at (0, 37) and 1000x625, widget point (500, 337.5) maps to
    // pixel (160, 96).
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    if (!surface_.bounds().contains(px, py))
        return std::nullopt;
    return QPoint(px, py);
}

QPoint SurfaceView::toWidget(QPoint surfacePixel) const {
    const QRect shown = displayRect();
    // Maps to the centre of the pixel; max(1, ...) keeps an empty surface from dividing by zero.
    const double x = shown.x() + (surfacePixel.x() + 0.5) * shown.width() / std::max(1, surface_.width());
    const double y = shown.y() + (surfacePixel.y() + 0.5) * shown.height() / std::max(1, surface_.height());
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

void SurfaceView::present() { update(takeFrame()); }

void SurfaceView::presentNow() { repaint(takeFrame()); }

bool SurfaceView::fitPicture() {
    const QSize shown = displayRect().size();
    const QSize frame(surface_.width(), surface_.height());
    // The scaled picture is resized only when the widget size or the surface size changed. It is
    // then refilled from the last taken frame if that frame has the new size, and takeFrame counts
    // the whole widget as changed.
    if (picture_.shownSize() == shown && picture_.frameSize() == frame)
        return false;
    picture_.setSizes(frame, shown);
    const Surface& taken = frames_.taken();
    if (taken.width() == frame.width() && taken.height() == frame.height())
        picture_.take(taken, taken.bounds());
    return true;
}

QRegion SurfaceView::takeFrame() {
    QRegion changed;
    if (fitPicture())
        changed = rect();
    const QPoint at = displayRect().topLeft();
    for (const Rect& area : frames_.take(surface_)) {
        picture_.take(frames_.taken(), area);
        changed += picture_.reach(area).translated(at);
    }
    // Marks the frame as taken, so the next paintEvent does not take another.
    frameTaken_ = true;
    return changed;
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    if (!frameTaken_) {
        // Painted without present(): show the surface as it is now, and repaint later whatever
        // else changed in it.
        const QRegion changed = takeFrame();
        const QRegion later = changed.subtracted(event->region());
        if (!later.isEmpty())
            update(later);
    }
    frameTaken_ = false;
    fitPicture();

    QPainter painter(this);
    const QRect shown = displayRect();
    // The bars around the picture are filled black, since the widget paints all of its own pixels.
    for (const QRect& bar : event->region().subtracted(QRegion(shown)))
        painter.fillRect(bar, Qt::black);
    for (const QRect& part : event->region().intersected(shown))
        drawPicture(painter, part);
}

void SurfaceView::drawPicture(QPainter& painter, const QRect& part) {
    const Surface& frame = frames_.taken();
    const QRect shown = displayRect();
    const DirectImage direct = directImage(painter);
    if (direct.image != nullptr) {
        // Straight into the window's buffer, within what this paint may touch.
        QRegion allowed = QRegion(part.translated(direct.offset)).intersected(direct.image->rect());
        // The system clip is the part of the window that Qt lets this paint touch; an empty one
        // adds no limit.
        const QRegion clip = painter.paintEngine()->systemClip();
        if (!clip.isEmpty())
            allowed = allowed.intersected(clip);
        for (const QRect& target : allowed) {
            // Window image coordinates go back to widget coordinates and then to picture
            // coordinates. The destination pointer starts at the target's top left, at 4 bytes per
            // pixel.
            const QRect inPicture = target.translated(-direct.offset - shown.topLeft());
            picture_.draw(frame, inPicture,
                          direct.image->bits() + target.y() * direct.image->bytesPerLine() + target.x() * 4,
                          direct.image->bytesPerLine());
        }
        return;
    }
    if (scratch_.width() < part.width() || scratch_.height() < part.height())
        scratch_ = QImage(part.size().expandedTo(scratch_.size()), QImage::Format_RGB32);
    picture_.draw(frame, part.translated(-shown.topLeft()), scratch_.bits(), scratch_.bytesPerLine());
    // A painter that scales by a fraction (a high resolution screen) smooths, so that pixels
    // keep one size.
    const QTransform transform = painter.deviceTransform();
    const bool wholeScale = transform.type() <= QTransform::TxScale && transform.m11() == std::floor(transform.m11()) &&
                            transform.m22() == std::floor(transform.m22());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !wholeScale);
    painter.drawImage(part.topLeft(), scratch_, QRect(QPoint(0, 0), part.size()));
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
