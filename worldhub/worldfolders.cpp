/*
 * Carries out the world manager's folder operations on "worlds" and turns every file-system or
 * worlddata failure into a WorldError with the text to show. Each creating operation first checks
 * the source world, then reserves a new numbered folder through makeFreeFolder, which uses
 * freeNumber, and only then fills that folder. The folder is filled by copying the seven world
 * files, by copying the link file or both lists, or by writing the default pictures. Deletion,
 * renaming and file exchange work on the world's own folder only.
 */
#include "worldhub/worldfolders.h"

#include "worldhub/defaultpictures.h"
#include "worlddata/textfile.h"
#include "worlddata/worldfolder.h"

#include <algorithm>
#include <system_error>

namespace worldhub {

namespace fs = std::filesystem;

namespace {

// A world counts as linked exactly when this file sits in its folder; copyWorld copies it as it
// stands.
const char* const kLinkFile = "linked.dat";

// The error is swallowed, so a missing or unreadable path, or a folder of that name, all count as
// no file.
bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string describe(const fs::path& path, const std::error_code& ec) {
    return path.string() + " (" + ec.message() + ")";
}

} // namespace

WorldFolders::WorldFolders(fs::path gameFolder) : worlds_(std::move(gameFolder) / "worlds") {}

// worlddata::listWorlds is given the game folder, the parent of worlds_, not "worlds" itself.
std::vector<std::string> WorldFolders::list() const { return worlddata::listWorlds(worlds_.parent_path()); }

// Any entry counts as taken, even a plain file, and an error while checking counts as free. With
// New-World1 and New-World3 present, this returns 2.
std::optional<int> WorldFolders::freeNumber(const std::string& prefix) const {
    for (int n = 1; n <= 99; ++n) {
        std::error_code ec;
        if (!fs::exists(worlds_ / (prefix + std::to_string(n)), ec))
            return n;
    }
    return std::nullopt;
}

bool WorldFolders::isLinked(const std::string& world) const { return isFile(folder(world) / kLinkFile); }

bool WorldFolders::isComplete(const std::string& world) const {
    const fs::path own = folder(world);
    // A linked world takes its media from the world it links to, so its own lists are not needed.
    const bool media = isLinked(world) || (isFile(own / "graphics.dat") && isFile(own / "sounds.dat"));
    return media && std::all_of(std::begin(kWorldFiles), std::end(kWorldFiles),
                                [&own](const char* file) { return isFile(own / file); });
}

void WorldFolders::checkWorldName(const std::string& world) const {
    // Names come from the listing, but a world is only ever one folder inside "worlds".
    if (!worlddata::isWorldName(world))
        throw WorldError("'" + world + "' is not a world name.");
}

// When 1 to 99 are all taken and zeroWhenFull is set, the name becomes prefix + "0", e.g.
// "Copy-World0". create_directory reports no error for an existing directory, so an existing
// Copy-World0 is reused.
std::string WorldFolders::makeFreeFolder(const std::string& prefix, bool zeroWhenFull) {
    const std::optional<int> number = freeNumber(prefix);
    if (!number && !zeroWhenFull)
        throw WorldError("There is no free name left for a new world: " + prefix + "1 to " + prefix +
                         "99 exist already.");
    const std::string name = prefix + std::to_string(number.value_or(0));
    std::error_code ec;
    fs::create_directory(worlds_ / name, ec);
    if (ec)
        throw WorldError("Cannot create the folder " + describe(worlds_ / name, ec) + ".");
    return name;
}

void WorldFolders::copyFile(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    // overwrite_existing lets copies into a reused folder, and exchangeFile's replacements,
    // succeed.
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw WorldError("Cannot copy " + source.string() + " to " + describe(target, ec) + ".");
}

void WorldFolders::copyWorldFiles(const std::string& from, const std::string& to) {
    for (const char* file : kWorldFiles)
        copyFile(folder(from) / file, folder(to) / file);
}

// Fills the world's mainpic.jpg and change.jpg with the built-in JPEG bytes. Any exception is
// rewrapped as WorldError and keeps its message.
void WorldFolders::writeDefaultPictures(const std::string& world) {
    try {
        const auto write = [this, &world](const char* name, const std::vector<std::uint8_t>& bytes) {
            worlddata::writeFileAtomically(folder(world) / name, std::string(bytes.begin(), bytes.end()));
        };
        write(kLoadingPicture, defaultLoadingJpeg());
        write(kChangePicture, defaultChangeJpeg());
    } catch (const std::exception& error) {
        throw WorldError(error.what());
    }
}

std::string WorldFolders::createWorld() {
    const std::string name = makeFreeFolder(kNewWorldPrefix, false);
    writeDefaultPictures(name);
    return name;
}

std::string WorldFolders::copyWorld(const std::string& world) {
    checkWorldName(world);
    // Completeness is checked before a folder is reserved, so a refused copy leaves nothing
    // behind.
    if (!isComplete(world))
        throw WorldError(world + " is not complete.");
    const std::string name = makeFreeFolder(kCopyWorldPrefix, true);
    copyWorldFiles(world, name);
    // A linked world's copy uses the same media world; otherwise it takes the lists along.
    if (isLinked(world)) {
        copyFile(folder(world) / kLinkFile, folder(name) / kLinkFile);
    } else {
        copyFile(folder(world) / "graphics.dat", folder(name) / "graphics.dat");
        copyFile(folder(world) / "sounds.dat", folder(name) / "sounds.dat");
    }
    return name;
}

std::string WorldFolders::linkWorld(const std::string& world) {
    checkWorldName(world);
    if (isLinked(world))
        throw WorldError("Not very sensefull to link a linked world, heh?");
    // The source's completeness is not checked here. The new folder holds only the link and the
    // two default pictures, so isComplete stays false for it until the other world files arrive.
    const std::string name = makeFreeFolder(kLinkedWorldPrefix, true);
    try {
        worlddata::writeLink(folder(name), world);
    } catch (const std::exception& error) {
        throw WorldError(error.what());
    }
    writeDefaultPictures(name);
    return name;
}

std::string WorldFolders::copyAndLinkWorld(const std::string& world) {
    checkWorldName(world);
    if (isLinked(world))
        throw WorldError("Not very sensefull to link a linked world, heh?");
    if (!isComplete(world))
        throw WorldError(world + " is not complete.");
    // No default pictures are written, because change.jpg and mainpic.jpg are among the copied
    // world files. Only the lists are replaced by the link to the source.
    const std::string name = makeFreeFolder(kCopyLinkedWorldPrefix, true);
    copyWorldFiles(world, name);
    try {
        worlddata::writeLink(folder(name), world);
    } catch (const std::exception& error) {
        throw WorldError(error.what());
    }
    return name;
}

void WorldFolders::deleteWorld(const std::string& world) {
    checkWorldName(world);
    const fs::path root = folder(world);
    std::vector<std::string> failures;
    std::error_code ec;
    // If the world does not exist, this is no directory and the remove below of a missing entry
    // reports no error, so deleting a missing world succeeds quietly.
    const fs::file_status rootStatus = fs::symlink_status(root, ec);
    // Folders are collected first (walking with a list, so any depth is fine), then emptied of
    // everything else, then removed deepest first. Links are entries like files: removed, never
    // entered, so nothing outside the world is touched.
    std::vector<fs::path> folders;
    if (fs::is_directory(rootStatus))
        folders.push_back(root);
    // Trace for A holding y and sub/x: y is removed and sub is appended, giving [A, sub]. Then x
    // is removed, and the reverse loop removes sub and then A.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const fs::path current = folders[i];
        // The error of this call is overwritten by the iterator's, so it is never reported on its
        // own.
        fs::permissions(current, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::directory_iterator it(current, ec);
        if (ec) {
            failures.push_back(describe(current, ec));
            continue;
        }
        for (const fs::directory_iterator end; it != end; it.increment(ec)) {
            const fs::path entry = it->path();
            // A link to a folder is not a directory by symlink_status, so it takes the remove
            // branch.
            if (fs::is_directory(fs::symlink_status(entry, ec))) {
                folders.push_back(entry);
            } else {
                fs::remove(entry, ec);
                if (ec)
                    failures.push_back(describe(entry, ec));
            }
        }
        // Catches an error left by the last increment and reports it against the folder being
        // walked.
        if (ec)
            failures.push_back(describe(current, ec));
    }
    if (folders.empty()) {
        // The world is a plain file or a link in "worlds": only the entry itself goes.
        fs::remove(root, ec);
        if (ec)
            failures.push_back(describe(root, ec));
    }
    // Children were appended after their parents, so reverse order removes the deepest first. A
    // folder still holding a failed entry fails to go and is listed as well.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        fs::remove(*it, ec);
        if (ec)
            failures.push_back(describe(*it, ec));
    }
    if (!failures.empty()) {
        std::string text = "The world " + world + " could not be deleted completely. What stayed:";
        // With 13 failures the text shows ten of them plus "and 3 more".
        for (std::size_t i = 0; i < failures.size() && i < 10; ++i)
            text += "\n" + failures[i];
        if (failures.size() > 10)
            text += "\nand " + std::to_string(failures.size() - 10) + " more";
        throw WorldError(text);
    }
}

RenameStep WorldFolders::renameStep(const std::string& text) const {
    if (text.empty())
        return RenameStep::refresh;
    const std::vector<std::string> worlds = list();
    // Membership is tested before validity, so the current name or any listed world leads to
    // refresh, never to a question.
    if (std::find(worlds.begin(), worlds.end(), text) != worlds.end())
        return RenameStep::refresh;
    return worlddata::isWorldName(text) ? RenameStep::ask : RenameStep::refuse;
}

bool WorldFolders::renameWorld(const std::string& world, const std::string& newName) {
    // Failure is reported by returning false, not by throwing WorldError.
    if (!worlddata::isWorldName(world) || !worlddata::isWorldName(newName))
        return false;
    std::error_code ec;
    // Never onto an existing entry (rename would replace an empty folder silently).
    if (fs::exists(fs::symlink_status(folder(newName), ec)))
        return false;
    fs::rename(folder(world), folder(newName), ec);
    return !ec;
}

bool WorldFolders::hasFile(const std::string& world, const char* target) const {
    return isFile(folder(world) / target);
}

void WorldFolders::exchangeFile(const std::string& world, const fs::path& source, const char* target) {
    checkWorldName(world);
    copyFile(source, folder(world) / target);
}

} // namespace worldhub
