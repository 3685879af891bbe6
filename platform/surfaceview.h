#pragma once
// A widget that shows a Surface scaled to fit, keeping its aspect (black bars fill the rest),
// in a window or full screen, and reports mouse positions in the surface's own pixels.
//
// present() shows the surface as it is at that moment: it finds what changed since the frame
// shown before and repaints only that, so a frame that did not change costs a comparison and
// nothing more. A plain update() or repaint() shows the surface as it is when painting.

#include "platform/framechanges.h"
#include "platform/framescaler.h"
#include "platform/rect.h"
#include "platform/surface.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <optional>

namespace platform {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    // `surface` must outlive the view.
    explicit SurfaceView(const Surface& surface, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the surface lies within the widget at its current size.
    QRect displayRect() const;
    // The surface pixel under a widget position, or none over the black bars.
    std::optional<QPoint> toSurface(QPointF widgetPosition) const;
    // The widget position at the centre of a surface pixel (for driving the view in tests).
    QPoint toWidget(QPoint surfacePixel) const;

    // Shows the surface's current frame at the next repaint, repainting only what changed.
    void present();
    // The same, painted before returning (for loops that run outside the event loop).
    void presentNow();

signals:
    void surfaceMouseMoved(int x, int y);
    void surfaceMousePressed(int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Takes the surface's frame and returns the widget region it changed.
    QRegion takeFrame();
    // Fits the picture to the display rect's size; true when it had to be redrawn.
    bool fitPicture();
    void drawPicture(QPainter& painter, const QRect& part);

    const Surface& surface_;
    FrameChanges frames_;
    FrameScaler picture_;
    bool frameTaken_ = false; // a frame was taken since the last paint
    QImage scratch_;          // for painters that do not draw into an image of 32-bit pixels
};

} // namespace platform
