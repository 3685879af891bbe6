// Only one program of the suite runs at a time: while the lock "Orvane" is held, the game ends
// at once and silently instead of opening its launcher.

#include "platform/instancelock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

TEST(SingleInstance, SecondCopyEndsAtOnce) {
    // A private lock folder (inherited by the started copy) keeps this test apart from other
    // tests that run the game at the same time.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gt-lock-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    platform::InstanceLock first("Orvane");
    ASSERT_TRUE(first.held()) << "another program of the suite is running";
    // A copy that ignored the lock would open its launcher and wait: the timeout ends it with 124.
    const std::string command = std::string("timeout 20 env QT_QPA_PLATFORM=offscreen ") + GEMTROVE_PROGRAM;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    first.release();
    std::filesystem::remove_all(folder);
}
