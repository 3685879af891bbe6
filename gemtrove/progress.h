#pragma once
// Progression records: the fixed main and bonus world tables, per-world progress files
// ("<world>.sav", 99 bytes of '0'/'1'), the high score ("score.dat", 4 bytes big-endian), the
// next-level search and the bonus worlds each main world unlocks.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

constexpr int kMainWorldCount = 10;
constexpr int kBonusWorldCount = 17;
constexpr int kProgressBytes = 99;
constexpr std::int32_t kFirstHighscore = 2815;

const std::array<std::string, kMainWorldCount>& mainWorlds();   // index 0 is main world 1
const std::array<std::string, kBonusWorldCount>& bonusWorlds(); // index 0 is bonus world 1

using Progress = std::array<char, kProgressBytes>; // byte n-1 is level n

std::filesystem::path progressFile(const std::filesystem::path& gameFolder, const std::string& world);

// A new world's progress: nothing open for the nine later main worlds, level 1 open otherwise.
Progress newProgress(const std::string& world);
void createMissingProgressFiles(const std::filesystem::path& gameFolder, const std::vector<std::string>& worlds);

// The 99 bytes as stored; all '0' when the world's folder does not exist. A missing or damaged
// file of an existing world is a FileError.
Progress readProgress(const std::filesystem::path& gameFolder, const std::string& world);
bool levelUnlocked(const Progress& progress, int level);

// Sets the level's byte to '1' and writes the file back; a missing file is a FileError.
void markLevelReached(const std::filesystem::path& gameFolder, const std::string& world, int level);

// "score.dat": read (FileError when missing or not 4 bytes), create with 2815 when missing,
// and raise it to `score` when that is larger.
std::int32_t readHighscore(const std::filesystem::path& gameFolder);
std::int32_t readOrCreateHighscore(const std::filesystem::path& gameFolder);
void updateHighscore(const std::filesystem::path& gameFolder, std::int32_t score);

// The first existing level after `current` in the world folder, up to 99.
std::optional<int> nextLevel(const std::filesystem::path& worldFolder, int current);

// The bonus worlds finishing main world `mainIndex` (1..10) unlocks: one or two names.
std::vector<std::string> bonusWorldsUnlockedBy(int mainIndex);

} // namespace game
