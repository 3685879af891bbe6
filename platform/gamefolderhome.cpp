#include "platform/gamefolderhome.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The programs a game folder holds beside "worlds" and "data".
constexpr const char* kSuitePrograms[] = {"gemtrove", "cavesmith", "obsmith", "mediasmith", "worldhub"};

[[noreturn]] void fail(const std::string& what, const fs::path& path, const std::error_code& ec) {
    throw GameFolderError("Cannot " + what + " " + path.string() + ": " + ec.message());
}

// Copies the installed folder's content into a fresh folder beside `target` and renames it into
// place only when complete, so an interrupted first start leaves no half-made game folder.
void copyWhole(const fs::path& installed, const fs::path& target) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec)
        fail("create", target.parent_path(), ec);
    const fs::path partial = target.parent_path() / (target.filename().string() + ".partial-" + std::to_string(::getpid()));
    fs::remove_all(partial, ec);
    fs::copy(installed, partial, fs::copy_options::recursive, ec);
    if (ec) {
        fs::remove_all(partial);
        fail("copy the default game folder into", partial, ec);
    }
    // Installed files may be read-only; the user's own copies are the user's to change.
    for (fs::recursive_directory_iterator it(partial, ec), end; !ec && it != end; it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    fs::permissions(partial, fs::perms::owner_all, fs::perm_options::add, ec);
    // An empty folder of that name (made by hand, say) gives way; anything else was checked before.
    fs::remove(target, ec);
    fs::rename(partial, target, ec);
    if (ec) {
        fs::remove_all(partial);
        fail("make the game folder", target, ec);
    }
}

void linkProgram(const fs::path& program, const fs::path& link) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(link, ec);
    if (fs::is_symlink(status)) {
        if (fs::read_symlink(link, ec) == program)
            return;
        fs::remove(link, ec); // an older installation's link
    } else if (fs::exists(status)) {
        return; // the user's own file stays
    }
    fs::create_symlink(program, link, ec);
    if (ec)
        fail("link the program into", link, ec);
}

} // namespace

bool isGameFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "worlds", ec) && fs::is_directory(folder / "data", ec);
}

fs::path userGameFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "gemtrove";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        throw GameFolderError("Neither XDG_DATA_HOME nor HOME is set: there is no place for the game folder.");
    return fs::path(home) / ".local" / "share" / "gemtrove";
}

void prepareUserGameFolder(const fs::path& userFolder, const fs::path& installedFolder, const fs::path& programs) {
    std::error_code ec;
    if (!isGameFolder(userFolder)) {
        if (fs::exists(userFolder, ec) && !fs::is_empty(userFolder, ec))
            throw GameFolderError(userFolder.string() +
                                  " exists but is no game folder (it lacks \"worlds\" or \"data\"); move it away "
                                  "and start again to get the default game folder there.");
        copyWhole(installedFolder, userFolder);
    }
    for (const char* name : kSuitePrograms)
        if (fs::is_regular_file(programs / name, ec))
            linkProgram(programs / name, userFolder / name);
}

fs::path enterGameFolder() {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (!ec && isGameFolder(current))
        return current;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ec).parent_path();
    const fs::path installed = (programs / kInstalledGameFolder).lexically_normal();
    if (ec || !isGameFolder(installed))
        return current; // not installed: the current folder, whatever it holds
    const fs::path user = userGameFolder();
    prepareUserGameFolder(user, installed, programs);
    fs::current_path(user, ec);
    if (ec)
        fail("change to", user, ec);
    return user;
}

} // namespace platform
