#pragma once
// The checks the editors make of the folder they start in: the game folder holds the game
// program and, for the world editors, the "worlds" folder.

#include <filesystem>

namespace editorkit {

// The game program's file name in a game folder.
inline constexpr const char* kGameProgram = "gemtrove";
// The level editor's, started by the game after a test play.
inline constexpr const char* kLevelEditorProgram = "cavesmith";

bool hasGameProgram(const std::filesystem::path& gameFolder);
bool hasWorldsFolder(const std::filesystem::path& gameFolder);

} // namespace editorkit
