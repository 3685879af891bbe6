#pragma once
// A seeded cave generator for the bonus worlds and the Beta World: earth strewn with boulders,
// gems, wall runs and steel, a start and a far exit, bordered. The same seed and recipe always
// give the same cave. The caves are written out once as level sources and kept with their
// solution replays; the generator is a design aid, not part of the build.

#include "content/generator/levelsource.h"

#include <cstdint>
#include <string>

namespace content {

struct CaveRecipe {
    int width = 40, height = 22;
    int pace = 9;
    double boulders = 0.12;  // share of inner cells
    double gems = 0.06;
    double space = 0.06;
    int wallRuns = 6;        // horizontal runs of wall
    int steelBlocks = 2;     // small steel blocks
    int enemies = 0;         // enemies in little chambers (half of each kind)
    double gemShare = 0.6;   // gems to win as a share of the gems placed
    std::string name;
};

LevelSource generateCave(const CaveRecipe& recipe, std::uint32_t seed);

// A cave name in the bonus worlds' sweet style, chosen by the seed.
std::string sweetCaveName(std::uint32_t seed);

} // namespace content
