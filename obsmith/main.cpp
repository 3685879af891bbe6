// obsmith, the object editor: edits a world's object definitions ("main.cfg") and effect
// animations ("sfx.cfg"). Started from the game folder; one program of the suite runs at a time.

#include "obsmith/model/editorworld.h"
#include "obsmith/window/controls.h"
#include "obsmith/window/editorwindow.h"
#include "platform/editorkit/chooseworld.h"
#include "platform/editorkit/editorapplication.h"
#include "platform/editorkit/editorstart.h"
#include "platform/editorkit/messages.h"
#include "platform/editorkit/widgetscript.h"

#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
    // The application must exist before any widget or editor start-up check is made.
    editorkit::EditorApplication app(argc, argv);
    app.setApplicationDisplayName(obsmith::kEditorTitle);

    const editorkit::EditorStart editorStart;
    // Start-up failed; its own exit code ends the program before any window appears.
    if (!editorStart.ok())
        return editorStart.exitCode();
    const std::filesystem::path& gameFolder = editorStart.gameFolder();
    if (!editorkit::worldEditorCanStart(gameFolder))
        return 1;
    const QStringList worlds = editorkit::shownWorldNames(gameFolder);

    editorkit::ChooseWorldWindow chooser(worlds);
    // Declared outside the lambda so the editor window outlives the handler and lives until main
    // returns.
    std::unique_ptr<obsmith::EditorWindow> editor;
    QObject::connect(&chooser, &editorkit::ChooseWorldWindow::goPressed, &chooser, [&](const QString& world) {
        // The chooser is hidden first so only one window is shown while the world opens.
        chooser.hide();
        try {
            editor = std::make_unique<obsmith::EditorWindow>(gameFolder,
                                                             obsmith::EditorWorld::open(gameFolder, obsmith::stored(world)));
        } catch (const obsmith::OpenError& error) {
            editorkit::showError(nullptr, obsmith::shown(error.what()));
            QApplication::exit(1);
            return;
        }
        editor->show();
    });
    chooser.show();
    // Started after the chooser is shown, so a script can act on a visible window.
    editorkit::startScriptFromEnvironment();
    return app.exec();
}
