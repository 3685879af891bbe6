#pragma once
// The level being edited: its map in the fixed 80 x 60 grid, its size, its properties as the
// properties dialog shows them, its number and whether it was changed since the last save.

#include "worlddata/level.h"

#include <string>

namespace cavesmith {

inline constexpr const char* kNoNumber = "none";
inline constexpr const char* kDefaultAuthor = "Pim Pimsen";
inline constexpr const char* kNewLevelName = "Enter Levelname here";

// The values of the properties dialog.
struct LevelValues {
    std::string name = kNewLevelName;
    int pace = worlddata::kStandardPace; // 4..20, smaller is faster
    int diamonds = 10;                   // to win, 1..999
    int time = 160;                      // 1..999
    std::string author = kDefaultAuthor;
    bool intermission = false;
    bool operator==(const LevelValues&) const = default;
};

struct EditedLevel {
    bool loaded = false;
    bool changed = true;
    std::string number = kNoNumber; // two digits once saved or opened
    int sizeX = 0;
    int sizeY = 0;
    worlddata::LevelMap map;
    LevelValues values;

    worlddata::leveldata toLeveldata() const;
    bool isEdge(int x, int y) const { return x == 1 || y == 1 || x == sizeX || y == sizeY; }
};

// Two digits: "05", "42".
std::string twoDigits(int number);

} // namespace cavesmith
