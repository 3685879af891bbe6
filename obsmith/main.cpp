// obsmith, the object editor: edits a world's object definitions ("main.cfg") and effect
// animations ("sfx.cfg"). Started from the game folder; one program of the suite runs at a time.

#include "obsmith/model/editorworld.h"
#include "obsmith/window/controls.h"
#include "obsmith/window/editorwindow.h"
#include "platform/editorkit/chooseworld.h"
#include "platform/editorkit/editorapplication.h"
#include "platform/editorkit/gamefolder.h"
#include "platform/editorkit/messages.h"
#include "platform/editorkit/widgetscript.h"
#include "platform/instancelock.h"
#include "worlddata/worldfolder.h"

#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
    editorkit::EditorApplication app(argc, argv);
    app.setApplicationDisplayName(obsmith::kEditorTitle);

    platform::InstanceLock lock("Orvane");
    if (!lock.held())
        return 0;

    const std::filesystem::path gameFolder = std::filesystem::current_path();
    if (!editorkit::hasWorldsFolder(gameFolder) || !editorkit::hasGameProgram(gameFolder)) {
        editorkit::showError(nullptr, "Plz start the Editor from the Gamefolder");
        return 1;
    }
    QStringList worlds;
    for (const std::string& world : worlddata::listWorlds(gameFolder))
        worlds << obsmith::shown(world);
    if (worlds.isEmpty()) {
        editorkit::showError(nullptr, "No Worlds found");
        return 1;
    }

    editorkit::ChooseWorldWindow chooser(worlds);
    std::unique_ptr<obsmith::EditorWindow> editor;
    QObject::connect(&chooser, &editorkit::ChooseWorldWindow::goPressed, &chooser, [&](const QString& world) {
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
    editorkit::startScriptFromEnvironment();
    return app.exec();
}
