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
    // Takes note that the frame's pixels in `changed` changed; the picture in reach(changed)
    // follows them from the next draw on.
    void take(const Surface& frame, const Rect& changed);
    // Writes the picture's pixels in `part` as Format_RGB32 to `out`, where the part's top left
    // pixel goes, rows `bytesPerLine` apart. `frame` is the frame taken.
    void draw(const Surface& frame, const QRect& part, std::uint8_t* out, std::ptrdiff_t bytesPerLine);

private:
    void drawWhole(const Surface& frame, const QRect& part, std::uint8_t* out, std::ptrdiff_t bytesPerLine) const;
    void drawFiltered(const Surface& frame, const QRect& part, std::uint8_t* out, std::ptrdiff_t bytesPerLine);
    // Filters the frame row's columns that changed since it was filtered last.
    void filterRow(const Surface& frame, int y);
    std::pair<int, int> reachedColumns(int first, int last) const;
    std::pair<int, int> reachedRows(int first, int last) const;

    QSize frame_;
    QSize shown_;
    int wholeX_ = 0; // the whole multiple in each direction, or 0 when the picture is filtered
    int wholeY_ = 0;

    // Filtering: the frame's rows filtered across to the picture's width, mixed between rows
    // as each picture row is drawn. A changed row is filtered again when a draw first needs it,
    // so that it is still in the cache when the rows below it are mixed from it.
    pixelrows::AcrossPlan across_;
    std::vector<pixelrows::Tap> rows_;
    int stride_ = 0;                      // pixels per filtered row (the width rounded up to even)
    std::vector<std::uint32_t> filtered_; // frame height x stride_
    std::vector<std::uint32_t> input_;    // one frame row in 32 bits, padded
    struct Columns {
        int first = 0;
        int last = 0; // one past; first == last: nothing
    };
    std::vector<Columns> unfiltered_;     // per frame row: the filtered columns that are out of date
};

} // namespace platform
