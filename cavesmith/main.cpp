// cavesmith: the level editor. Started from the game folder, it lets the user choose a world,
// then paint, save and test-play its levels. Started with a world name (by the game after a
// test play), it opens that world on the first mouse movement and takes the test level back.

#include "cavesmith/editorwindow.h"
#include "cavesmith/worldopening.h"
#include "platform/editorkit/chooseworld.h"
#include "platform/editorkit/editorapplication.h"
#include "platform/editorkit/editorstart.h"
#include "platform/editorkit/messages.h"
#include "platform/editorkit/widgetscript.h"
#include "platform/cp1252.h"
#include "platform/windowplacement.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    editorkit::EditorApplication app(argc, argv);
    QApplication::setApplicationName("cavesmith");
    QApplication::setApplicationDisplayName("Vosk 3in1 LevelED");

    editorkit::EditorStart editorStart;
    if (!editorStart.ok())
        return editorStart.exitCode();
    auto lock = editorStart.takeLock();
    const fs::path& gameFolder = editorStart.gameFolder();
    if (!editorkit::worldEditorCanStart(gameFolder))
        return 1;
    const QStringList worlds = editorkit::shownWorldNames(gameFolder);

    editorkit::ChooseWorldWindow chooser(worlds);
    chooser.adjustSize();
    platform::centreOnScreen(chooser);
    chooser.show();
    const bool testReturn = argc > 1;
    if (testReturn) {
        chooser.selectWorld(platform::fromCp1252(argv[1]));
        chooser.goOnFirstMouseMove();
    }

    std::unique_ptr<cavesmith::EditorWindow> editor;
    QObject::connect(&chooser, &editorkit::ChooseWorldWindow::goPressed, [&](const QString& chosen) {
        if (editor)
            return;
        chooser.hide();
        const std::string world = platform::toCp1252(chosen);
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
