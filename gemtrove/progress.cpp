/*
 * Keeps the player's records in the game folder's "data" folder: a 99-byte '0'/'1' record per
 * world and a 4-byte big-endian high score, both written whole through writeFileAtomically.
 * newProgress seeds a record, and createMissingProgressFiles writes it only where no file exists.
 * Later reads treat a file of the wrong size as a FileError. markLevelReached and updateHighscore
 * read the current file first, so that file must already exist.
 */
#include "gemtrove/progress.h"

#include "worlddata/fileerror.h"
#include "worlddata/level.h"
#include "worlddata/textfile.h"
#include "worlddata/worldfolder.h"

#include <algorithm>

namespace game {

namespace fs = std::filesystem;
using worlddata::FileError;

const std::array<std::string, kMainWorldCount>& mainWorlds() {
    static const std::array<std::string, kMainWorldCount> names = {
        "Classic-World", "Frozen-Times", "Micro-Cosmos", "SubDives", "Doomed-Chambers",
        "Tech-World", "Scary-Undergrounds", "AllYourSpaceBase", "Volcano-Grounds", "MasterCaves"};
    return names;
}

const std::array<std::string, kBonusWorldCount>& bonusWorlds() {
    static const std::array<std::string, kBonusWorldCount> names = {
        "B-Vosk-I", "B-Vosk-II", "B-Vosk-III", "B-Vosk-IV", "B-Vosk-V", "B-Vosk-VI",
        "B-Vosk-VII", "B-Vosk-VIII", "B-Vosk-IX", "B-Vosk-X", "B-Vosk-XI", "NoOne-1",
        "NoOne-2", "NoOne-3", "NoOne-4", "NoOne-5", "BrutaloVosk"};
    return names;
}

fs::path progressFile(const fs::path& gameFolder, const std::string& world) {
    return gameFolder / "data" / (world + ".sav");
}

Progress newProgress(const std::string& world) {
    Progress progress;
    progress.fill('0');
    const auto& main = mainWorlds();
    // The search starts at index 1, so the first main world and every name outside the table, such
    // as bonus worlds, open level 1. For example, "Frozen-Times" starts all '0', while
    // "Classic-World" starts with byte 0 set to '1'.
    const bool laterMainWorld = std::find(main.begin() + 1, main.end(), world) != main.end();
    if (!laterMainWorld)
        progress[0] = '1';
    return progress;
}

namespace {

void writeProgress(const fs::path& file, const Progress& progress) {
    worlddata::writeFileAtomically(file, std::string(progress.begin(), progress.end()));
}

Progress readProgressFile(const fs::path& file) {
    auto bytes = worlddata::readBytes(file);
    // Only the size is checked, not whether each byte is '0' or '1'.
    if (bytes.size() != kProgressBytes)
        throw FileError(file, "progress file has " + std::to_string(bytes.size()) + " bytes instead of 99");
    Progress progress;
    std::copy(bytes.begin(), bytes.end(), progress.begin());
    return progress;
}

void writeHighscore(const fs::path& file, std::int32_t score) {
    // Casting to unsigned first keeps the shifts defined for negative scores. The bytes go out
    // most significant first, so 2815 (0x00000AFF) is written as 00 00 0A FF.
    auto value = static_cast<std::uint32_t>(score);
    std::string bytes = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 8), static_cast<char>(value)};
    worlddata::writeFileAtomically(file, bytes);
}

} // namespace

void createMissingProgressFiles(const fs::path& gameFolder, const std::vector<std::string>& worlds) {
    fs::create_directories(gameFolder / "data");
    for (const auto& world : worlds) {
        const fs::path file = progressFile(gameFolder, world);
        std::error_code ec;
        // An existing file is never overwritten, so calling this again keeps the progress already
        // earned.
        if (!fs::exists(file, ec))
            writeProgress(file, newProgress(world));
    }
}

Progress readProgress(const fs::path& gameFolder, const std::string& world) {
    std::error_code ec;
    // A world whose folder is absent reads as all locked and its progress file is not opened. An
    // existing world with a missing or wrong-sized file raises instead.
    if (!fs::is_directory(worlddata::worldFolder(gameFolder, world), ec)) {
        Progress none;
        none.fill('0');
        return none;
    }
    return readProgressFile(progressFile(gameFolder, world));
}

bool levelUnlocked(const Progress& progress, int level) {
    // Levels outside 1..99 are never unlocked, so callers can pass any number.
    return level >= 1 && level <= kProgressBytes && progress[level - 1] == '1';
}

void markLevelReached(const fs::path& gameFolder, const std::string& world, int level) {
    const fs::path file = progressFile(gameFolder, world);
    Progress progress = readProgressFile(file);
    // An out-of-range level leaves the bytes unchanged. The file is still read, must still be 99
    // bytes, and is still written back.
    if (level >= 1 && level <= kProgressBytes)
        progress[level - 1] = '1';
    writeProgress(file, progress);
}

std::int32_t readHighscore(const fs::path& gameFolder) {
    const fs::path file = gameFolder / "data" / "score.dat";
    auto bytes = worlddata::readBytes(file);
    if (bytes.size() != 4)
        throw FileError(file, "high score file has " + std::to_string(bytes.size()) + " bytes instead of 4");
    // Reassembles the four bytes most significant first. The unsigned value is converted back to
    // int32_t, which restores negative scores written by writeHighscore.
    return static_cast<std::int32_t>((std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
                                     (std::uint32_t(bytes[2]) << 8) | bytes[3]);
}

std::int32_t readOrCreateHighscore(const fs::path& gameFolder) {
    const fs::path file = gameFolder / "data" / "score.dat";
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        // The data folder may not exist on a first start. The default is written and then read
        // back through readHighscore, so a file that exists but has the wrong size still raises.
        fs::create_directories(file.parent_path());
        writeHighscore(file, kFirstHighscore);
    }
    return readHighscore(gameFolder);
}

void updateHighscore(const fs::path& gameFolder, std::int32_t score) {
    // Only a strictly larger score is written; an equal one leaves the file alone. A missing file
    // raises from readHighscore and is not created here.
    if (readHighscore(gameFolder) < score)
        writeHighscore(gameFolder / "data" / "score.dat", score);
}

std::optional<int> nextLevel(const fs::path& worldFolder, int current) {
    // Gaps are skipped. With levels 1, 2 and 5 present, nextLevel(folder, 2) gives 5 and
    // nextLevel(folder, 5) gives nullopt. Passing 0 finds the world's first level.
    for (int n = current + 1; n <= worlddata::kMaxLevel; ++n)
        if (worlddata::levelExists(worldFolder, n))
            return n;
    return std::nullopt;
}

std::vector<std::string> bonusWorldsUnlockedBy(int mainIndex) {
    // Bonus world numbers (1-based, 0 for none) unlocked by main worlds 1..10.
    static constexpr int unlocks[kMainWorldCount][2] = {{1, 2},  {3, 4},  {5, 6},  {7, 8},  {9, 10},
                                                        {11, 0}, {12, 13}, {14, 15}, {16, 0}, {17, 0}};
    std::vector<std::string> names;
    // Out-of-range indices give an empty list, so the table is never read outside its rows.
    if (mainIndex < 1 || mainIndex > kMainWorldCount)
        return names;
    for (int number : unlocks[mainIndex - 1])
        if (number > 0)
            names.push_back(bonusWorlds()[number - 1]);
    return names;
}

} // namespace game
