// A program of the suite started by another gets its own end-to-end script, never the one of
// the program that started it.

#include "platform/programstart.h"

#include <gtest/gtest.h>

TEST(SuiteProgramStart, TheStartedProgramGetsTheScriptNamedAfterIt) {
    QProcessEnvironment parent;
    parent.insert("GT_TEST_SCRIPT", "editor.script");
    parent.insert("GT_TEST_SCRIPT_GEMTROVE", "game.script");
    parent.insert("GT_SKIP_WAITS", "1");
    const struct {
        const char* program;
        const char* script; // empty: none
    } cases[] = {{"gemtrove", "game.script"}, {"cavesmith", ""}};
    for (const auto& c : cases) {
        const QProcessEnvironment child = platform::suiteProgramEnvironment(parent, c.program);
        EXPECT_EQ(child.value("GT_TEST_SCRIPT").toStdString(), c.script) << c.program;
        EXPECT_EQ(child.contains("GT_TEST_SCRIPT"), *c.script != '\0') << c.program;
        // The rest is inherited, the scripts for programs further down the chain too.
        EXPECT_EQ(child.value("GT_SKIP_WAITS"), "1");
        EXPECT_EQ(child.value("GT_TEST_SCRIPT_GEMTROVE"), "game.script");
    }
}
