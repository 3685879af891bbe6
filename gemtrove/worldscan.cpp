/*
 * Lists the game's worlds and separates the custom ones from the built-in worlds, which are the
 * main worlds, one fixed name and two name prefixes, all compared case-sensitively. It then
 * creates progress files for every listed world before returning.
 */
#include "gemtrove/worldscan.h"

#include "gemtrove/progress.h"
#include "worlddata/level.h"
#include "worlddata/worldfolder.h"

#include <algorithm>

namespace game {

bool isBuiltInWorld(const std::string& name) {
    const auto& main = mainWorlds();
    return std::find(main.begin(), main.end(), name) != main.end() || name == "BrutaloVosk" ||
           name.starts_with("B-Vosk-") || name.starts_with("NoOne-");
}

WorldScan scanWorlds(const std::filesystem::path& gameFolder) {
    WorldScan scan;
    scan.worlds = worlddata::listWorlds(gameFolder);
    for (const auto& world : scan.worlds)
        if (!isBuiltInWorld(world))
            scan.customGames.push_back(world);
    // This gives custom mode's index an entry to point at even when there are no custom worlds.
    if (scan.customGames.empty())
        scan.customGames.push_back(kNoGamesFound);
    createMissingProgressFiles(gameFolder, scan.worlds);
    return scan;
}

std::vector<int> worldLevels(const std::filesystem::path& gameFolder, const std::string& world) {
    return worlddata::listLevels(worlddata::worldFolder(gameFolder, world));
}

} // namespace game
