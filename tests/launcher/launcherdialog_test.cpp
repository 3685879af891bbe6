#include "gemtrove/launcherdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

using game::LauncherDialog;
using game::Options;

namespace {

int argc = 1;
char name[] = "launcher_tests";
char* argv[] = {name, nullptr};

// One application for the whole test program, never destroyed: Qt's own objects must not be torn
// down by static destructors after the platform plugin is gone.
QApplication& app() {
    // The dialog needs no screen: without a chosen platform the tests run off screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

} // namespace

TEST(LauncherDialog, ControlsCarryTheOptions) {
    app();
    LauncherDialog dialog(false);
    EXPECT_EQ(dialog.windowTitle(), "Gemtrove");
    EXPECT_EQ(dialog.options(), Options{}); // all checked, 85 and 60
    Options o{false, true, false, true, 45, 30};
    dialog.setOptions(o);
    EXPECT_EQ(dialog.options(), o);
    auto* start = dialog.findChild<QPushButton*>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), "Start");
}

TEST(LauncherDialog, SoundSliderAppliesBothVolumes) {
    app();
    LauncherDialog dialog(false);
    int music = -1, sample = -1;
    QObject::connect(&dialog, &LauncherDialog::volumesChanged, [&](int m, int s) { music = m; sample = s; });
    auto sliders = dialog.findChildren<QSlider*>();
    ASSERT_EQ(sliders.size(), 2);
    sliders[0]->setValue(50); // the sound slider
    EXPECT_EQ(sample, 50);
    EXPECT_EQ(music, 60);
    music = sample = -1;
    sliders[1]->setValue(10); // the music slider applies nothing by itself
    EXPECT_EQ(music, -1);
}

TEST(LauncherDialog, TestModeStartsOnTheFirstMouseMovement) {
    app();
    LauncherDialog dialog(true);
    EXPECT_EQ(dialog.findChild<QPushButton*>()->text(), "Test Level");
    for (auto* box : dialog.findChildren<QCheckBox*>())
        EXPECT_EQ(box->isEnabled(), box->text() == "Music") << box->text().toStdString();
    EXPECT_EQ(dialog.size(), QSize(1200, 900));
    dialog.show();
    int starts = 0;
    QObject::connect(&dialog, &LauncherDialog::startClicked, [&] { ++starts; });
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    EXPECT_EQ(starts, 1);
}
