#pragma once
// The game folder's world layout: world folders, the world listing, linked media worlds and
// the text colour file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace worlddata {

// A world name is one folder name inside "worlds": not empty, not "." or "..", and without a
// path separator ('/' or '\\') or a NUL. Every name that comes from outside (a link, a replay,
// a command line, a typed field) is checked with this before it becomes part of a path.
bool isWorldName(std::string_view name);

// gameFolder / "worlds" / name
std::filesystem::path worldFolder(const std::filesystem::path& gameFolder, const std::string& name);

// Names of the entries of gameFolder/worlds (folders and plain files alike), sorted by name
// ignoring letter case. Empty when there is no "worlds" folder.
std::vector<std::string> listWorlds(const std::filesystem::path& gameFolder);

// First line of "linked.dat" in the world folder, taken whole; empty when the world is not linked.
std::optional<std::string> readLink(const std::filesystem::path& worldFolder);
void writeLink(const std::filesystem::path& worldFolder, const std::string& mediaWorld);

// The folder "graphics.dat" and "sounds.dat" come from: the linked media world's folder (one step,
// never followed further) or the world's own folder. Throws FileError when "linked.dat" is
// unreadable or names a world that has no folder.
std::filesystem::path mediaFolder(const std::filesystem::path& gameFolder, const std::string& world);

struct TextColour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const TextColour&) const = default;
};
// Throws FileError when "color.cfg" is missing, has fewer than three lines or a non-number.
TextColour readTextColour(const std::filesystem::path& folder);
void writeTextColour(const std::filesystem::path& folder, const TextColour& colour);

} // namespace worlddata
