#pragma once
// Checks a game folder the way a world maker needs: that everything a world's files name
// exists, that every level can be played, and that the game's own files are whole.
//
// A world: its files load; every picture that "main.cfg" and "sfx.cfg" name is in its graphics
// list and every sound in its sound list, each sound family with all its variants; every effect
// an event names is in "sfx.cfg"; every level has a start and an exit, names only defined
// objects and holds enough gems to open the exit; its music loads and has the five orders the
// game jumps to. The game folder: every world, and the files of "data" with the bonus worlds
// and rewards inside the archives.

#include <filesystem>
#include <string>
#include <vector>

namespace check {

struct Finding {
    std::string where;   // the file (or file and place) relative to the game folder
    std::string problem;
};

// One world folder of the game folder.
std::vector<Finding> checkWorld(const std::filesystem::path& gameFolder, const std::string& world);

// A world in any folder, its lists taken from `mediaFolder` (the world's own folder or its
// linked media world's); `label` names it in the findings.
std::vector<Finding> checkWorldFolder(const std::filesystem::path& folder, const std::filesystem::path& mediaFolder,
                                      const std::string& label);

// Every world of the game folder and the game's own files in "data".
std::vector<Finding> checkGameFolder(const std::filesystem::path& gameFolder);

// The game's own files in "data", the archives' bonus worlds and rewards included.
std::vector<Finding> checkDataFolder(const std::filesystem::path& gameFolder);

// "where: problem"
std::string describe(const Finding& finding);

} // namespace check
