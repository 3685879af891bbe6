#pragma once
// The world manager's operations on the game folder's "worlds": worlds created, copied, linked,
// renamed and deleted as whole folders, and the files of a world that only the world manager
// chooses. No windows here: the overview asks its questions, then calls these.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace worldhub {

// A failed operation; the text is shown to the user as it stands.
class WorldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kNewWorldPrefix = "New-World";
inline constexpr const char* kCopyWorldPrefix = "Copy-World";
inline constexpr const char* kLinkedWorldPrefix = "Linked-World";
inline constexpr const char* kCopyLinkedWorldPrefix = "Copylinked-World";

// The files a world needs beside its lists (or its link), in the order a copy takes them.
inline constexpr const char* kWorldFiles[] = {"color.cfg", "sfx.cfg", "main.cfg", "torzu.wav",
                                              "torlauf.wav", "change.jpg", "mainpic.jpg"};

// The world files the "Gfx & Sound" window chooses.
inline constexpr const char* kLoadingPicture = "mainpic.jpg";
inline constexpr const char* kChangePicture = "change.jpg";
inline constexpr const char* kClosingSound = "torzu.wav";
inline constexpr const char* kMovingSound = "torlauf.wav";
inline constexpr const char* kMusic = "music.dat";

// What pressing Enter in the rename field leads to.
enum class RenameStep {
    refresh,     // empty, or the name of a listed world: nothing changes
    refuse,      // not one folder name: refused with a message
    ask,         // ask the caution question, then rename
};

class WorldFolders {
public:
    explicit WorldFolders(std::filesystem::path gameFolder);

    const std::filesystem::path& worldsFolder() const { return worlds_; }
    std::filesystem::path folder(const std::string& world) const { return worlds_ / world; }
    std::vector<std::string> list() const;

    // Smallest n from 1 to 99 for which no folder prefix + n exists in "worlds"; none when all do.
    std::optional<int> freeNumber(const std::string& prefix) const;

    bool isLinked(const std::string& world) const;
    // The seven world files and either the link or both lists.
    bool isComplete(const std::string& world) const;

    // Each returns the new world's name and throws WorldError with the text to show.
    std::string createWorld();
    std::string copyWorld(const std::string& world);
    std::string linkWorld(const std::string& world);
    std::string copyAndLinkWorld(const std::string& world);

    // Removes the world's folder and everything in it. A symbolic link inside is removed, never
    // followed; read-only entries are made writable first. Throws WorldError naming what stayed.
    void deleteWorld(const std::string& world);

    RenameStep renameStep(const std::string& text) const;
    // Renames the world's folder; a rename the file system refuses changes nothing.
    bool renameWorld(const std::string& world, const std::string& newName);

    bool hasFile(const std::string& world, const char* target) const;
    // Copies `source` into the world's own folder as `target`, replacing it. Throws WorldError.
    void exchangeFile(const std::string& world, const std::filesystem::path& source, const char* target);

private:
    std::string makeFreeFolder(const std::string& prefix, bool zeroWhenFull);
    void copyWorldFiles(const std::string& from, const std::string& to);
    void copyFile(const std::filesystem::path& source, const std::filesystem::path& target);
    void writeDefaultPictures(const std::string& world);
    void checkWorldName(const std::string& world) const;

    std::filesystem::path worlds_;
};

} // namespace worldhub
