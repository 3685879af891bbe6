/*
 * Extracts what progress earns from two archives in the game's "data" folder into the game folder.
 * Each extraction runs through attempt, which turns an exception into a line in
 * UnpackResult::problems. A failed step therefore does not stop later steps or the removal of the
 * temporary inner archive. Nested archives are first extracted beside their destination, then
 * unpacked from there and deleted.
 */
#include "gemtrove/rewards.h"

#include "platform/archive.h"
#include "worlddata/level.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

namespace fs = std::filesystem;

const Reward& rewardFor(int classicIndex) {
    using enum RewardKind;
    static const std::array<Reward, 17> rewards = {{
        {"Next Game Unlocks :", "    Wallpaper 1", nothing, ""},
        {"You Unlocked :", " Wallpaper 1", singleFile, "GT-Wallpaper 1.jpg"},
        {"Next Game Unlocks :", " Gif Collection 1", nothing, ""},
        {" You Unlocked :", "Gif Collection 1", collection, "Gif1.zip"},
        {"Next Game Unlocks :", "   Mini Game 1", nothing, ""},
        {"You Unlocked :", " Mini Game 1", singleFile, "GT Memory"},
        {"Next Game Unlocks :", "   Wallpaper 2", nothing, ""},
        {"You Unlocked :", " Wallpaper 2", singleFile, "GT-Wallpaper 2.jpg"},
        {"Next Game Unlocks :", "   Wallpaper 3", nothing, ""},
        {" You Unlocked :", "   Wallpaper 3", singleFile, "GT-Wallpaper 3.jpg"},
        {" You Unlocked :", "   Wallpaper 4", singleFile, "GT-Wallpaper 4.jpg"},
        {" You Unlocked :", "Gif Collection 2", collection, "Gif2.zip"},
        {" You Unlocked :", "Gif Collection 3", collection, "Gif3.zip"},
        {" You Unlocked :", "   Wallpaper 5", singleFile, "GT-Wallpaper 5.jpg"},
        {"You Unlocked :", " Mini Game 2", singleFile, "GT Four Wins"},
        {"You Unlocked :", " Beta World", betaWorld, "BetaWorld.zip"},
        {"www.gemtrove.example", "   /secret.html", nothing, ""},
    }};
    // Indices outside 1..17 get a default Reward of kind nothing with empty lines, so callers can
    // use the result without checking it first.
    static const Reward none;
    if (classicIndex < 1 || classicIndex > 17)
        return none;
    return rewards[classicIndex - 1];
}

const std::vector<std::string>& sharedBonusWorldFiles() {
    static const std::vector<std::string> files = {"change.jpg", "mainpic.jpg", "torlauf.wav", "torzu.wav",
                                                   "color.cfg",  "main.cfg",    "sfx.cfg",     "linked.dat"};
    return files;
}

namespace {

std::string lowerCase(std::string text) {
    // The lambda takes unsigned char so that std::tolower stays defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Runs one archive step; a failure is noted and the unpacking goes on with the next step.
template <typename Step>
void attempt(UnpackResult& result, Step&& step) {
    // Only std::exception is caught, and its what() text becomes the problem line as it stands.
    try {
        step();
    } catch (const std::exception& e) {
        result.problems.emplace_back(e.what());
    }
}

void removeQuietly(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

} // namespace

UnpackResult unpackBonusWorld(const fs::path& gameFolder, const std::string& world, const std::string& password) {
    UnpackResult result;
    const fs::path folder = gameFolder / "worlds" / world;
    std::error_code ec;
    // Any existing folder makes this return at once with unpacked false, however much that folder
    // holds.
    if (fs::exists(folder, ec))
        return result;
    fs::create_directories(folder);
    // unpacked is set as soon as the folder is created, before any extraction succeeds, so it
    // reports the attempt and not the result.
    result.unpacked = true;
    // The inner archive is named after the world in lower case. For example, "B-Vosk-I" asks
    // classic.dat for "b-vosk-i.zip" along with the shared files.
    const std::string inner = lowerCase(world) + ".zip";
    std::vector<std::string> names = sharedBonusWorldFiles();
    names.push_back(inner);
    attempt(result, [&] { platform::extractFiles(gameFolder / "data" / "classic.dat", password, folder, names); });
    std::vector<std::string> levels;
    // Only levels 1 to 20 are requested, as .cfg/.dat pairs named by levelBaseName.
    for (int n = 1; n <= 20; ++n) {
        levels.push_back(worlddata::levelBaseName(n) + ".cfg");
        levels.push_back(worlddata::levelBaseName(n) + ".dat");
    }
    // The inner archive is opened only if the first extraction produced it. It is then removed
    // either way, with errors ignored.
    if (fs::exists(folder / inner, ec))
        attempt(result, [&] { platform::extractFiles(folder / inner, password, folder, levels); });
    removeQuietly(folder / inner);
    return result;
}

UnpackResult unpackReward(const fs::path& gameFolder, const Reward& reward, const std::string& password) {
    UnpackResult result;
    const fs::path data = gameFolder / "data";
    const fs::path extra = gameFolder / "extra";
    const fs::path archive = data / "extra.dat";
    std::error_code ec;
    switch (reward.kind) {
    case RewardKind::nothing:
        break;
    case RewardKind::singleFile:
        fs::create_directories(extra);
        // A file already present is not extracted again, and unpacked stays false. Otherwise
        // unpacked reflects whether the file now exists, not whether the call threw.
        if (!fs::exists(extra / reward.file, ec)) {
            attempt(result, [&] { platform::extractFiles(archive, password, extra, {reward.file}); });
            result.unpacked = fs::exists(extra / reward.file, ec);
        }
        break;
    case RewardKind::collection:
        fs::create_directories(extra);
        // A collection arrives as an archive in data. It is then unpacked in full into extra/Gifs
        // and deleted, so only its contents remain.
        attempt(result, [&] { platform::extractFiles(archive, password, data, {reward.file}); });
        fs::create_directories(extra / "Gifs");
        if (fs::exists(data / reward.file, ec)) {
            attempt(result, [&] { platform::extractAll(data / reward.file, password, extra / "Gifs"); });
            // unpacked here means the inner archive was found; a failure inside extractAll shows
            // only in problems.
            result.unpacked = true;
        }
        removeQuietly(data / reward.file);
        break;
    case RewardKind::betaWorld:
        // No existence check comes first, so each call extracts this archive again into BetaWorld.
        fs::create_directories(gameFolder / "worlds" / "BetaWorld");
        attempt(result, [&] { platform::extractFiles(archive, password, data, {reward.file}); });
        if (fs::exists(data / reward.file, ec)) {
            attempt(result,
                    [&] { platform::extractAll(data / reward.file, password, gameFolder / "worlds" / "BetaWorld"); });
            result.unpacked = true;
        }
        removeQuietly(data / reward.file);
        break;
    }
    return result;
}

} // namespace game
