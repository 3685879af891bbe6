#include "gemtrove/launcherdialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace game {

namespace {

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
    setOptions(Options{});

    connect(start_, &QPushButton::clicked, this, &LauncherDialog::startClicked);
    connect(soundVolume_, &QSlider::valueChanged, this,
            [this] { emit volumesChanged(musicVolume_->value(), soundVolume_->value()); });

    if (testMode) {
        // The test level starts on the first mouse movement over the large launcher.
        fullscreen_->setEnabled(false);
        stereo_->setEnabled(false);
        sound_->setEnabled(false);
        setMouseTracking(true);
        installEventFilter(this);
        for (QWidget* child : findChildren<QWidget*>()) {
            child->setMouseTracking(true);
            child->installEventFilter(this);
        }
        move(1, 1);
        resize(1200, 900);
    } else {
        setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
        resize(319, 195);
    }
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
    QSignalBlocker block(soundVolume_);
    soundVolume_->setValue(o.soundVolume);
    musicVolume_->setValue(o.musicVolume);
}

void LauncherDialog::pressStart() { start_->click(); }

bool LauncherDialog::eventFilter(QObject* watched, QEvent* event) {
    if (testMode_ && event->type() == QEvent::MouseMove && isVisible())
        pressStart();
    return QWidget::eventFilter(watched, event);
}

void LauncherDialog::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace game
