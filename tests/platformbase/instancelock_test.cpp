/*
 * Checks the single-instance lock. A second lock on a held name fails quietly, and a released name
 * can be taken again. A lock file that cannot be opened fails with a message naming its path under
 * XDG_RUNTIME_DIR.
 */
#include "platform/instancelock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using platform::InstanceLock;

TEST(InstanceLock, OnlyOneHolderUntilReleased) {
    const std::string name = "gt-lock-test-" + std::to_string(::getpid());
    InstanceLock first(name);
    ASSERT_TRUE(first.held());
    {
        InstanceLock second(name);
        EXPECT_FALSE(second.held());
        EXPECT_EQ(second.problem(), ""); // another holder is not a problem to report
    }
    first.release();
    InstanceLock third(name);
    EXPECT_TRUE(third.held());
}

TEST(InstanceLock, ALockFileThatCannotBeOpenedIsAProblemNamingIt) {
    const char* before = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = before ? before : "";
    ::setenv("XDG_RUNTIME_DIR", "/nonexistent-gt-lock-folder", 1);
    InstanceLock lock("gt-lock-test");
    // The variable is restored right after construction, yet the problem still names the bad
    // folder, so the lock fixes its path when it is created.
    if (before)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(lock.held());
    EXPECT_NE(lock.problem().find("/nonexistent-gt-lock-folder/gt-lock-test"), std::string::npos) << lock.problem();
}
