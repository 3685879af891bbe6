/*
 * Checks that setFullScreen makes a shown widget cover its screen, and that switching back returns
 * it to the geometry it had before.
 */
#include "platform/windowplacement.h"

#include "qtapp.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowPlacement, FullScreenCoversTheScreenAndLeavingItRestoresTheWindow) {
    testsupport::qtApp();
    QWidget window;
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect normal = window.geometry();

    setFullScreen(window, true);
    EXPECT_TRUE(window.isFullScreen());
    // The window system applies geometry changes later, so the check polls instead of reading
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == window.screen()->geometry(); }));

    setFullScreen(window, false);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == normal; }));
}

} // namespace
} // namespace platform
