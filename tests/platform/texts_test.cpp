/*
 * Checks the code page 1252 conversion in both directions, including the substitute for characters
 * it cannot hold, and checks that the test script parser splits text into numbered commands.
 */
#include "platform/cp1252.h"
#include "platform/testscript.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp1252, ConvertsTheBytesThatDifferFromLatin1BothWays) {
    const std::string bytes = "Zeit \x80 \x96 \xE4\xF6\xFC\xDF";
    const QString text = fromCp1252(bytes);
    EXPECT_EQ(text, QString::fromUtf8("Zeit € – äöüß"));
    EXPECT_EQ(toCp1252(text), bytes);
    // A character with no code page 1252 byte becomes a single question mark.
    EXPECT_EQ(toCp1252(QString::fromUtf8("漢")), "?");
}

TEST(TestScript, SplitsCommandsSkipsCommentsAndKeepsLineNumbers) {
    const auto commands = parseScript("# start\r\nwait 3\r\n\r\nmenu Game/New Game\nclick 10 20 right\n");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[0].words, (std::vector<std::string>{"wait", "3"}));
    EXPECT_EQ(commands[1].words, (std::vector<std::string>{"menu", "Game/New", "Game"}));
    EXPECT_EQ(commands[2].line, 5);
    EXPECT_EQ(commands[2].words.back(), "right");
}

} // namespace
} // namespace platform
