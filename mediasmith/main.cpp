// mediasmith: the media editor. Started in the game folder, it edits one world's sound list,
// graphics list and text colour.

#include "mediasmith/editorstart.h"
#include "platform/editorkit/editorapplication.h"
#include "platform/editorkit/editorstart.h"
#include "platform/editorkit/messages.h"
#include "platform/editorkit/widgetscript.h"

#include <filesystem>

int main(int argc, char** argv) {
    editorkit::EditorApplication app(argc, argv);
    QApplication::setApplicationName("mediasmith");
    QApplication::setApplicationDisplayName(mediasmith::kEditorCaption);

    const editorkit::EditorStart editorStart;
    if (!editorStart.ok())
        return editorStart.exitCode();
    const std::filesystem::path& gameFolder = editorStart.gameFolder();
    if (!editorkit::worldEditorCanStart(gameFolder))
        return 1;
    mediasmith::EditorStart start(gameFolder);
    start.show();
    editorkit::startScriptFromEnvironment();
    return app.exec();
}
