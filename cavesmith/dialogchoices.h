#pragma once
// The values the level dialogs show and hand back, without their windows.

#include "cavesmith/objectsummary.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cavesmith {

constexpr int kMinPace = 4, kMaxPace = 20;
constexpr int kMaxTime = 999, kMaxDiamonds = 999;

// "Speed : ..." beside the pace slider.
std::string paceCaption(int pace);

// The map-size dialog: the sizes and the object that fills the inside of a new map.
struct MapSizeChoice {
    struct FillEntry {
        std::string name;
        int object = 0;
    };
    int sizeX = 40;
    int sizeY = 30;
    std::vector<FillEntry> fill; // every defined object 0..200 in number order but 149
    int selected = 0;

    // On showing: the drop-down filled anew, its first entry selected.
    void fillFrom(const ObjectSummary& summary);
    int fillObject() const;
    std::string xLabel() const { return "Map X : " + std::to_string(sizeX); }
    std::string yLabel() const { return "Map Y : " + std::to_string(sizeY); }
    // The preview rectangle: 2X x 2Y pixels.
    int previewWidth() const { return 2 * sizeX; }
    int previewHeight() const { return 2 * sizeY; }
};

inline constexpr const char* kNoLevels = "No Levels";

// The load dialog's list: "Level NN" for each complete pair of the world folder, or the single
// entry "No Levels".
std::vector<std::string> loadList(const std::filesystem::path& worldFolder);
// The number of a load-list entry ("Level 07" -> "07"); empty for "No Levels".
std::string numberOfEntry(const std::string& entry);

// The number dialog's caption for its slider.
inline std::string numberLabel(int number) { return "Level " + std::to_string(number); }

} // namespace cavesmith
