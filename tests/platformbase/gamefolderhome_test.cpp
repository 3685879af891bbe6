/*
 * Checks how the per-user game folder is prepared from an installation. The first run copies the
 * installed default folder and links the installed programs into it. Later runs keep the user's
 * files and only point the program links at the given program folder. A non-empty folder that is
 * not a game folder is refused and left untouched. The folder's place follows XDG_DATA_HOME or
 * HOME. Each fixture test builds a fake installation under a temporary root named by process id.
 */
#include "platform/gamefolderhome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class UserGameFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("gamefolderhome-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // An installation: programs in bin, the read-only default game folder in share.
        write(root_ / "prefix/bin/gemtrove", "game");
        write(root_ / "prefix/bin/cavesmith", "level editor");
        write(installed() / "worlds/Classic-World/main.cfg", "default objects");
        write(installed() / "data/options.dat", "default options");
        // The installed options file is read-only, so the later write to the user's copy only
        // succeeds if preparing did not carry that mode over.
        fs::permissions(installed() / "data/options.dat", fs::perms::owner_read | fs::perms::group_read);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path installed() const { return root_ / "prefix/share/gemtrove/game"; }
    fs::path programs() const { return root_ / "prefix/bin"; }
    fs::path user() const { return root_ / "home/.local/share/gemtrove"; }
    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root_;
};

TEST_F(UserGameFolder, IsMadeOnceFromTheInstalledFolderAndThenKeptAsTheUserLeftIt) {
    platform::prepareUserGameFolder(user(), installed(), programs());
    EXPECT_TRUE(platform::isGameFolder(user()));
    EXPECT_EQ(read(user() / "worlds/Classic-World/main.cfg"), "default objects");
    // Programs are linked rather than copied, so each link points at the file in the bin folder.
    EXPECT_EQ(fs::read_symlink(user() / "gemtrove"), programs() / "gemtrove");
    EXPECT_EQ(fs::read_symlink(user() / "cavesmith"), programs() / "cavesmith");
    EXPECT_FALSE(fs::exists(user() / "obsmith")) << "only installed programs are linked";

    // The user's copy is writable, and what the user changed survives the next start.
    write(user() / "data/options.dat", "my options");
    write(user() / "worlds/My-World/main.cfg", "my objects");
    // A world added to the installation after the first run must not be copied in by later runs.
    write(installed() / "worlds/New-Default/main.cfg", "an upgrade's world");
    platform::prepareUserGameFolder(user(), installed(), programs());
    EXPECT_EQ(read(user() / "data/options.dat"), "my options");
    EXPECT_EQ(read(user() / "worlds/My-World/main.cfg"), "my objects");
    EXPECT_FALSE(fs::exists(user() / "worlds/New-Default"));
}

TEST_F(UserGameFolder, ProgramLinksFollowTheInstallationButTheUsersFilesStay) {
    fs::create_directories(user());
    // An existing but empty folder counts as not yet prepared.
    platform::prepareUserGameFolder(user(), installed(), programs()); // an empty folder is filled
    EXPECT_TRUE(platform::isGameFolder(user()));

    const fs::path moved = root_ / "newprefix/bin";
    write(moved / "gemtrove", "newer game");
    write(moved / "cavesmith", "newer editor");
    fs::remove(user() / "cavesmith");
    // A regular file from the user replaces the link, and the next run must leave it instead of
    // relinking it.
    write(user() / "cavesmith", "the user's own script");
    platform::prepareUserGameFolder(user(), installed(), moved);
    // The link follows the program folder passed on this call.
    EXPECT_EQ(fs::read_symlink(user() / "gemtrove"), moved / "gemtrove");
    EXPECT_EQ(read(user() / "cavesmith"), "the user's own script");
}

TEST_F(UserGameFolder, AFolderInTheWayIsReportedNotFilled) {
    write(user() / "notes.txt", "mine");
    // A non-empty folder that isn't a game folder throws GameFolderError, keeps its contents and
    // gets nothing copied into it.
    EXPECT_THROW(platform::prepareUserGameFolder(user(), installed(), programs()), platform::GameFolderError);
    EXPECT_EQ(read(user() / "notes.txt"), "mine");
    EXPECT_FALSE(fs::exists(user() / "worlds"));
}

TEST(UserGameFolderPlace, FollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved != nullptr ? saved : "";
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(platform::userGameFolder(), fs::path("/data/home/gemtrove"));
    // A relative XDG_DATA_HOME is ignored, so the place falls back to HOME/.local/share.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(platform::userGameFolder(), fs::path("/home/player/.local/share/gemtrove"));
    // Restores both variables so later tests see the environment they started with.
    setenv("HOME", home.c_str(), 1);
    if (saved != nullptr)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
