#include "platform/instancelock.h"

#include <gtest/gtest.h>

#include <unistd.h>

using platform::InstanceLock;

TEST(InstanceLock, OnlyOneHolderUntilReleased) {
    const std::string name = "gt-lock-test-" + std::to_string(::getpid());
    InstanceLock first(name);
    ASSERT_TRUE(first.held());
    {
        InstanceLock second(name);
        EXPECT_FALSE(second.held());
    }
    first.release();
    InstanceLock third(name);
    EXPECT_TRUE(third.held());
}
