/*
 * Decides what follows a won level, looping over worlds until one yields a next level or the run
 * stops. It changes the Progression in place, so after loadLevel its currentWorld and currentLevel
 * name the level to load. Unpacking problems are collected, not thrown, so the message screen can
 * still be shown.
 */
#include "gemtrove/progression.h"

#include "gemtrove/progress.h"
#include "gemtrove/rewards.h"
#include "worlddata/worldfolder.h"

namespace game {

namespace fs = std::filesystem;
using Then = NextOutcome::Then;

namespace {

void addProblems(NextOutcome& out, const UnpackResult& result) {
    out.problems.insert(out.problems.end(), result.problems.begin(), result.problems.end());
}

} // namespace

NextOutcome nextStep(Progression& p, const fs::path& gameFolder, const std::string& password) {
    NextOutcome out;
    if (p.testMode) {
        out.then = Then::closeWindow;
        return out;
    }
    for (;;) {
        // The search starts after currentLevel. A main world entered at the end of the loop has
        // currentLevel 0, so its first level is found on the next pass.
        if (auto next = nextLevel(worlddata::worldFolder(gameFolder, p.currentWorld), p.currentLevel)) {
            p.currentLevel = *next;
            out.then = Then::loadLevel;
            return out;
        }
        if (p.mode == GameMode::classic) {
            const Reward& reward = rewardFor(p.classicIndex);
            // classicIndex is never changed here, so the reward always matches the bonus world
            // being played.
            out.message = {reward.firstLine, reward.secondLine, ""};
            addProblems(out, unpackReward(gameFolder, reward, password));
        }
        if (p.mode != GameMode::normal) {
            out.then = Then::title;
            return out;
        }
        // Main game: the world is finished.
        const auto unlocked = bonusWorldsUnlockedBy(p.mainWorldIndex);
        for (const auto& world : unlocked)
            addProblems(out, unpackBonusWorld(gameFolder, world, password));
        // A main world unlocks one or two names, so the third line is empty when there is only
        // one.
        out.message = {"You Unlocked :", unlocked.empty() ? "" : unlocked[0], unlocked.size() > 1 ? unlocked[1] : ""};
        // The bonus worlds are unpacked and the message is set before this check, so the last main
        // world's unlocks are shown before the ending.
        if (p.mainWorldIndex >= kMainWorldCount) {
            out.then = Then::ending;
            return out;
        }
        ++p.mainWorldIndex;
        p.currentWorld = mainWorlds()[p.mainWorldIndex - 1];
        p.currentLevel = 0;
        // A missing main world, or one without levels, cannot go on: back to the title with a
        // clear report instead of searching an undefined world.
        std::error_code ec;
        const fs::path folder = worlddata::worldFolder(gameFolder, p.currentWorld);
        // The loop repeats only once this world is known to hold a level, so the next pass finds
        // that level instead of moving on to a further world.
        if (!fs::is_directory(folder, ec) || !nextLevel(folder, 0)) {
            out.problems.push_back("The main world \"" + p.currentWorld + "\" is missing or has no level.");
            out.then = Then::title;
            return out;
        }
    }
}

} // namespace game
