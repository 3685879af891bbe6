#pragma once
// The 32-bit picture of an RGB565 frame at the size it is shown: whole multiples repeat each
// pixel (sharp), other sizes are filtered bilinearly (every frame pixel keeps the same size,
// edges soften). It follows the frame where it changed and writes any part of the picture
// straight into the memory it is shown from, so that a frame costs one pass over its pixels.

#include "platform/pixelrows.h"
#include "platform/rect.h"
#include "platform/surface.h"

#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace platform {

class FrameScaler {
public:
    // The frame's size and the size it is shown at. A change of either forgets what was taken:
    // take the whole frame next.
    void setSizes(QSize frame, QSize shown);
    QSize frameSize() const { return frame_; }
    QSize shownSize() const { return shown_; }
    bool wholeMultiple() const { return wholeX_ > 0; }

    // The picture pixels whose colours depend on the frame's pixels in `changed`.
    QRect reach(const Rect& changed) const;
    // Takes in the frame's pixels in `changed`; the picture in reach(changed) follows them.
    void take(const Surface& frame, const Rect& changed);
    // Writes the picture's pixels in `part` as Format_RGB32 to `out`, where the part's top left
    // pixel goes, rows `bytesPerLine` apart. `frame` is the frame taken.
    void draw(const Surface& frame, const QRect& part, std::uint8_t* out, std::ptrdiff_t bytesPerLine) const;

private:
    void drawWhole(const Surface& frame, const QRect& part, std::uint8_t* out, std::ptrdiff_t bytesPerLine) const;
    void drawFiltered(const QRect& part, std::uint8_t* out, std::ptrdiff_t bytesPerLine) const;
    std::pair<int, int> reachedColumns(int first, int last) const;
    std::pair<int, int> reachedRows(int first, int last) const;

    QSize frame_;
    QSize shown_;
    int wholeX_ = 0; // the whole multiple in each direction, or 0 when the picture is filtered
    int wholeY_ = 0;

    // Filtering: the frame's rows filtered across to the picture's width, mixed between rows
    // as each picture row is drawn.
    pixelrows::AcrossPlan across_;
    std::vector<pixelrows::Tap> rows_;
    int stride_ = 0;                      // pixels per filtered row (the width rounded up to even)
    std::vector<std::uint32_t> filtered_; // frame height x stride_
    std::vector<std::uint32_t> input_;    // one frame row in 32 bits, padded
};

} // namespace platform
