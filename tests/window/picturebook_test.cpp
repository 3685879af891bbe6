// The prepared image list: names looked up ignoring letter case, the name set last winning,
// and frame 0 as the part of a picture that is drawn.

#include "platform/picturebook.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace windowtest {
namespace {

worlddata::GraphicsEntry entry(const std::string& name, int width, int height, std::uint32_t colour) {
    worlddata::GraphicsEntry e;
    e.name = name;
    e.picture.width = width;
    e.picture.height = height;
    e.picture.pixels.assign(static_cast<std::size_t>(width * height), colour);
    e.transparentColor = worlddata::kMagenta;
    return e;
}

TEST(PictureBook, FindsNamesAsTheGraphicsListDoes) {
    worlddata::GraphicsList list;
    list.add(entry("blank", 40, 40, 0));
    list.add(entry("Rock", 40, 40, 0x808080));
    list.add(entry("rock", 40, 40, 0x404040));
    list.add(entry("\xC4pfel", 40, 40, 0x00FF00)); // an accented capital in Windows-1252
    platform::PictureBook book;
    book.addList(list);
    EXPECT_EQ(book.find("BLANK"), 0);
    EXPECT_EQ(book.find("ROCK"), 2); // of equal names the later one
    EXPECT_EQ(book.find("\xE4PFEL"), 3);
    EXPECT_EQ(book.find("stone"), platform::PictureBook::kMissing);

    // Renamed away and back, the first entry's name is the one set last.
    list.setName(1, "other");
    list.setName(1, "ROCK");
    platform::PictureBook renamed;
    renamed.addList(list);
    EXPECT_EQ(renamed.find("rock"), 1);
}

TEST(PictureBook, DrawsFrameZeroWithItsColourKey) {
    worlddata::GraphicsList list;
    worlddata::GraphicsEntry strip = entry("strip", 80, 40, 0xFF0000);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (x >= 40 || (x < 10 && y < 10))
                strip.picture.pixels[static_cast<std::size_t>(y * 80 + x)] = x >= 40 ? 0x0000FF : worlddata::kMagenta;
    strip.patternWidth = 40; // two frames side by side
    list.add(strip);
    platform::PictureBook book;
    book.addList(list);
    EXPECT_EQ(book.frame(0), (platform::Rect{0, 0, 40, 40}));

    platform::Surface surface(100, 50);
    surface.fill(0x00FF00);
    surface.draw(book.picture(0), book.frame(0), 10, 5);
    EXPECT_EQ(surface.rgbAt(15, 8), 0x00FF00u);  // keyed corner: the green shows through
    EXPECT_EQ(surface.rgbAt(30, 30), 0xFF0000u); // frame 0
    EXPECT_EQ(surface.rgbAt(55, 30), 0x00FF00u); // frame 1 is never drawn
}

} // namespace
} // namespace windowtest
