#pragma once
// Level sources: a level written as readable text, and the legend that maps each map character
// to an object number. A source reads
//
//   Name : Boulder Alley
//   Size : 20 x 15
//   Pace : 9
//   Gems : 12
//   Time : 120
//   Author : Gemtrove
//   Intermission : no
//   Map :
//   ####################
//   #S...o....*........#
//   ...
//
// with the header keys in this order (lines starting with ";" are notes and are skipped) and
// then exactly Size rows of exactly Size columns. The legend file has one line per character:
// the character in single quotes, "=", the object number, and a description.

#include "worlddata/level.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct Legend {
    std::array<int, 256> objectOf; // -1: the character means nothing
    Legend() { objectOf.fill(-1); }
    int object(char c) const { return objectOf[static_cast<unsigned char>(c)]; }
    // The character of an object number (the first in the legend), or '?'.
    char character(int object) const;
};

// Throw worlddata::FileError naming the file and line.
Legend parseLegend(const std::filesystem::path& name, const std::string& text);
Legend loadLegend(const std::filesystem::path& file);

struct LevelSource {
    worlddata::leveldata level;
    std::string author;
    worlddata::LevelMap map;
};

LevelSource parseLevelSource(const std::filesystem::path& name, const std::string& text, const Legend& legend);
LevelSource loadLevelSource(const std::filesystem::path& file, const Legend& legend);

// The source text of a level (the inverse of parseLevelSource), LF line ends.
std::string levelSourceText(const LevelSource& source, const Legend& legend);

// "level07.txt" for 7.
std::string levelSourceName(int number);
// The numbers of the level sources "levelNN.txt" in a folder, ascending.
std::vector<int> listLevelSources(const std::filesystem::path& folder);

// The rules every level of the default content keeps: the outer ring is all `border`, the map
// holds exactly one start and at least one exit, and no start or exit sits on the ring.
// Returns one text per broken rule.
std::vector<std::string> contentRuleProblems(const LevelSource& source, int border);

} // namespace content
