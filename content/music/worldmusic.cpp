/*
 * Turns world names into XM module bytes. A fixed table pairs each name with its score function,
 * and musicWorlds lists the names in table order. Each render call builds the score, arranges it
 * and writes it with writeXm. Nothing is cached, so every call rebuilds the module.
 */
#include "content/music/worldmusic.h"

#include "content/music/scores/scores.h"
#include "content/music/xmmodule.h"

#include <stdexcept>
#include <utility>

namespace music {

namespace {

using SongFunction = WorldSong (*)();

// Lookups match these strings, not the name each score function writes into its song.
const std::vector<std::pair<std::string, SongFunction>>& worldSongs() {
    static const std::vector<std::pair<std::string, SongFunction>> songs{
        {"Classic-World", scores::classicWorld},
        {"Frozen-Times", scores::frozenTimes},
        {"Micro-Cosmos", scores::microCosmos},
        {"SubDives", scores::subDives},
        {"Doomed-Chambers", scores::doomedChambers},
        {"Tech-World", scores::techWorld},
        {"Scary-Undergrounds", scores::scaryUndergrounds},
        {"AllYourSpaceBase", scores::allYourSpaceBase},
        {"Volcano-Grounds", scores::volcanoGrounds},
        {"MasterCaves", scores::masterCaves},
    };
    return songs;
}

} // namespace

const std::vector<std::string>& musicWorlds() {
    // Built once, on first use, from the table's names.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, song] : worldSongs())
            list.push_back(name);
        return list;
    }();
    return names;
}

std::vector<std::uint8_t> renderWorldModule(std::string_view world) {
    // Linear search with exact, case-sensitive comparison; the first match wins.
    for (const auto& [name, song] : worldSongs())
        if (name == world)
            return writeXm(arrangeWorldSong(song()));
    throw std::out_of_range("no music for world \"" + std::string(world) + "\"");
}

std::vector<std::uint8_t> renderTitleModule() {
    return writeXm(arrangeLoopingSong(scores::title()));
}

std::vector<std::uint8_t> renderEndingModule() {
    return writeXm(arrangeLoopingSong(scores::ending()));
}

} // namespace music
