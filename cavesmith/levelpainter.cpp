/*
 * Draws the editor's state onto the surface. drawView paints a black background, the cells under
 * the camera, the cursor and the level caption, while drawComplete paints every cell of the level
 * stretched into small squares. Both get object pictures through pictureOf, which keeps the book
 * index of each object in pictures_, so lookup_ is asked at the first use of an object number and
 * the answer is reused after that.
 */
#include "cavesmith/levelpainter.h"

#include "cavesmith/maprules.h"

#include <algorithm>

namespace cavesmith {

namespace {

const platform::TextStyle kNoLevelStyle{"arial", 24, 0xFFFFFF};
const platform::TextStyle kNumberShadowStyle{"arial", 14, 0x000000};
const platform::TextStyle kNumberStyle{"arial", 14, 0xFFFFFF};

} // namespace

LevelPainter::LevelPainter(platform::Surface& surface, platform::PictureBook& book, editorkit::PictureLookup& lookup)
    : surface_(surface), book_(book), lookup_(lookup) {
    // Every entry starts as kUnresolved, which makes pictureOf ask lookup_ the first time each
    // object is drawn.
    pictures_.fill(kUnresolved);
}

int LevelPainter::pictureOf(const LevelEditor& editor, int object) {
    // The mask keeps the index inside the 256 entries, whatever the object number.
    int& index = pictures_[static_cast<std::size_t>(object) & 0xFF];
    if (index == kUnresolved) {
        // Only numbers 0..200 exist in the summary; any other object looks up an empty picture
        // name, and that answer is cached as well.
        const bool known = object >= 0 && object <= kHighestSummaryObject;
        index = lookup_.find(known ? editor.summary().objectList[object].picture : std::string());
    }
    return index;
}

void LevelPainter::drawBackground(const LevelEditor& editor) {
    surface_.fill(0x000000);
    if (!editor.level().loaded) {
        // bounceOffset comes from the view's tick and moves the text by the same amount in x and
        // y, e.g. offset 5 draws it at (68, 25).
        const int offset = editor.view().bounceOffset;
        text_.draw(surface_, 63 + offset, 20 + offset, "No Level", kNoLevelStyle);
    }
}

void LevelPainter::drawView(const LevelEditor& editor) {
    drawBackground(editor);
    const EditedLevel& level = editor.level();
    const ViewState& view = editor.view();
    if (level.loaded) {
        for (int c = 0; c < kViewColumns; ++c)
            for (int r = 0; r < kViewRows; ++r) {
                const int x = view.cameraX + c, y = view.cameraY + r;
                // Level cells are 1-based; cells outside 1..sizeX by 1..sizeY are left black,
                // which happens when the camera shows past the level's edge.
                if (x < 1 || y < 1 || x > level.sizeX || y > level.sizeY)
                    continue;
                const int picture = pictureOf(editor, level.map.at(x, y));
                surface_.draw(book_.picture(picture), book_.frame(picture), c * kCellPixels, r * kCellPixels);
            }
        drawCursor(view);
    }
    // The caption is drawn even without a level: first the black shadow two pixels down and right,
    // then the white text over it.
    const std::string caption = "Level : " + level.number;
    text_.draw(surface_, 7, 7, caption, kNumberShadowStyle);
    text_.draw(surface_, 5, 5, caption, kNumberStyle);
}

void LevelPainter::drawCursor(const ViewState& view) {
    // The shade is clamped into the red channel (bits 16..23), e.g. a shade of 300 becomes 255,
    // giving 0xFF0000.
    const std::uint32_t red = static_cast<std::uint32_t>(std::clamp(view.cursorShade, 0, 255)) << 16;
    // Integer division snaps the mouse pixel to the top-left of its cell, e.g. with 40-pixel cells
    // a cursorX of 95 gives 80.
    const int cx = view.cursorX / kCellPixels * kCellPixels, cy = view.cursorY / kCellPixels * kCellPixels;
    // Three frames, on the cell, one pixel outside it and one pixel inside it, make a line three
    // pixels thick.
    surface_.frameRect({cx, cy, kCellPixels, kCellPixels}, red);
    surface_.frameRect({cx - 1, cy - 1, kCellPixels + 2, kCellPixels + 2}, red);
    surface_.frameRect({cx + 1, cy + 1, kCellPixels - 2, kCellPixels - 2}, red);
}

void LevelPainter::drawComplete(const LevelEditor& editor) {
    drawBackground(editor);
    const EditedLevel& level = editor.level();
    const int side = completeViewCellSize(level.sizeX, level.sizeY);
    // The size is 0 for a level with no cells and can be 0 or less for a very wide level (sizeX
    // 600 gives 600 / 600 - 1 = 0); then only the background is shown.
    if (side <= 0)
        return;
    for (int x = 1; x <= level.sizeX; ++x)
        for (int y = 1; y <= level.sizeY; ++y) {
            const int picture = pictureOf(editor, level.map.at(x, y));
            // Cell (x, y) fills the square at ((x - 1) * side, (y - 1) * side).
            surface_.drawStretched(book_.picture(picture), book_.frame(picture),
                                   {(x - 1) * side, (y - 1) * side, side, side});
        }
}

} // namespace cavesmith
