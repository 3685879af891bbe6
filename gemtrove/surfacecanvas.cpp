/*
 * Implements the game's canvas on a platform surface, drawing from two picture books in GameMedia:
 * the world's images and the side pictures. Pictures are addressed by index, and indices outside a
 * book are skipped. Missing world pictures are collected as they are looked up;
 * takeMissingPictures drains them and forgetMissingPictures resets them.
 */
#include "gemtrove/surfacecanvas.h"

namespace game {

SurfaceCanvas::SurfaceCanvas(platform::Surface& surface, const GameMedia& media, std::function<void()> flip)
    : surface_(surface), media_(media), flip_(std::move(flip)) {}

int SurfaceCanvas::findPicture(std::string_view name) const {
    const int index = media_.images.find(name);
    // The world names a picture its graphics list lacks: noted once, and drawn as nothing.
    if (index == platform::PictureBook::kMissing && reportedMissing_.insert(std::string(name)).second)
        newlyMissing_.emplace_back(name);
    return index;
}

std::vector<std::string> SurfaceCanvas::takeMissingPictures() {
    std::vector<std::string> names;
    // Swapping hands over the queued names and leaves the queue empty. reportedMissing_ still
    // blocks repeats until forgetMissingPictures clears it.
    names.swap(newlyMissing_);
    return names;
}

void SurfaceCanvas::forgetMissingPictures() {
    reportedMissing_.clear();
    newlyMissing_.clear();
}

void SurfaceCanvas::fill(std::uint32_t rgb) { surface_.fill(rgb); }

void SurfaceCanvas::drawPicture(int picture, int x, int y) {
    if (picture < 0 || picture >= media_.images.count())
        return;
    surface_.draw(media_.images.picture(picture), media_.images.frame(picture), x, y);
}

void SurfaceCanvas::tile(const platform::PictureBook& book, int picture, int x, int y) {
    if (picture < 0 || picture >= book.count())
        return;
    const platform::Rect& frame = book.frame(picture);
    // An empty frame is skipped, because the loops below would otherwise step by zero and never
    // end.
    if (frame.empty())
        return;
    // The first copy starts at or left of / above the canvas's edge.
    auto firstAt = [](int origin, int size) {
        // With size 64, origin 30 gives shift 30 and a first copy at -34. Origin -10 gives shift
        // -10, since the C++ remainder keeps the sign, so the first copy is at -10. Origin 64
        // gives 0.
        const int shift = origin % size;
        return shift > 0 ? shift - size : shift;
    };
    // Copies go on while their top-left corner is inside the surface, so the last row and column
    // may be cut off at the edge.
    for (int ty = firstAt(y, frame.height); ty < surface_.height(); ty += frame.height)
        for (int tx = firstAt(x, frame.width); tx < surface_.width(); tx += frame.width)
            surface_.draw(book.picture(picture), frame, tx, ty);
}

void SurfaceCanvas::drawTiled(int picture, int x, int y) { tile(media_.images, picture, x, y); }

void SurfaceCanvas::drawText(int x, int y, std::string_view text, const engine::TextLook& look) {
    platform::TextStyle style;
    style.font = std::string(look.font);
    style.size = look.size;
    style.color = look.colour;
    style.bold = look.bold;
    text_.draw(surface_, x, y, text, style);
}

void SurfaceCanvas::flip() {
    if (flip_)
        flip_();
}

int SurfaceCanvas::findSidePicture(std::string_view name) const { return media_.sidePictures.find(name); }

void SurfaceCanvas::drawSidePicture(int picture, int x, int y, bool tiled) {
    const platform::PictureBook& book = media_.sidePictures;
    if (tiled) {
        tile(book, picture, x, y);
    } else if (picture >= 0 && picture < book.count()) {
        surface_.draw(book.picture(picture), book.frame(picture), x, y);
    }
}

} // namespace game
