#pragma once
// The editor window "Vosk 3in1 Media Editor": the sounds group, the graphics group and the text
// colour of one world. It shows the MediaWorld and forwards the user's input to it; every
// question and message goes through the editors' message helper.

#include "mediasmith/mediaworld.h"
#include "platform/editorkit/waveplayer.h"

#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;

namespace mediasmith {

inline constexpr const char* kEditorCaption = "Vosk 3in1 Media Editor";

class MediaEditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit MediaEditorWindow(MediaWorld world, QWidget* parent = nullptr);

    const MediaWorld& world() const { return world_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct ListControls {
        QGroupBox* group = nullptr;
        QListWidget* list = nullptr;
        QLineEdit* name = nullptr;
    };

    void buildSounds();
    void buildGraphics();
    void buildColour();
    void connectSelection(QListWidget* list, std::function<void(int)> select);
    QPushButton* button(QWidget* parent, const char* objectName, const QString& text, const QRect& place,
                        std::function<void()> action);

    // Runs one operation of the user's; an error stops it and is shown. The window shows the
    // world afterwards.
    void perform(const std::function<void()>& operation);
    // The window became the active window again: both lists are shown afresh.
    void activated();
    void showError(const QString& text);
    bool askYesNo(const QString& text);

    void sync();
    void syncList(const ListControls& controls, const std::vector<std::string>& lines, int selected,
                  const std::string& name, bool enabled);
    void syncPreview();
    void syncColour();

    void importWave();
    void exportWave();
    void importBitmap();
    void exportBitmap();
    void saveGraphics();

    MediaWorld world_;
    editorkit::WavePlayer player_;
    bool shownOnce_ = false;

    ListControls sounds_;
    ListControls graphics_;
    QLabel* preview_ = nullptr;
    QLabel* width_ = nullptr;
    QLabel* height_ = nullptr;
    QLabel* count_ = nullptr;
    QSlider* red_ = nullptr;
    QSlider* green_ = nullptr;
    QSlider* blue_ = nullptr;
    QLabel* redLabel_ = nullptr;
    QLabel* greenLabel_ = nullptr;
    QLabel* blueLabel_ = nullptr;
    QLabel* sample_ = nullptr;
};

} // namespace mediasmith
