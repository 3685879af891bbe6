#pragma once
// A world the size the benchmarks ask for: 300 pictures (cells of 40 x 40 with a colour key,
// a 160 x 160 background), 150 sounds of a quarter second, effects, a HUD, and an 80 x 60
// level 1 filled with objects.

#include <filesystem>
#include <string>

namespace benchworld {

constexpr int kPictures = 300;
constexpr int kSounds = 150;

void writeBenchWorld(const std::filesystem::path& gameFolder, const std::string& world);

} // namespace benchworld
