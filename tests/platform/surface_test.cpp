#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace platform {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr std::uint32_t kMagenta = 0xFF00FF;

// A picture from rows of letters: r, g, b and m (magenta).
worlddata::Picture pictureOf(std::initializer_list<const char*> rows) {
    worlddata::Picture picture;
    picture.height = static_cast<int>(rows.size());
    for (const char* row : rows) {
        picture.width = static_cast<int>(std::strlen(row));
        for (const char* c = row; *c; ++c)
            picture.pixels.push_back(*c == 'r' ? kRed : *c == 'g' ? kGreen : *c == 'b' ? kBlue : kMagenta);
    }
    return picture;
}

// The surface as letters: r, g, b, m, '.' for black and '?' for anything else.
std::string rowsOf(const Surface& surface) {
    std::string text;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const std::uint32_t c = surface.rgbAt(x, y);
            text += c == kRed ? 'r' : c == kGreen ? 'g' : c == kBlue ? 'b' : c == kMagenta ? 'm' : c == 0 ? '.' : '?';
        }
        text += '\n';
    }
    return text;
}

TEST(Surface, ColourKeySkipsKeyedPixelsComparedInRgb565) {
    // 0xFB03FC differs from magenta only in bits a 16-bit display drops, so it is the key too.
    worlddata::Picture picture = pictureOf({"rm", "mb"});
    picture.pixels[3] = 0xFB03FC;
    Surface surface(3, 2);
    surface.fill(kGreen);
    surface.draw(SurfacePicture(picture, kMagenta), 1, 0);
    EXPECT_EQ(rowsOf(surface), "grg\n"
                               "ggg\n");
    // Without a key every pixel is drawn.
    surface.draw(SurfacePicture(pictureOf({"rm"}), std::nullopt), 0, 1);
    EXPECT_EQ(rowsOf(surface), "grg\n"
                               "rmg\n");
}

TEST(Surface, DrawingClipsAtEveryEdge) {
    const SurfacePicture picture(pictureOf({"rgb", "bgr", "rrr"}), kMagenta);
    struct Case {
        int x, y;
        const char* expected;
    };
    const Case cases[] = {
        {-2, -2, "r...\n....\n....\n"},
        {2, 1, "....\n..rg\n..bg\n"},
        {-1, 1, "....\ngb..\ngr..\n"},
        {4, 0, "....\n....\n....\n"},
        {0, -3, "....\n....\n....\n"},
    };
    for (const Case& c : cases) {
        Surface surface(4, 3);
        surface.draw(picture, c.x, c.y);
        EXPECT_EQ(rowsOf(surface), c.expected) << "at " << c.x << "," << c.y;
    }
}

TEST(Surface, DrawsAPartOfAPicture) {
    const SurfacePicture picture(pictureOf({"rgb", "bgr"}), kMagenta);
    Surface surface(3, 2);
    surface.draw(picture, Rect{1, 0, 2, 2}, 0, 0);
    EXPECT_EQ(rowsOf(surface), "gb.\n"
                               "gr.\n");
    // A source reaching outside the picture keeps its offset: only the real part is drawn.
    Surface other(3, 2);
    other.draw(picture, Rect{-1, 0, 2, 1}, 0, 0);
    EXPECT_EQ(rowsOf(other), ".r.\n"
                             "...\n");
}

TEST(Surface, StretchedDrawingScalesAndKeepsTheKey) {
    const SurfacePicture picture(pictureOf({"rm", "gb"}), kMagenta);
    Surface surface(5, 4);
    surface.drawStretched(picture, Rect{0, 0, 4, 4});
    EXPECT_EQ(rowsOf(surface), "rr...\n"
                               "rr...\n"
                               "ggbb.\n"
                               "ggbb.\n");
    // Shrinking samples the pixel under each target pixel's centre; off-surface parts clip.
    Surface small(2, 1);
    small.drawStretched(SurfacePicture(pictureOf({"rrgg"}), std::nullopt), Rect{0, 0, 2, 1});
    EXPECT_EQ(rowsOf(small), "rg\n");
    Surface clipped(2, 2);
    clipped.drawStretched(picture, Rect{-2, -2, 4, 4});
    EXPECT_EQ(rowsOf(clipped), "bb\n"
                               "bb\n");
}

TEST(Surface, FillsAndFramesRectanglesClipped) {
    Surface surface(5, 4);
    surface.fillRect(Rect{3, 2, 9, 9}, kBlue);
    surface.frameRect(Rect{0, 0, 3, 3}, kRed);
    EXPECT_EQ(rowsOf(surface), "rrr..\n"
                               "r.r..\n"
                               "rrrbb\n"
                               "...bb\n");
    surface.fill(kGreen);
    EXPECT_EQ(rowsOf(surface), "ggggg\nggggg\nggggg\nggggg\n");
}

TEST(Surface, ConvertsColoursToRgb565AndBack) {
    EXPECT_EQ(toRgb565(0xFFFFFF), 0xFFFF);
    EXPECT_EQ(toRgb565(0xFF00FF), 0xF81F);
    EXPECT_EQ(toRgb888(0xF81F), 0xFF00FFu);
    EXPECT_EQ(toRgb888(toRgb565(0xC0C0C0)), 0xC6C3C6u); // silver as a 16-bit display shows it
}

} // namespace
} // namespace platform
