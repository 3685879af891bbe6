/*
 * Drives game::LauncherDialog under one process-wide QApplication, which each test creates first
 * by calling app(). The tests check that the controls round-trip Options, that the sound slider
 * emits volumesChanged with both volumes, and that test mode starts on the first mouse movement.
 * They also check the dialog's fixed size and centring, that Return and Enter trigger startClicked
 * from any control, and that every focusable control draws a highlight-coloured focus frame.
 */
#include "gemtrove/launcherdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include <gtest/gtest.h>

using game::LauncherDialog;
using game::Options;

namespace {

// Qt requires argc and argv to stay valid for the whole life of the QApplication, so they live at
// namespace scope.
int argc = 1;
char name[] = "launcher_tests";
char* argv[] = {name, nullptr};

// One application for the whole test program, never destroyed: Qt's own objects must not be torn
// down by static destructors after the platform plugin is gone.
QApplication& app() {
    // The dialog needs no screen: without a chosen platform the tests run off screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The function-local static is built on the first call only; later calls return the same
    // application.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

} // namespace

TEST(LauncherDialog, ControlsCarryTheOptions) {
    app();
    LauncherDialog dialog(false);
    EXPECT_EQ(dialog.windowTitle(), "Gemtrove");
    // Options{} value-initialises to the defaults the freshly built dialog must show.
    EXPECT_EQ(dialog.options(), Options{}); // all checked, 85 and 60
    // Four flags and two numbers, each different from the defaults, so a control that ignored
    // setOptions would show up.
    Options o{false, true, false, true, 45, 30};
    dialog.setOptions(o);
    EXPECT_EQ(dialog.options(), o);
    // findChild returns the first match, so the test expects the Start button to be the dialog's
    // only push button.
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
    // findChildren lists the sliders in creation order: index 0 is the sound slider and index 1
    // the music slider.
    sliders[0]->setValue(50); // the sound slider
    EXPECT_EQ(sample, 50);
    // The signal carries the music slider's untouched default of 60 along with the new sound
    // value.
    EXPECT_EQ(music, 60);
    // Reset to -1 so any emission from the music slider would be caught.
    music = sample = -1;
    sliders[1]->setValue(10); // the music slider applies nothing by itself
    EXPECT_EQ(music, -1);
}

TEST(LauncherDialog, TestModeStartsOnTheFirstMouseMovement) {
    app();
    LauncherDialog dialog(true);
    EXPECT_EQ(dialog.findChild<QPushButton*>()->text(), "Test Level");
    // In test mode only the "Music" checkbox stays enabled; every other box is disabled.
    for (auto* box : dialog.findChildren<QCheckBox*>())
        EXPECT_EQ(box->isEnabled(), box->text() == "Music") << box->text().toStdString();
    // The test-mode dialog is 1200 by 900, unlike the normal fixed 319 by 195.
    EXPECT_EQ(dialog.size(), QSize(1200, 900));
    dialog.show();
    int starts = 0;
    QObject::connect(&dialog, &LauncherDialog::startClicked, [&] { ++starts; });
    // A plain move with no button held; a single event must cause exactly one startClicked.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    EXPECT_EQ(starts, 1);
}

TEST(LauncherDialog, AFixedSizeDialogCentredEachTimeItShows) {
    app();
    LauncherDialog dialog(false);
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), QSize(319, 195));
    EXPECT_EQ(dialog.maximumSize(), QSize(319, 195));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (int shown = 0; shown < 2; ++shown) {
        dialog.show();
        // Allows 2 pixels of Manhattan distance for rounding when halving the frame and screen
        // sizes.
        EXPECT_LE((dialog.frameGeometry().center() - centre).manhattanLength(), 2) << "show " << shown;
        dialog.move(0, 0); // moved away; after the game window it comes back centred
        dialog.hide();
    }
}

TEST(LauncherDialog, ReturnPressesStartWhereverTheFocusIs) {
    app();
    LauncherDialog dialog(false);
    dialog.show();
    int starts = 0;
    QObject::connect(&dialog, &LauncherDialog::startClicked, [&] { ++starts; });
    // Three controls times two keys each gives the six expected starts.
    for (QWidget* control : {static_cast<QWidget*>(dialog.findChild<QCheckBox*>()),
                             static_cast<QWidget*>(dialog.findChild<QSlider*>()),
                             static_cast<QWidget*>(dialog.findChild<QPushButton*>())}) {
        for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, "\r");
            QApplication::sendEvent(control, &press);
        }
    }
    EXPECT_EQ(starts, 6);
}

TEST(LauncherDialog, EveryControlTakesAVisibleKeyboardFocus) {
    app();
    LauncherDialog dialog(false);
    dialog.show();
    // On showing, keyboard focus starts on the Start button.
    EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QPushButton*>());
    const QColor highlight = dialog.palette().color(QPalette::Highlight);
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(control))
            continue;
        const std::string name = control->metaObject()->className();
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << name;
        control->setFocus(Qt::TabFocusReason);
        // The frame around the focused control, just left of its middle.
        const QRect place = control->geometry();
        const QImage image = dialog.grab().toImage();
        // Grabs the dialog and samples the pixel 3 pixels left of the control at its vertical
        // middle, where the focus frame must be painted in the palette's highlight colour.
        EXPECT_EQ(image.pixelColor(place.left() - 3, place.center().y()), highlight) << name;
    }
}
