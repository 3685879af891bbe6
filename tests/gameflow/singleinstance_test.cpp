// How the game starts or refuses to: only one program of the suite runs at a time (while the
// lock "Orvane" is held the game ends at once and silently); a lock file that cannot be opened
// is reported; "-test" needs a valid world name, else the usage is printed.

#include "platform/instancelock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct StartCase {
    const char* name;
    const char* arguments;
    bool lockIsAFolder; // the lock file's place is taken by a folder; else the test holds the lock
    int exitCode;
    const char* stderrHas; // empty: nothing at all on stderr
};

class GameStart : public testing::TestWithParam<StartCase> {};

TEST_P(GameStart, EndsAtOnceAsExpected) {
    const StartCase& c = GetParam();
    // A private lock folder (inherited by the started copy) keeps this test apart from other
    // tests that run the game at the same time.
    const fs::path folder = fs::temp_directory_path() / ("gt-lock-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    if (c.lockIsAFolder)
        fs::create_directory(folder / "Orvane");
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    platform::InstanceLock first("Orvane");
    ASSERT_TRUE(c.lockIsAFolder || first.held()) << "another program of the suite is running";
    // A copy that went on would open its launcher and wait: the timeout ends it with 124. A
    // test script stands for the player, so a problem is not shown in a message box.
    const fs::path errors = folder / "stderr";
    const std::string command =
        std::string("timeout 20 env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy GT_TEST_SCRIPT=/dev/null ") +
        GEMTROVE_PROGRAM + " " + c.arguments + " 2> " + errors.string();
    const int status = std::system(command.c_str());
    first.release();
    std::ostringstream text;
    text << std::ifstream(errors).rdbuf();
    fs::remove_all(folder);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    if (*c.stderrHas == '\0')
        EXPECT_EQ(text.str(), "");
    else
        EXPECT_NE(text.str().find(c.stderrHas), std::string::npos) << text.str();
}

INSTANTIATE_TEST_SUITE_P(GameStart, GameStart, testing::Values(
    StartCase{"second_copy_silently", "", false, 0, ""},
    StartCase{"test_without_a_world", "-test", false, 2, "usage: gemtrove [-test WORLD]"},
    StartCase{"test_with_a_path_for_a_world", "-test ../Classic-World", false, 2, "usage:"},
    StartCase{"lock_file_cannot_be_opened", "", true, 1, "Orvane cannot be opened"}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

} // namespace
