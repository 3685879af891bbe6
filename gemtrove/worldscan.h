#pragma once
// The launcher's world scan: every entry of "worlds", the custom games among them, each
// world's levels, and a progress file for every world that lacks one.

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct WorldScan {
    std::vector<std::string> worlds;      // every entry of "worlds"; no fixed limit
    std::vector<std::string> customGames; // worlds that are not built in, or "No Games Found"
};

inline constexpr const char* kNoGamesFound = "No Games Found";

// The ten main worlds, "BrutaloVosk", and every name that begins with "B-Vosk-" or "NoOne-".
bool isBuiltInWorld(const std::string& name);

// Lists the worlds, picks the custom games and creates the missing progress files in "data".
WorldScan scanWorlds(const std::filesystem::path& gameFolder);

// Level numbers of a world, ascending ("1", "2", ... in the launcher's list).
std::vector<int> worldLevels(const std::filesystem::path& gameFolder, const std::string& world);

} // namespace game
