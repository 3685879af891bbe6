#include "platform/surfaceview.h"

#include "qtapp.h"

#include <QMouseEvent>
#include <QSignalSpy>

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

} // namespace
} // namespace platform
