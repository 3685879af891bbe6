/*
 * Checks the text painter on striped surfaces: drawn text may only brighten pixels inside its own
 * box; empty text or text cut off at an edge is handled; unsmoothed text uses just the text
 * colour; and drawing a kept text again matches the first draw, while a new colour or size gives
 * different letters. A last test checks which installed families Windows font names resolve to.
 * Each fixture test first makes sure the shared Qt application exists, since painting and font
 * lookup need it.
 */
#include "platform/fonts.h"
#include "platform/textpainter.h"

#include "qtapp.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace platform {
namespace {

class TextPainterTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::qtApp(); }
};

// A background of stripes, so any stray write shows.
Surface stripes(int width, int height) {
    Surface surface(width, height);
    for (int y = 0; y < height; ++y)
        surface.fillRect(Rect{0, y, width, 1}, y % 2 ? 0x203040 : 0x402010);
    return surface;
}

TEST_F(TextPainterTest, LettersChangeOnlyTheirOwnPixels) {
    Surface surface = stripes(120, 40);
    const Surface before = surface;
    TextPainter painter;
    const TextStyle style{.font = "arial black", .size = 8, .color = 0xFFFFFF};
    painter.draw(surface, 10, 10, "Player 1", style);

    int changed = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            // Everything written lies in the line's box and moves towards white, never away.
            EXPECT_TRUE(x >= 9 && x < 10 + painter.width("Player 1", style) + 2 && y >= 10 && y < 26) << x << "," << y;
            const std::uint32_t was = before.rgbAt(x, y), now = surface.rgbAt(x, y);
            // Shifts 0, 8 and 16 pick the blue, green and red bytes of the 0xRRGGBB value, and
            // white text over a darker stripe can only raise each of them.
            for (int shift : {0, 8, 16})
                EXPECT_GE((now >> shift) & 0xFF, (was >> shift) & 0xFF) << x << "," << y;
        }
    // More than 40 changed pixels rules out a draw that wrote almost nothing.
    EXPECT_GT(changed, 40);
    // Some pixels are fully covered: the letters' cores have the text colour itself.
    bool solid = false;
    for (int y = 10; y < 26; ++y)
        for (int x = 10; x < 80; ++x)
            solid = solid || surface.rgbAt(x, y) == 0xFFFFFF;
    EXPECT_TRUE(solid);
}

TEST_F(TextPainterTest, TextAtTheEdgeIsClippedAndEmptyTextDrawsNothing) {
    Surface surface = stripes(30, 12);
    const Surface before = surface;
    TextPainter painter;
    painter.draw(surface, 0, 0, "", TextStyle{});
    // Compares all 30 × 12 stored pixels, so the empty string must leave every one of them as it
    // was.
    EXPECT_TRUE(std::equal(surface.data(), surface.data() + 30 * 12, before.data()));
    // The first draw runs past the left and top edges, the second past the right and bottom. Both
    // must clip and still change the part that is visible.
    painter.draw(surface, -5, -3, "WWWWWWWWWWWW", TextStyle{.size = 14});
    painter.draw(surface, 25, 8, "WWWW", TextStyle{.size = 14});
    EXPECT_FALSE(std::equal(surface.data(), surface.data() + 30 * 12, before.data()));
}

TEST_F(TextPainterTest, HardLettersUseOnlyTheTextColour) {
    Surface surface(60, 20);
    TextPainter painter;
    // With smoothing off, each pixel is either untouched, which reads as 0 in this fresh surface,
    // or exactly the text colour in its stored toRgb565 form. Any blended shade fails.
    painter.draw(surface, 1, 1, "Zeit : 7", TextStyle{.font = "arial", .size = 10, .color = 0xC0C0C0, .smooth = false});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            EXPECT_TRUE(surface.pixel(x, y) == 0 || surface.pixel(x, y) == toRgb565(0xC0C0C0));
}

TEST_F(TextPainterTest, KeptTextsLookAsWhenFirstDrawnAndFollowTheirStyle) {
    TextPainter painter;
    const TextStyle white{.font = "arial black", .size = 12, .color = 0xFFFFFF};
    Surface first = stripes(140, 30);
    painter.draw(first, 4, 6, "0001230", white);
    // Many other texts in between, more than are kept, then the same text again, twice.
    Surface scratch = stripes(140, 30);
    // Forty different strings, "0" to "39", are drawn in between, so the first text has to survive
    // or be rebuilt.
    for (int n = 0; n < 40; ++n)
        painter.draw(scratch, 0, 0, std::to_string(n), white);
    for (int round = 0; round < 2; ++round) {
        Surface again = stripes(140, 30);
        painter.draw(again, 4, 6, "0001230", white);
        // The second round draws a text that the first round has just drawn. Both rounds must
        // equal the very first draw pixel for pixel.
        EXPECT_TRUE(std::equal(again.data(), again.data() + 140 * 30, first.data())) << round;
    }
    // The same words in another colour or size are other letters.
    Surface red = stripes(140, 30);
    painter.draw(red, 4, 6, "0001230", TextStyle{.font = "arial black", .size = 12, .color = 0xFF0000});
    bool anyRed = false, anyWhite = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 140; ++x) {
            anyRed = anyRed || red.rgbAt(x, y) == 0xFF0000;
            anyWhite = anyWhite || red.rgbAt(x, y) == 0xFFFFFF;
        }
    EXPECT_TRUE(anyRed);
    // No pure white pixel may appear, so the red draw must not reuse letters kept from the white
    // draws.
    EXPECT_FALSE(anyWhite);
    Surface larger = stripes(140, 30);
    painter.draw(larger, 4, 6, "0001230", TextStyle{.font = "arial black", .size = 14, .color = 0xFFFFFF});
    EXPECT_FALSE(std::equal(larger.data(), larger.data() + 140 * 30, first.data()));
}

TEST_F(TextPainterTest, WindowsFontNamesMapToTheirStandIns) {
    struct Case {
        const char* name;
        bool bold;
        const char* family;
        bool expectBold;
    };
    const Case cases[] = {
        {"arial", false, "Liberation Sans", false},
        {"Arial Black", false, "DejaVu Sans", true},
        {"times new roman", true, "Liberation Serif", true},
        {"comic sans ms", false, "Comic Neue", false},
        {"no such font", false, "Liberation Sans", false},
    };
    for (const Case& c : cases) {
        const QFont font = fontFor(c.name, 8, c.bold);
        const QFontInfo info(font);
        // QFontInfo reports the family Qt actually matched, so each case passes only where that
        // family is installed. Names match regardless of case, and Arial Black comes back bold
        // even though bold was not asked for.
        EXPECT_EQ(info.family().toStdString(), c.family) << c.name;
        EXPECT_EQ(font.bold(), c.expectBold) << c.name;
        // 8 × 96 / 72 = 10.67, which must come out as 11 pixels.
        EXPECT_EQ(font.pixelSize(), 11) << c.name; // 8 points at 96 dpi
    }
}

} // namespace
} // namespace platform
