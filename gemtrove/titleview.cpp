/*
 * Loads the title pictures from titlegfx.dat and the logo from logo.jpg, then paints one
 * TitleScreen state per draw() call without changing it. The logo states show the logo alone at
 * logoX/logoY. Showtitle and abbau draw the tiled ground, the panel and the menu in that order, so
 * later layers cover earlier ones. Pictures are looked up by name on every call, and drawPicture
 * and drawTiled skip kMissing indices.
 */
#include "gemtrove/titleview.h"

#include "platform/jpeg.h"
#include "worlddata/fileerror.h"
#include "worlddata/medialist.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kShadow = 0xAAAAAA;
constexpr std::uint32_t kSelected = 0x555555;
constexpr std::uint32_t kOther = 0x222222;
constexpr std::uint32_t kHighscore = 0x774477;
constexpr std::uint32_t kLocked = 0x660000;

struct Place {
    int x, y;
};
// Where the four lines of each mode stand (before the menu's offset).
constexpr Place kStartLines[4] = {{265, 350}, {247, 400}, {243, 450}, {345, 500}};
constexpr Place kNormalLines[4] = {{291, 350}, {147, 400}, {273, 450}, {322, 500}};
constexpr Place kClassicLines[4] = {{291, 350}, {177, 400}, {273, 450}, {322, 500}};

} // namespace

platform::SurfacePicture blankPicture() {
    worlddata::Picture blank;
    blank.width = blank.height = 40;
    blank.pixels.assign(40 * 40, 0x000000);
    return platform::SurfacePicture(blank, std::nullopt);
}

platform::SurfacePicture jpegOrBlankPicture(const fs::path& file) {
    std::error_code ec;
    if (fs::is_regular_file(file, ec))
        return platform::SurfacePicture(platform::loadJpeg(file), std::nullopt);
    return blankPicture();
}

void TitleView::load(const fs::path& dataFolder) {
    const fs::path file = dataFolder / "titlegfx.dat";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw worlddata::FileError(file, "required file is missing");
    worlddata::GraphicsList graphics;
    graphics.load(file);
    // The parse above throws on a missing or damaged file before this clear, so a failed reload
    // keeps the previous pictures.
    images_.clear();
    images_.addList(graphics);
    logo_.clear();
    logo_.add("logo", jpegOrBlankPicture(dataFolder / "logo.jpg"));
}

void TitleView::drawPicture(platform::Surface& surface, int picture, int x, int y) {
    if (picture != platform::PictureBook::kMissing)
        surface.draw(images_.picture(picture), images_.frame(picture), x, y);
}

void TitleView::drawTiled(platform::Surface& surface, int picture, int x, int y) {
    if (picture == platform::PictureBook::kMissing)
        return;
    const platform::Rect& frame = images_.frame(picture);
    // A zero-sized frame would give the loops below a step of zero.
    if (frame.empty())
        return;
    // Returns the first tile position in (-size, 0] that lines up with origin; C++'s % keeps the
    // sign of origin. Example with size 40: origin 30 gives -10, origin -1 gives -1, and origin
    // -45 gives -5.
    auto firstAt = [](int origin, int size) {
        const int shift = origin % size;
        return shift > 0 ? shift - size : shift;
    };
    for (int ty = firstAt(y, frame.height); ty < surface.height(); ty += frame.height)
        for (int tx = firstAt(x, frame.width); tx < surface.width(); tx += frame.width)
            surface.draw(images_.picture(picture), frame, tx, ty);
}

void TitleView::drawPanel(platform::Surface& surface, int offset, int tileScroll) {
    const int tile = images_.find("background");
    // At offset 0, the 7 rows of 15 tiles cover x 100..660 and y 59..299, moved up by tileScroll
    // (0..19). The border pieces are spaced 30 pixels apart: 22 run along y 40 and y 310, and 8
    // run down x 70 and x 700.
    for (int row = 1; row <= 7; ++row)
        for (int column = 1; column <= 15; ++column)
            drawPicture(surface, tile, 60 + 40 * column, 19 + 40 * row - tileScroll + offset);
    const int border = images_.find("border");
    for (int i = 1; i <= 22; ++i) {
        drawPicture(surface, border, 40 + 30 * i, 40 + offset);
        drawPicture(surface, border, 40 + 30 * i, 310 + offset);
    }
    for (int j = 1; j <= 8; ++j) {
        drawPicture(surface, border, 70, 40 + 30 * j + offset);
        drawPicture(surface, border, 700, 40 + 30 * j + offset);
    }
    drawPicture(surface, images_.find("text"), 107, 78 + offset);
}

void TitleView::drawShadowed(platform::Surface& surface, int x, int y, const std::string& text, int size,
                             std::uint32_t colour) {
    platform::TextStyle style;
    style.font = "comic sans ms";
    style.size = size;
    style.bold = true;
    style.color = kShadow;
    // The shadow is drawn first, 2 pixels right and down, so the coloured text covers it.
    text_.draw(surface, x + 2, y + 2, text, style);
    style.color = colour;
    text_.draw(surface, x, y, text, style);
}

void TitleView::drawMenu(const TitleScreen& title, platform::Surface& surface) {
    // Custom mode has no table of its own and uses the normal mode's positions.
    const Place* places = title.mode == GameMode::start     ? kStartLines
                          : title.mode == GameMode::classic ? kClassicLines
                                                            : kNormalLines;
    const int offset = title.menuOffset;
    const auto lines = title.menuLines();
    for (int i = 0; i < 4; ++i)
        drawShadowed(surface, places[i].x, places[i].y + offset, lines[i], 34,
                     title.menuRow == i + 1 ? kSelected : kOther);
    if (title.mode == GameMode::start)
        drawShadowed(surface, 302, 562 + offset, "Highscore : " + std::to_string(title.storedHighscore), 14,
                     kHighscore);
    else if (title.levelLocked())
        drawShadowed(surface, 336, 560 + offset, "Locked", 18, kLocked);
}

void TitleView::draw(const TitleScreen& title, platform::Surface& surface) {
    // The whole frame is cleared to black on each call, so begin shows only black.
    surface.fill(0x000000);
    switch (title.state) {
    case TitleState::begin:
        break;
    case TitleState::showlogo:
    case TitleState::showlogo2:
    case TitleState::showlogo3:
        surface.draw(logo_.picture(0), logo_.frame(0), title.logoX, title.logoY);
        break;
    case TitleState::showtitle:
    case TitleState::abbau:
        // groundFrame runs from 1 to 7, which names grund01 to grund07; drawTiled's firstAt turns
        // the drift values into tile origins.
        drawTiled(surface, images_.find("grund0" + std::to_string(title.groundFrame)), title.backgroundX,
                  title.backgroundY);
        drawPanel(surface, title.panelOffset, title.tileScroll);
        drawMenu(title, surface);
        break;
    }
}

} // namespace game
