#pragma once
// Level pairs: the properties file (".cfg", text) and the map file (".dat", one byte a cell).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace worlddata {

constexpr int kGridWidth = 80;
constexpr int kGridHeight = 60;
constexpr int kMinMapWidth = 20, kMaxMapWidth = 80;
constexpr int kMinMapHeight = 15, kMaxMapHeight = 60;
constexpr int kMaxLevel = 99;
constexpr int kHighestMapObject = 150; // map bytes above this name no object and are rejected
constexpr int kStandardPace = 9;

struct leveldata {
    std::string name;
    std::int32_t mapsizeX = 0;
    std::int32_t mapsizeY = 0;
    std::int32_t diamondsToWin = 0;
    std::int32_t timeLeft = 0;
    std::int32_t speed = 0;
    std::int32_t finetuning = 0;
    bool intermission = false;
};

// Pace P = speed * 4 + finetuning, and the split the level editor stores.
inline int paceOf(const leveldata& level) { return level.speed * 4 + level.finetuning; }
inline void setPace(leveldata& level, int pace) {
    level.speed = pace / 4;
    level.finetuning = pace % 4;
}

// The map in its fixed 80 x 60 grid, indexed [x][y] with x = 1..80, y = 1..60 (index 0 unused).
struct LevelMap {
    std::array<std::array<std::int32_t, kGridHeight + 1>, kGridWidth + 1> cells{};
    std::int32_t& at(int x, int y) { return cells[x][y]; }
    std::int32_t at(int x, int y) const { return cells[x][y]; }
};

// What the level editor reads beyond `leveldata`.
struct LevelProperties {
    leveldata level;
    std::string author; // "Pim Pimsen" when the file has no eighth line
};

std::string levelBaseName(int number); // "level01" .. "level99"
bool levelExists(const std::filesystem::path& folder, int number);
std::vector<int> listLevels(const std::filesystem::path& folder); // ascending

// Readers throw FileError for a missing or malformed file, non-numbers where numbers belong,
// and sizes outside 20..80 x 15..60.
leveldata readLevelProperties(const std::filesystem::path& cfgFile);       // the game's reader
LevelProperties readLevelPropertiesWithAuthor(const std::filesystem::path& cfgFile); // the editor's
// Reads exactly mapsizeX * mapsizeY bytes (more are ignored); a short file or a byte above
// 150 is an error naming the byte and its cell.
LevelMap readLevelMap(const std::filesystem::path& datFile, const leveldata& level);

// Writes "<base>.cfg" and "<base>.dat" into `folder`. The old pair is replaced only once both new
// files are complete; when writing fails, the old pair stays as it was. `worldName` is given for
// the test pair only and adds the "World : " line.
void writeLevel(const std::filesystem::path& folder, const std::string& baseName,
                const leveldata& level, const std::string& author, const LevelMap& map,
                const std::optional<std::string>& worldName = std::nullopt);

} // namespace worlddata
