#pragma once
// Writes the complete game folder of the default content: "worlds" with the ten main worlds and
// the bonus worlds' media world, and "data" with the title, ending, credits and the two
// archives of bonus worlds and rewards. What the player's game writes there itself (options,
// progress, high score, unpacked worlds and rewards) is left alone.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace content {

struct GameFolderOptions {
    std::filesystem::path contentSources; // the "content" source folder (levels/, generator/credits.txt)
    std::filesystem::path output;         // the game folder to write
    // The reward programs for "extra.dat": entry name ("GT Memory", "GT Four Wins") and file.
    std::vector<std::pair<std::string, std::filesystem::path>> rewardPrograms;
    int threads = 2;
    // When not empty: write only these main worlds' folders and nothing else (for level design).
    std::vector<std::string> onlyWorlds;
};

// Throws worlddata::FileError for a bad source and std::runtime_error for any other failure.
void writeGameFolder(const GameFolderOptions& options);

} // namespace content
