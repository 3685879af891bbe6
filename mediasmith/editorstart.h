#pragma once
// The media editor's start: the checks of the game folder, then "Choose World" until a world
// opens in the editor window. A world that cannot be opened (a linked one, a damaged file) is
// reported and the choice stays open for another world; closing it ends the program.

#include "mediasmith/mediawindow.h"
#include "platform/editorkit/chooseworld.h"

#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace mediasmith {

class EditorStart : public QObject {
    Q_OBJECT
public:
    explicit EditorStart(std::filesystem::path gameFolder);
    ~EditorStart() override;

    void show();
    editorkit::ChooseWorldWindow& chooser() { return *chooser_; }
    MediaEditorWindow* editor() { return editor_.get(); } // none before a world opened

private:
    void open(const QString& world);

    std::filesystem::path gameFolder_;
    std::unique_ptr<editorkit::ChooseWorldWindow> chooser_;
    std::unique_ptr<MediaEditorWindow> editor_;
};

} // namespace mediasmith
