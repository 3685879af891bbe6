#pragma once
// The canvas on the display's RGB565 back surface: pictures from the world's media, text through
// the platform's fonts, and a flip that hands the finished frame to whoever shows it.

#include "gemtrove/gamemedia.h"
#include "gemtrove/screencanvas.h"
#include "platform/surface.h"
#include "platform/textpainter.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace game {

class SurfaceCanvas final : public ScreenCanvas {
public:
    // `flip` is called for every flipped frame; the surface then holds it.
    SurfaceCanvas(platform::Surface& surface, const GameMedia& media, std::function<void()> flip = {});

    int findPicture(std::string_view name) const override;
    void fill(std::uint32_t rgb) override;
    void drawPicture(int picture, int x, int y) override;
    void drawTiled(int picture, int x, int y) override;
    void drawText(int x, int y, std::string_view text, const engine::TextLook& look) override;
    void flip() override;

    int findSidePicture(std::string_view name) const override;
    void drawSidePicture(int picture, int x, int y, bool tiled) override;

    platform::Surface& surface() { return surface_; }

    // The picture names looked up in vain since the last call, each once until the names are
    // forgotten: a missing name is reported once per world load.
    std::vector<std::string> takeMissingPictures();
    void forgetMissingPictures();

private:
    void tile(const platform::PictureBook& book, int picture, int x, int y);

    platform::Surface& surface_;
    const GameMedia& media_;
    std::function<void()> flip_;
    platform::TextPainter text_;
    mutable std::set<std::string> reportedMissing_;
    mutable std::vector<std::string> newlyMissing_;
};

} // namespace game
