#pragma once
// A small world written from code: a handful of objects and one level, enough to load,
// inspect and play-test the cave without the full default content.

#include <filesystem>
#include <string>

// Writes gameFolder/worlds/<name>/ with main.cfg, sfx.cfg, color.cfg and level01.
void writeSampleWorld(const std::filesystem::path& gameFolder, const std::string& name = "Sample-World");
