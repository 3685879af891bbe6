#pragma once
// What every editor does before its first window: it takes the suite's single-instance lock
// and enters the game folder (the current one, or an installation's per-user one). The world
// editors then check that folder and list its worlds for "Choose World".

#include "platform/instancelock.h"

#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>

namespace editorkit {

class EditorStart {
public:
    EditorStart();

    // False when the program must end at once with exitCode(): 0 without a word when another
    // program of the suite runs, 1 after a report of what else went wrong.
    bool ok() const { return exitCode_ < 0; }
    int exitCode() const { return exitCode_; }
    const std::filesystem::path& gameFolder() const { return gameFolder_; }
    // The lock, for an editor that releases it itself (before it starts the game).
    std::unique_ptr<platform::InstanceLock> takeLock() { return std::move(lock_); }

private:
    std::unique_ptr<platform::InstanceLock> lock_;
    std::filesystem::path gameFolder_;
    int exitCode_ = -1;
};

// The world editors' checks of the game folder, as the text to report: no "worlds" folder or
// no game program, then no world at all. None when the editor can go on.
std::optional<QString> worldEditorStartProblem(const std::filesystem::path& gameFolder);
// Reports that problem, if there is one; true when the editor can go on.
bool worldEditorCanStart(const std::filesystem::path& gameFolder);

// The names of the game folder's worlds as the user sees them.
QStringList shownWorldNames(const std::filesystem::path& gameFolder);

} // namespace editorkit
