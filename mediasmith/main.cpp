// mediasmith: the media editor. Started in the game folder, it edits one world's sound list,
// graphics list and text colour.

#include "mediasmith/editorstart.h"
#include "platform/editorkit/editorapplication.h"
#include "platform/editorkit/messages.h"
#include "platform/editorkit/widgetscript.h"
#include "platform/instancelock.h"

#include <filesystem>

int main(int argc, char** argv) {
    editorkit::EditorApplication app(argc, argv);
    QApplication::setApplicationName("mediasmith");
    QApplication::setApplicationDisplayName(mediasmith::kEditorCaption);

    // Only one program of the suite runs at a time; a second one ends without a word. A lock
    // that cannot be taken for another reason is reported.
    platform::InstanceLock lock("Orvane");
    if (!lock.held()) {
        if (lock.problem().empty())
            return 0;
        editorkit::showError(nullptr, QString::fromStdString("The editor cannot start: " + lock.problem()));
        return 1;
    }

    const std::filesystem::path gameFolder = std::filesystem::current_path();
    if (const auto problem = mediasmith::startProblem(gameFolder)) {
        editorkit::showError(nullptr, QString::fromStdString(*problem));
        return 1;
    }
    mediasmith::EditorStart start(gameFolder);
    start.show();
    editorkit::startScriptFromEnvironment();
    return app.exec();
}
