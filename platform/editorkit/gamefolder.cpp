/*
 * Both checks look for fixed names directly inside the game folder.
 */
#include "platform/editorkit/gamefolder.h"

namespace editorkit {

bool hasGameProgram(const std::filesystem::path& gameFolder) {
    // A filesystem error is caught in ec and reported as false, like a missing file.
    std::error_code ec;
    return std::filesystem::is_regular_file(gameFolder / kGameProgram, ec);
}

bool hasWorldsFolder(const std::filesystem::path& gameFolder) {
    std::error_code ec;
    return std::filesystem::is_directory(gameFolder / "worlds", ec);
}

} // namespace editorkit
