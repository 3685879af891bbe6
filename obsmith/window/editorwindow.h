#pragma once
// The editor window "Vosk 3in1 Object Editor": the six pages, the 256 x 256 preview redrawn
// every 12 ms, the shared graphics list, and "Save that whole Crap", "Reload All", "EXIT" and
// "Set as Border". It owns the open world and hands it to the pages.

#include "obsmith/model/editorworld.h"
#include "obsmith/model/previewcounters.h"
#include "obsmith/model/previewpainter.h"
#include "obsmith/window/editorcontext.h"
#include "platform/editorkit/picturelookup.h"
#include "platform/editorkit/waveplayer.h"
#include "platform/picturebook.h"
#include "platform/surface.h"

#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace platform {
class SurfaceView;
}

namespace obsmith {

class BackgroundPage;
class ExplosionsPage;
class HudPage;
class ObjectsPage;
class PlayerPage;
class SfxPage;

inline constexpr const char* kEditorTitle = "Vosk 3in1 Object Editor";
inline constexpr const char* kSaveQuestion = "Save everything?";
inline constexpr const char* kReloadQuestion = "This will reload everything and unsaved changes will be lost, proceed?";
inline constexpr const char* kUnsavedQuestion = "There are unsaved changes. Save them before closing?";
inline constexpr int kPreviewMilliseconds = 12;

class EditorWindow : public QWidget, public EditorContext {
    Q_OBJECT
public:
    EditorWindow(std::filesystem::path gameFolder, std::unique_ptr<EditorWorld> world);
    ~EditorWindow() override;

    // EditorContext
    EditorWorld& world() override { return *world_; }
    std::string selectedGraphic() const override;
    void play(const std::string& sample) override;
    QWidget* messageParent() override { return this; }

    // Draws one preview tick (also the check for the world's own files).
    void tick();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildSide();
    void worldOpened();
    void refreshPages();
    void pageChanged();
    // Writes both files; asks "Save everything?" first unless `ask` is false. Returns whether
    // the files were written.
    bool save(bool ask);
    void reload();
    void reportMissingPicture(const std::string& text);

    std::filesystem::path gameFolder_;
    std::unique_ptr<EditorWorld> world_;
    bool autoSaveFailed_ = false; // a failed automatic save is not tried again until the next save or load

    platform::PictureBook book_;
    editorkit::PictureLookup pictures_;
    platform::Surface surface_;
    PreviewPainter painter_;
    PreviewCounters counters_;
    PreviewSubject subject_;
    editorkit::WavePlayer player_;
    QTimer timer_;

    QTabWidget* pages_;
    SfxPage* sfx_;
    ObjectsPage* objects_;
    HudPage* hud_;
    PlayerPage* playerPage_;
    BackgroundPage* background_;
    ExplosionsPage* explosions_;
    platform::SurfaceView* view_;
    QLabel* status_;
    QListWidget* graphics_;
    QPushButton* border_;
};

} // namespace obsmith
