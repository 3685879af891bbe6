/*
 * Unit tests for the line-level text helpers. They cover cutting the value after a key's colon,
 * picking semicolon-ended list fields, yes flags, section numbers and strict decimals. They also
 * cover how LineReader counts lines, reports an early end or a bad number, and truncates 8-bit
 * fields. Every input is literal text, so no files are touched.
 */
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"
#include "worlddata/valueline.h"

#include <gtest/gtest.h>

using namespace worlddata;

TEST(ValueLine, ValueStartsTwoCharactersAfterFirstColon) {
    struct Case { const char* line; const char* value; };
    const Case cases[] = {
        {"Name : Wall", "Wall"},
        {"Name : a:b", "a:b"},          // later colons belong to the value
        {"Name : ", ""},
        {"Name :", ""},                 // ends right after the colon
        {"Textcolor1 :5", ""},          // no blank: the value starts after the 5
        {"no colon here", ""},
        {"Name : x : y", "x : y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueOf(c.line), c.value) << c.line;
    // A long value is cut: 1200 characters after "K : " come back as exactly 999.
    EXPECT_EQ(valueOf("K : " + std::string(1200, 'x')).size(), 999u);
}

TEST(ValueLine, ListFieldsEndWithSemicolonAndMissingReadsMinus999) {
    EXPECT_EQ(listField("stone;sound_stone;3;", 1), "stone");
    EXPECT_EQ(listField("stone;sound_stone;3;", 2), "sound_stone");
    EXPECT_EQ(listField("stone;sound_stone;3;", 3), "3");
    EXPECT_EQ(listField("stone;sound_stone;3;", 4), "-999");
    EXPECT_EQ(listField("a;b;trailing", 3), "-999"); // text after the last ';' is no field
    // Two semicolons give two empty fields, so the second field is empty text, not -999.
    EXPECT_EQ(listField(";;", 2), "");
    EXPECT_EQ(listField("", 1), "-999");
}

TEST(ValueLine, YesInAnyCaseIsTrueEverythingElseFalse) {
    EXPECT_TRUE(isYes("yes"));
    EXPECT_TRUE(isYes("YeS"));
    EXPECT_FALSE(isYes("no"));
    // The match is exact apart from case, so a trailing blank makes it false.
    EXPECT_FALSE(isYes("yes "));
    EXPECT_FALSE(isYes(""));
}

TEST(ValueLine, SectionNumberByCharacterPositions) {
    EXPECT_EQ(sectionNumber("[0]"), 0);
    EXPECT_EQ(sectionNumber("[7]"), 7);
    EXPECT_EQ(sectionNumber("[42]"), 42);
    EXPECT_EQ(sectionNumber("[148]"), 148);
    EXPECT_EQ(sectionNumber("[300]"), 300);
    EXPECT_EQ(sectionNumber("[Explosion]"), std::nullopt);
    EXPECT_EQ(sectionNumber(""), std::nullopt);
    EXPECT_EQ(sectionNumber("["), std::nullopt);
}

TEST(ValueLine, StrictDecimal) {
    EXPECT_EQ(parseDecimal("0"), 0);
    EXPECT_EQ(parseDecimal("-108"), -108);
    EXPECT_EQ(parseDecimal("2147483647"), 2147483647);
    // This is written as -2147483647 - 1 because the literal 2147483648 does not fit an int, so
    // -2147483648 would not be an int expression.
    EXPECT_EQ(parseDecimal("-2147483648"), -2147483647 - 1);
    // Overflow, a plus sign, blanks on either side and hex prefixes are all rejected rather than
    // partly read.
    for (const char* bad : {"", "-", "12a", " 5", "5 ", "+5", "2147483648", "0x10", "99999999999999"})
        EXPECT_EQ(parseDecimal(bad), std::nullopt) << bad;
}

TEST(LineReader, AcceptsCrLfAndLfAndReportsEarlyEnd) {
    LineReader in("x.cfg", "a : 1\r\nb : 2\nc : 3");
    EXPECT_EQ(in.lineCount(), 3u);
    EXPECT_EQ(readInt(in, "a"), 1);
    EXPECT_EQ(readInt(in, "b"), 2);
    EXPECT_EQ(readInt(in, "c"), 3);
    try {
        in.next("Name");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "x.cfg, line 4: file ends early (expected Name)");
    }
}

TEST(LineReader, BadNumberNamesFileLineAndValue) {
    LineReader in("main.cfg", "Radius : big\r\n");
    try {
        readInt(in, "Radius");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "main.cfg, line 1: Radius: 'big' is not a whole number");
    }
}

TEST(LineReader, EightBitFieldsKeepLowByte) {
    LineReader in("x", "a : 148\r\nb : -108\r\nc : 999\r\n");
    // 148 does not fit a signed byte and wraps to 148 - 256 = -108. 999 keeps its low byte 231,
    // which reads as -25.
    EXPECT_EQ(readInt8(in, "a"), -108);
    EXPECT_EQ(readInt8(in, "b"), -108);
    EXPECT_EQ(readInt8(in, "c"), static_cast<std::int8_t>(999 & 0xFF));
}
