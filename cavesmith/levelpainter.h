#pragma once
// Draws the level view onto its 600 x 400 surface from the editor's state: the bouncing
// "No Level", the 15 x 10 cells under the camera, the pulsing cursor and "Level : NN"; or the
// whole level scaled down (the complete view). Pictures are looked up once per object; a
// missing one is reported once and drawn as a placeholder.

#include "cavesmith/leveleditor.h"
#include "platform/editorkit/picturelookup.h"
#include "platform/picturebook.h"
#include "platform/surface.h"
#include "platform/textpainter.h"

#include <array>

namespace cavesmith {

class LevelPainter {
public:
    LevelPainter(platform::Surface& surface, platform::PictureBook& book, editorkit::PictureLookup& lookup);

    // The normal view after a tick.
    void drawView(const LevelEditor& editor);
    // The complete view: every cell of the level stretched into squares that fit the view.
    void drawComplete(const LevelEditor& editor);

private:
    void drawBackground(const LevelEditor& editor);
    void drawCursor(const ViewState& view);
    int pictureOf(const LevelEditor& editor, int object);

    platform::Surface& surface_;
    platform::PictureBook& book_;
    editorkit::PictureLookup& lookup_;
    platform::TextPainter text_;
    static constexpr int kUnresolved = -2;
    std::array<int, 256> pictures_; // book index per object number, found at first use
};

} // namespace cavesmith
