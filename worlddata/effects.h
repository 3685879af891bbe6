#pragma once
// The effect animation table of a world, "sfx.cfg".

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace worlddata {

constexpr int kEffectTableSize = 301; // entries 0..300

struct specialfx {
    std::string name;
    std::int8_t middleX = 20;
    std::int8_t middleY = 20;
    std::int8_t aniSteps = 1;
    std::int8_t aniSpeed = 5;
    std::array<std::string, 16> aniPic; // [1..15], "blank" by default
    bool exists = false;
    specialfx() { aniPic.fill("blank"); }
};

struct EffectTable {
    std::array<specialfx, kEffectTableSize> entries;
    int count = 0; // entries counted while loading; kept beside the table, not saved
    EffectTable(); // the table a world load starts from: only entry 1 "blank" in use
};

// Missing file: the starting table with count 1. Throws FileError for a malformed file.
EffectTable loadEffectsFile(const std::filesystem::path& file);
EffectTable parseEffectsFile(const std::filesystem::path& name, const std::string& text);
std::string effectsFileText(const EffectTable& table);
void saveEffectsFile(const std::filesystem::path& file, const EffectTable& table);

// Entry in use whose name equals `name` exactly (case-sensitive); -1 when none.
int findEffect(const EffectTable& table, std::string_view name);

} // namespace worlddata
