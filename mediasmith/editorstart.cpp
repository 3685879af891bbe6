/*
 * Builds the world chooser from the shown world names and waits for its Go button. A world that
 * opens hides the chooser and hands over to an editor window that this object owns. A failure
 * shows the error over the chooser and leaves it open for another choice. Dismissing the chooser
 * quits the application only while no editor exists.
 */
#include "mediasmith/editorstart.h"

#include "platform/cp1252.h"
#include "platform/editorkit/editorstart.h"
#include "platform/editorkit/messages.h"
#include "platform/windowplacement.h"
#include "worlddata/worldfolder.h"

#include <QApplication>

#include <exception>

namespace mediasmith {

namespace fs = std::filesystem;

EditorStart::EditorStart(fs::path gameFolder) : gameFolder_(std::move(gameFolder)) {
    chooser_ = std::make_unique<editorkit::ChooseWorldWindow>(editorkit::shownWorldNames(gameFolder_));
    connect(chooser_.get(), &editorkit::ChooseWorldWindow::goPressed, this, &EditorStart::open);
    // Closing the choice (its frame or Escape) ends the program.
    connect(chooser_.get(), &QDialog::rejected, this, [this] {
        // Once an editor window exists, it decides when the program ends, so a later rejection of
        // the chooser does not quit.
        if (!editor_)
            QApplication::quit();
    });
}

EditorStart::~EditorStart() = default;

void EditorStart::show() {
    chooser_->show();
    platform::centreOnScreen(*chooser_);
}

void EditorStart::open(const QString& world) {
    try {
        // The Qt text is turned into the world's byte name in CP-1252 before the lookup. The error
        // text goes back through the same code page.
        MediaWorld opened = MediaWorld::open(gameFolder_, platform::toCp1252(world));
        // The chooser is hidden only after the open succeeded, so a thrown error leaves it
        // showing.
        chooser_->hide();
        editor_ = std::make_unique<MediaEditorWindow>(std::move(opened));
        editor_->show();
        editor_->activateWindow();
    } catch (const std::exception& error) {
        // Nothing was opened; the choice stays for another world.
        editorkit::showError(chooser_.get(), platform::fromCp1252(error.what()));
    }
}

} // namespace mediasmith
