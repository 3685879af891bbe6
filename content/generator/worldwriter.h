#pragma once
// Writes one world folder of the default content: object and effect definitions, text colour,
// graphics and sound lists (or the link to the media world), loading and level-change
// pictures, gate sounds, music and the levels from their sources.

#include "content/generator/levelsource.h"
#include "content/generator/worldprofile.h"

#include <filesystem>

namespace content {

// Every file of the world except the levels; the lists only when the world is not linked.
void writeWorldFiles(const std::filesystem::path& folder, const WorldProfile& profile);

// Writes the level pairs of every source "levelNN.txt" in `sources` into `folder`; each level
// must keep the content rules (bordered, one start, an exit). Returns how many it wrote.
// Throws worlddata::FileError naming the source.
int writeLevels(const std::filesystem::path& folder, const std::filesystem::path& sources, const Legend& legend);

} // namespace content
