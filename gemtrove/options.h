#pragma once
// The player's options, "options.dat" in the game's data folder: six lines, CR LF.

#include <filesystem>

namespace game {

struct Options {
    bool sound = true;
    bool stereo = true;
    bool fullscreen = true;
    bool music = true;
    int soundVolume = 85; // 0..90
    int musicVolume = 60; // 0..80
    bool operator==(const Options&) const = default;
};

// Missing file: the defaults. A check box line counts as checked unless it is "0"; a volume
// line that is not a whole number, or a file of fewer than six lines, is a FileError.
Options readOptions(const std::filesystem::path& file);
void writeOptions(const std::filesystem::path& file, const Options& options);

} // namespace game
