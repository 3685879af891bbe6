#pragma once
// Unpacking what progress earns from the game's archives in "data": bonus worlds from
// "classic.dat", and the Classic Caves rewards from "extra.dat".

#include <filesystem>
#include <string>
#include <vector>

namespace game {

enum class RewardKind { nothing, singleFile, collection, betaWorld };

struct Reward {
    std::string firstLine;
    std::string secondLine;
    RewardKind kind = RewardKind::nothing;
    std::string file; // entry of "extra.dat"
};

// The reward for finishing bonus world `classicIndex` (1..17) under Classic Caves.
const Reward& rewardFor(int classicIndex);

// The shared files every bonus world takes from "classic.dat".
const std::vector<std::string>& sharedBonusWorldFiles();

// Unpacks bonus world `world` into "worlds" unless its folder exists. Returns whether it did.
// Damaged or missing archives are reported through the returned message list (the game
// goes on and shows its message screen either way).
struct UnpackResult {
    bool unpacked = false;
    std::vector<std::string> problems;
};
UnpackResult unpackBonusWorld(const std::filesystem::path& gameFolder, const std::string& world,
                              const std::string& password);

UnpackResult unpackReward(const std::filesystem::path& gameFolder, const Reward& reward, const std::string& password);

} // namespace game
