/*
 * Takes the single-instance lock and then enters the game folder, recording any failure in
 * exitCode_. Stays at -1 while both steps succeed. The free functions check the folder in a fixed
 * order and convert world names from Windows-1252 for display.
 */
#include "platform/editorkit/editorstart.h"

#include "platform/cp1252.h"
#include "platform/editorkit/gamefolder.h"
#include "platform/editorkit/messages.h"
#include "platform/gamefolderhome.h"
#include "worlddata/worldfolder.h"

namespace editorkit {

EditorStart::EditorStart() : lock_(std::make_unique<platform::InstanceLock>("Orvane")) {
    if (!lock_->held()) {
        // Another program of the suite runs: end without a word. Any other reason is reported.
        if (!lock_->problem().empty())
            showError(nullptr, QString::fromStdString("The program cannot start: " + lock_->problem()));
        // Without the lock, an empty problem text means another instance, exit 0; any text means
        // exit 1 after the report.
        exitCode_ = lock_->problem().empty() ? 0 : 1;
        return;
    }
    try {
        // If entering the folder throws, gameFolder_ stays empty and exitCode_ becomes 1.
        gameFolder_ = platform::enterGameFolder();
    } catch (const std::exception& error) {
        showError(nullptr, QString::fromLocal8Bit(error.what()));
        exitCode_ = 1;
    }
}

std::optional<QString> worldEditorStartProblem(const std::filesystem::path& gameFolder) {
    // Both folder checks come first; worlds are listed only when the folder passes.
    if (!hasWorldsFolder(gameFolder) || !hasGameProgram(gameFolder))
        return QString("Plz start the Editor from the Gamefolder");
    if (worlddata::listWorlds(gameFolder).empty())
        return QString("No Worlds found");
    return std::nullopt;
}

bool worldEditorCanStart(const std::filesystem::path& gameFolder) {
    const std::optional<QString> problem = worldEditorStartProblem(gameFolder);
    if (problem)
        showError(nullptr, *problem);
    return !problem;
}

QStringList shownWorldNames(const std::filesystem::path& gameFolder) {
    QStringList names;
    for (const std::string& world : worlddata::listWorlds(gameFolder))
        names << platform::fromCp1252(world);
    return names;
}

} // namespace editorkit
