#pragma once
// The launcher `TForm1`: the four option boxes, the two volume sliders and the Start button.
// It keeps the player's options in "options.dat". A fixed-size dialog, centred on the screen
// each time it shows; Return presses Start, and the focused control is always marked. In test
// mode it covers the screen's corner and starts the test level as soon as the mouse moves over
// it.

#include "gemtrove/options.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSlider;

namespace game {

class LauncherDialog : public QWidget {
    Q_OBJECT
public:
    explicit LauncherDialog(bool testMode, QWidget* parent = nullptr);

    Options options() const;
    void setOptions(const Options& options);
    bool testMode() const { return testMode_; }

    // Start ("Test Level" in test mode) as if clicked.
    void pressStart();

signals:
    void startClicked();
    // The sound slider moved: apply both volumes at once (music, samples).
    void volumesChanged(int music, int sample);
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool testMode_;
    QCheckBox* sound_;
    QCheckBox* stereo_;
    QCheckBox* fullscreen_;
    QCheckBox* music_;
    QSlider* soundVolume_;
    QSlider* musicVolume_;
    QPushButton* start_;
};

} // namespace game
