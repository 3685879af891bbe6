// cavesmith: the level editor. Started from the game folder, it lets the user choose a world,
// then paint, save and test-play its levels. Started with a world name (by the game after a
// test play), it opens that world on the first mouse movement and takes the test level back.

#include "cavesmith/editorwindow.h"
#include "cavesmith/worldopening.h"
#include "platform/editorkit/chooseworld.h"
#include "platform/editorkit/editorapplication.h"
#include "platform/editorkit/gamefolder.h"
#include "platform/editorkit/messages.h"
#include "platform/editorkit/widgetscript.h"
#include "platform/instancelock.h"
#include "platform/windowplacement.h"
#include "worlddata/worldfolder.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    editorkit::EditorApplication app(argc, argv);
    QApplication::setApplicationName("cavesmith");
    QApplication::setApplicationDisplayName("Vosk 3in1 LevelED");

    // One program of the suite at a time; a second copy ends at once, silently.
    auto lock = std::make_unique<platform::InstanceLock>("Orvane");
    if (!lock->held())
        return 0;

    const fs::path gameFolder = fs::current_path();
    if (!editorkit::hasWorldsFolder(gameFolder) || !editorkit::hasGameProgram(gameFolder)) {
        editorkit::showError(nullptr, "Plz start the Editor from the Gamefolder");
        return 1;
    }
    QStringList worlds;
    for (const std::string& world : worlddata::listWorlds(gameFolder))
        worlds << QString::fromLocal8Bit(world.c_str());
    if (worlds.isEmpty()) {
        editorkit::showError(nullptr, "No Worlds found");
        return 1;
    }

    editorkit::ChooseWorldWindow chooser(worlds);
    chooser.adjustSize();
    platform::centreOnScreen(chooser);
    chooser.show();
    const bool testReturn = argc > 1;
    if (testReturn) {
        chooser.selectWorld(QString::fromLocal8Bit(argv[1]));
        chooser.goOnFirstMouseMove();
    }

    std::unique_ptr<cavesmith::EditorWindow> editor;
    QObject::connect(&chooser, &editorkit::ChooseWorldWindow::goPressed, [&](const QString& chosen) {
        if (editor)
            return;
        chooser.hide();
        const std::string world = chosen.toLocal8Bit().toStdString();
        cavesmith::OpenedWorld opened = cavesmith::openWorld(gameFolder, world);
        if (!opened.error.empty()) {
            editorkit::showError(nullptr, QString::fromLocal8Bit(opened.error.c_str()));
            QApplication::exit(1);
            return;
        }
        cavesmith::WorldPlace place{gameFolder, opened.worldFolder, world};
        editor = std::make_unique<cavesmith::EditorWindow>(std::move(opened), std::move(place), std::move(lock),
                                                           testReturn);
        editor->start();
    });
    // Closing the world choice before Go ends the program.
    QObject::connect(&chooser, &QDialog::rejected, [&] {
        if (!editor)
            QApplication::quit();
    });

    editorkit::startScriptFromEnvironment([&editor](const platform::ScriptCommand& command) -> std::optional<int> {
        return editor ? editor->scriptCommand(command) : std::nullopt;
    });
    return app.exec();
}
