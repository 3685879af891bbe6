#pragma once
// A widget that shows a Surface scaled to fit, keeping its aspect (black bars fill the rest),
// in a window or full screen, and reports mouse positions in the surface's own pixels.

#include "platform/rect.h"
#include "platform/surface.h"

#include <QWidget>

#include <optional>

namespace platform {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    // `surface` must outlive the view; the view shows whatever it holds at each repaint.
    explicit SurfaceView(const Surface& surface, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the surface lies within the widget at its current size.
    QRect displayRect() const;
    // The surface pixel under a widget position, or none over the black bars.
    std::optional<QPoint> toSurface(QPointF widgetPosition) const;
    // The widget position at the centre of a surface pixel (for driving the view in tests).
    QPoint toWidget(QPoint surfacePixel) const;

signals:
    void surfaceMouseMoved(int x, int y);
    void surfaceMousePressed(int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Surface& surface_;
};

} // namespace platform
