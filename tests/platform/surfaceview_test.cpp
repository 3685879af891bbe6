#include "platform/surfaceview.h"

#include "qtapp.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace platform {
namespace {

class SurfaceViewTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::qtApp(); }
    Surface surface{600, 440};
};

TEST_F(SurfaceViewTest, KeepsTheAspectWithBarsAndMapsPositionsBack) {
    SurfaceView view(surface);
    view.resize(1400, 880); // twice the height: the picture is 1200 wide with 100-pixel bars
    EXPECT_EQ(view.displayRect(), QRect(100, 0, 1200, 880));
    EXPECT_EQ(view.toSurface(QPointF(99.5, 10)), std::nullopt);
    EXPECT_EQ(view.toSurface(QPointF(100, 0)), QPoint(0, 0));
    EXPECT_EQ(view.toSurface(QPointF(1299.9, 879.9)), QPoint(599, 439));
    EXPECT_EQ(view.toSurface(QPointF(1300, 10)), std::nullopt);
    EXPECT_EQ(view.toSurface(QPointF(view.toWidget(QPoint(561, 7)))), QPoint(561, 7));

    view.resize(600, 1000); // too narrow: bars above and below
    EXPECT_EQ(view.displayRect(), QRect(0, 280, 600, 440));
    EXPECT_EQ(view.toSurface(QPointF(10, 279)), std::nullopt);
    EXPECT_EQ(view.toSurface(QPointF(10, 300)), QPoint(10, 20));
}

TEST_F(SurfaceViewTest, ReportsMouseInSurfacePixelsAndIgnoresTheBars) {
    SurfaceView view(surface);
    view.resize(1400, 880);
    QSignalSpy moves(&view, &SurfaceView::surfaceMouseMoved);
    QSignalSpy presses(&view, &SurfaceView::surfaceMousePressed);

    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button) {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseMove, QPointF(50, 50), Qt::NoButton); // over a bar
    EXPECT_EQ(moves.count(), 0);
    send(QEvent::MouseButtonPress, QPointF(50, 50), Qt::LeftButton);
    EXPECT_EQ(presses.count(), 0);
    send(QEvent::MouseButtonPress, QPointF(301, 41), Qt::RightButton);
    ASSERT_EQ(presses.count(), 1);
    // A press also counts as a move to where it happened.
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toInt(), 100);
    EXPECT_EQ(moves.at(0).at(1).toInt(), 20);
    EXPECT_EQ(presses.at(0).at(2).value<Qt::MouseButton>(), Qt::RightButton);
}

// Paints the surface with a pattern of small coloured tiles.
void drawTiles(Surface& surface) {
    for (int y = 0; y < surface.height(); y += 4)
        for (int x = 0; x < surface.width(); x += 4)
            surface.fillRect({x, y, 4, 4}, static_cast<std::uint32_t>(x * 0x010307 + y * 0x030501));
}

TEST_F(SurfaceViewTest, PaintsTheSamePictureIntoAnyKindOfImage) {
    drawTiles(surface);
    SurfaceView view(surface);
    const QPoint at(7, 3); // the widget away from the image's origin, as below a menu bar
    for (const QSize size : {QSize(1000, 700), QSize(1200, 900)}) { // filtered, and twice with bars
        view.resize(size);
        view.present();
        QImage window(size + QSize(at.x(), at.y()), QImage::Format_RGB32); // what a window's buffer is
        window.fill(Qt::gray);
        view.render(&window, at);
        view.present();
        QImage other(window.size(), QImage::Format_RGB888); // not 32-bit pixels: drawn through the painter
        other.fill(Qt::gray);
        view.render(&other, at);
        ASSERT_EQ(window.convertToFormat(QImage::Format_RGB888), other) << size.width();

        // Bars on two sides either way: the corners are black.
        EXPECT_EQ(window.pixel(at), qRgb(0, 0, 0));
        EXPECT_EQ(window.pixel(window.width() - 1, window.height() - 1), qRgb(0, 0, 0));
        EXPECT_EQ(window.pixel(0, 0), QColor(Qt::gray).rgb());
        const QPoint centre = view.toWidget(QPoint(301, 202)) + at; // inside a tile: its own colour
        EXPECT_EQ(window.pixel(centre) & 0xFFFFFF, surface.rgbAt(301, 202)) << size.width();
    }
}

TEST_F(SurfaceViewTest, ShowsTheFrameAsItWasWhenPresented) {
    SurfaceView view(surface);
    view.resize(600, 440);
    surface.fill(0x0000FF);
    view.present();
    surface.fill(0xFF0000); // drawing on: the next frame, not yet presented
    QImage window(view.size(), QImage::Format_RGB32);
    view.render(&window);
    EXPECT_EQ(window.pixel(300, 200), qRgb(0, 0, 255));
    // Painted without present(), it shows the surface as it is.
    view.render(&window);
    EXPECT_EQ(window.pixel(300, 200), qRgb(255, 0, 0));
}

// Collects the regions of the paint events a widget gets.
class PaintWatch : public QObject {
public:
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST_F(SurfaceViewTest, RepaintsWhatChangedAndNothingForAStillFrame) {
    SurfaceView view(surface);
    view.resize(1400, 880); // twice the size: the picture starts at (100, 0)
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.present();
    QCoreApplication::processEvents();
    PaintWatch watch;
    view.installEventFilter(&watch);

    surface.fillRect({10, 20, 3, 1}, 0xFFFFFF);
    view.present();
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.paints, 1);
    EXPECT_EQ(watch.painted, QRegion(100 + 20, 40, 6, 2));

    watch.paints = 0;
    view.present(); // nothing changed
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.paints, 0);
}

} // namespace
} // namespace platform
