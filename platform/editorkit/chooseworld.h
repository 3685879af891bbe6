#pragma once
// The small "Choose World" window the world editors start with: an editable drop-down of the
// game folder's worlds (a typed name is used unchanged) and "Go". Closing it ends the program.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;

namespace editorkit {

class ChooseWorldWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChooseWorldWindow(const QStringList& worlds, QWidget* parent = nullptr);

    QString chosenWorld() const;
    // Selects the entry equal to `name`; when none is equal, no entry stays selected.
    void selectWorld(const QString& name);
    // After a test play: the window covers (1, 1) to 1200 x 1200 and the first mouse movement
    // over it acts as a press of "Go", so the editor carries on by itself.
    void goOnFirstMouseMove();

signals:
    // The editor hides the window (or keeps it for another choice) and opens the world.
    void goPressed(const QString& world);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressGo();

    QComboBox* worlds_;
    QPushButton* go_;
    bool goOnMouseMove_ = false;
};

} // namespace editorkit
