/*
 * Builds the launcher window: four check boxes, two volume sliders and the Start button in a grid.
 * options() and setOptions() carry an Options value to and from the controls. A click on Start is
 * passed on as startClicked, and a move of the sound slider emits volumesChanged with both slider
 * values. Any change of focus in the application repaints the launcher, so paintEvent draws its
 * frame around the newly focused control. In test mode, an event filter on the launcher and its
 * controls presses Start when the mouse moves over any of them.
 */
#include "gemtrove/launcherdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace game {

namespace {

constexpr int kWidth = 319, kHeight = 195;
constexpr int kFocusFrame = 2; // pixels

// The range starts at zero, so the sound slider runs from 0 to 90 and the music slider from 0 to
// 80.
QSlider* makeSlider(int maximum, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, maximum);
    return slider;
}

} // namespace

LauncherDialog::LauncherDialog(bool testMode, QWidget* parent) : QWidget(parent), testMode_(testMode) {
    setWindowTitle("Gemtrove");
    setObjectName("TForm1");
    sound_ = new QCheckBox("Sound", this);
    stereo_ = new QCheckBox("Stereo", this);
    fullscreen_ = new QCheckBox("Fullscreen", this);
    music_ = new QCheckBox("Music", this);
    soundVolume_ = makeSlider(90, this);
    musicVolume_ = makeSlider(80, this);
    start_ = new QPushButton(testMode ? "Test Level" : "Start", this);
    start_->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(sound_, 0, 0);
    grid->addWidget(stereo_, 0, 1);
    grid->addWidget(fullscreen_, 1, 0);
    grid->addWidget(music_, 1, 1);
    grid->addWidget(new QLabel("Sound Volume", this), 2, 0);
    grid->addWidget(soundVolume_, 2, 1);
    grid->addWidget(new QLabel("Music Volume", this), 3, 0);
    grid->addWidget(musicVolume_, 3, 1);
    grid->addWidget(start_, 4, 0, 1, 2);
    // This runs before the connects below, so filling in the default options emits no
    // volumesChanged.
    setOptions(Options{});

    connect(start_, &QPushButton::clicked, this, &LauncherDialog::startClicked);
    // Only the sound slider is connected; moving the music slider emits nothing until the sound
    // slider moves.
    connect(soundVolume_, &QSlider::valueChanged, this,
            [this] { emit volumesChanged(musicVolume_->value(), soundVolume_->value()); });

    if (testMode) {
        // The test level starts on the first mouse movement over the large launcher.
        fullscreen_->setEnabled(false);
        stereo_->setEnabled(false);
        sound_->setEnabled(false);
        setMouseTracking(true);
        // Mouse tracking gives move events without a button held. The filter is installed on every
        // descendant that exists at this point, labels included, so a move over any control
        // reaches eventFilter.
        installEventFilter(this);
        for (QWidget* child : findChildren<QWidget*>()) {
            child->setMouseTracking(true);
            child->installEventFilter(this);
        }
        move(1, 1);
        resize(1200, 900);
    } else {
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(kWidth, kHeight);
    }
    // Start has the keyboard focus at first; wherever it moves, it is framed.
    start_->setFocus();
    connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
}

void LauncherDialog::paintEvent(QPaintEvent* event) {
    // The style may mark the focused control faintly or not at all: it gets a frame in the
    // highlight colour around it.
    QWidget::paintEvent(event);
    QWidget* focused = focusWidget();
    // Only direct children get a frame; with no focused child, nothing extra is drawn.
    if (focused == nullptr || focused->parentWidget() != this)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrame));
    // The rectangle moves out 3 pixels on the left and top and 2 on the right and bottom, so the
    // 2-pixel pen lies around the control rather than over it.
    painter.drawRect(focused->geometry().adjusted(-kFocusFrame - 1, -kFocusFrame - 1, kFocusFrame, kFocusFrame));
}

void LauncherDialog::showEvent(QShowEvent* event) {
    // Centred on the screen every time, also when it comes back after the game window.
    if (!testMode_) {
        // Without its own screen or a primary screen, the launcher stays where it is.
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            // The frame geometry includes the title bar, so the whole window is centred, not just
            // its client area.
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

void LauncherDialog::keyPressEvent(QKeyEvent* event) {
    // Return and Enter press Start wherever the focus is, as a dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pressStart();
        return;
    }
    QWidget::keyPressEvent(event);
}

Options LauncherDialog::options() const {
    return {sound_->isChecked(),  stereo_->isChecked(),  fullscreen_->isChecked(),
            music_->isChecked(),  soundVolume_->value(), musicVolume_->value()};
}

void LauncherDialog::setOptions(const Options& o) {
    sound_->setChecked(o.sound);
    stereo_->setChecked(o.stereo);
    fullscreen_->setChecked(o.fullscreen);
    music_->setChecked(o.music);
    // The blocker stays active until the function returns, so setting the sound value emits no
    // volumesChanged.
    QSignalBlocker block(soundVolume_);
    soundVolume_->setValue(o.soundVolume);
    musicVolume_->setValue(o.musicVolume);
}

void LauncherDialog::pressStart() { start_->click(); }

bool LauncherDialog::eventFilter(QObject* watched, QEvent* event) {
    if (testMode_ && event->type() == QEvent::MouseMove && isVisible())
        pressStart();
    // The base result is returned, so the event still reaches the control under the mouse.
    return QWidget::eventFilter(watched, event);
}

void LauncherDialog::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace game
