#pragma once
// Reads one level of a world from the game folder into a Level, as the game does before play:
// the level's properties, the world's effects and objects with their speeds converted to the
// level's pace, the map into the start grid and the cave, and the level-start state.

#include "gemtrove/engine/cave.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Random;

struct LevelSource {
    std::filesystem::path gameFolder;
    std::string world;
    std::optional<int> levelNumber; // none: the test pair "test.cfg"/"test.dat" of the game folder
};

// Called with each status text the loading shows ("Loading Sfx : dust", ...).
using LoadStatus = std::function<void(const std::string&)>;

// Throws worlddata::FileError when a required file is missing or malformed, or the level's
// pace lies outside what the game can play. `level` is then partly filled, as nothing loaded
// so far is undone.
void loadLevel(Level& level, Random& random, const LevelSource& source, const LoadStatus& status = {});

// Animation speeds are given at the standard pace 9 and scaled to the level's pace, rounding
// halves to the even neighbour.
std::int32_t scaleSpeed(std::int64_t value, int pace);

// The pace values derived from the level's speed and finetuning.
void setPaceValues(Level& level);

} // namespace engine
