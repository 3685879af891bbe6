/*
 * Window-free helpers for the level dialogs: the pace caption, the fill drop-down of the map-size
 * dialog, and the load list with the numbers of its entries.
 */
#include "cavesmith/dialogchoices.h"

#include "cavesmith/editedlevel.h"
#include "worlddata/level.h"

namespace cavesmith {

std::string paceCaption(int pace) {
    static const char* const kCaptions[] = {
        "Speed : Lunatic Speed!!!", "Speed : Ridiculous Speed!!", "Speed : Light Speed!", "Speed : Meep Meep",
        "Speed : A Bit Faster",     "Speed : Ideal Standard",     "Speed : A Bit Slower", "Speed : Just chillin",
        "Speed : Just sleepin",     "Speed : Slow-ania",          "Speed : Matrix Effect", "Speed : Zzzzzzzzz....",
    };
    // Paces below the minimum are raised to it; 4..15 pick one of the twelve captions, e.g. pace 9
    // gives kCaptions[5], "Speed : Ideal Standard", and 16 or more share one caption.
    if (pace < kMinPace)
        pace = kMinPace;
    if (pace >= 16)
        return "Speed : Even slower than Brolo";
    return kCaptions[pace - kMinPace];
}

void MapSizeChoice::fillFrom(const ObjectSummary& summary) {
    fill.clear();
    // The exploding placeholder and undefined objects are left out, so positions in fill are not
    // object numbers.
    for (int object = 0; object <= kHighestSummaryObject; ++object)
        if (object != kExplodingPlaceholder && summary.objectList[object].defined)
            fill.push_back({summary.objectList[object].name, object});
    selected = 0;
}

int MapSizeChoice::fillObject() const {
    // Any selection outside fill, including any selection when fill is empty, gives object 0.
    return selected >= 0 && selected < static_cast<int>(fill.size()) ? fill[selected].object : 0;
}

std::vector<std::string> loadList(const std::filesystem::path& worldFolder) {
    std::vector<std::string> entries;
    for (int number : worlddata::listLevels(worldFolder))
        entries.push_back("Level " + twoDigits(number));
    if (entries.empty())
        entries.push_back(kNoLevels);
    return entries;
}

std::string numberOfEntry(const std::string& entry) {
    if (entry == kNoLevels || entry.size() < 2)
        return {};
    return entry.substr(entry.size() - 2);
}

} // namespace cavesmith
