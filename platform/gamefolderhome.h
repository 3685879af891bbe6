#pragma once
// The game folder a program of the suite runs in. Started in a game folder (one that holds
// "worlds" and "data"), a program uses that folder, as a build's game folder does. Installed
// programs started anywhere else use the per-user game folder, $XDG_DATA_HOME/gemtrove
// (default ~/.local/share/gemtrove): made on the first start from the installed default
// content, and from then on the user's own (worlds, options, progress and unpacked rewards are
// never overwritten). It holds links to the installed programs, so the editors find the game
// and the game finds the level editor there.

#include <filesystem>
#include <stdexcept>

namespace platform {

class GameFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where an installation keeps the default game folder, relative to the programs' folder.
inline constexpr const char* kInstalledGameFolder = "../share/gemtrove/game";

bool isGameFolder(const std::filesystem::path& folder);

// $XDG_DATA_HOME/gemtrove when that variable holds an absolute path, else $HOME/.local/share/gemtrove.
std::filesystem::path userGameFolder();

// Makes the per-user game folder from the installed one when it is not a game folder yet, and
// links the installed programs into it. `programs` is the folder of the installed programs.
// Throws GameFolderError naming what failed.
void prepareUserGameFolder(const std::filesystem::path& userFolder, const std::filesystem::path& installedFolder,
                           const std::filesystem::path& programs);

// Chooses the game folder as described above, makes it the current folder and returns it.
// Throws GameFolderError when the per-user folder cannot be made.
std::filesystem::path enterGameFolder();

} // namespace platform
