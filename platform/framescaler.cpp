/*
 * setSizes chooses pixel repetition or bilinear filtering and builds the filter's plans and
 * caches; take only marks which filtered columns of each frame row are out of date; draw writes
 * picture rows, filtering a marked row when a drawn row first needs it. reach tells the caller
 * which picture pixels a change affects, so only those need drawing. take and draw do nothing for
 * a frame whose size differs from the one given to setSizes.
 */
#include "platform/framescaler.h"

#include <algorithm>
#include <cstring>

namespace platform {

void FrameScaler::setSizes(QSize frame, QSize shown) {
    // Unchanged sizes return at once, so calling this before every frame keeps the caches.
    if (frame == frame_ && shown == shown_)
        return;
    frame_ = frame;
    shown_ = shown;
    const bool usable = !frame.isEmpty() && !shown.isEmpty();
    // Each axis gets its own multiple: 320 x 200 shown at 640 x 600 repeats pixels 2 across and 3
    // down; at 1000 x 600 it is filtered.
    const bool whole =
        usable && shown.width() % frame.width() == 0 && shown.height() % frame.height() == 0;
    wholeX_ = whole ? shown.width() / frame.width() : 0;
    wholeY_ = whole ? shown.height() / frame.height() : 0;
    across_ = {};
    rows_.clear();
    filtered_.clear();
    input_.clear();
    unfiltered_.clear();
    stride_ = 0;
    if (whole || !usable)
        return;
    across_ = pixelrows::AcrossPlan(frame.width(), shown.width());
    rows_ = pixelrows::spread(frame.height(), shown.height(), pixelrows::kBetweenWeightOne);
    stride_ = (shown.width() + 1) & ~1;
    filtered_.assign(static_cast<std::size_t>(frame.height()) * stride_, 0xFF000000u);
    input_.assign(static_cast<std::size_t>(frame.width()) + pixelrows::kInputPadding, 0xFF000000u);
    // Every row starts out of date across the whole width, so the first draws filter each row they
    // touch.
    unfiltered_.assign(static_cast<std::size_t>(frame.height()), Columns{0, shown.width()});
}

namespace {

// The output pixels [begin, end) whose taps read input pixels [first, last): both taps grow
// with the position, so they are one run.
std::pair<int, int> reached(const std::vector<pixelrows::Tap>& taps, int first, int last) {
    // begin is the first output whose last input (inclusive) is at or after `first`; end is the
    // first whose first input is at or after `last`.
    const auto begin = std::partition_point(taps.begin(), taps.end(),
                                            [first](const pixelrows::Tap& t) { return t.second < first; });
    const auto end =
        std::partition_point(begin, taps.end(), [last](const pixelrows::Tap& t) { return t.first < last; });
    return {static_cast<int>(begin - taps.begin()), static_cast<int>(end - taps.begin())};
}

} // namespace

std::pair<int, int> FrameScaler::reachedColumns(int first, int last) const {
    return reached(across_.taps(), first, last);
}

std::pair<int, int> FrameScaler::reachedRows(int first, int last) const { return reached(rows_, first, last); }

QRect FrameScaler::reach(const Rect& changed) const {
    const Rect area = intersect(changed, Rect{0, 0, frame_.width(), frame_.height()});
    if (area.empty() || shown_.isEmpty())
        return {};
    // Each frame pixel covers a block: a change at (2, 3), 4 wide and 1 high, with multiple 3
    // reaches (6, 9), 12 wide and 3 high.
    if (wholeX_ > 0)
        return {area.x * wholeX_, area.y * wholeY_, area.width * wholeX_, area.height * wholeY_};
    const auto [left, right] = reachedColumns(area.x, area.right());
    const auto [top, bottom] = reachedRows(area.y, area.bottom());
    return {left, top, right - left, bottom - top};
}

void FrameScaler::take(const Surface& frame, const Rect& changed) {
    if (wholeX_ > 0 || stride_ == 0 || frame.width() != frame_.width() || frame.height() != frame_.height())
        return; // whole multiples draw straight from the frame
    const Rect area = intersect(changed, Rect{0, 0, frame_.width(), frame_.height()});
    if (area.empty())
        return;
    auto [left, right] = reachedColumns(area.x, area.right());
    // The filter works on pairs of columns: both of every pair touched.
    left &= ~1;
    // Reached columns 5 to 13 on a picture 13 wide become 4 to 13: right rounds up to 14 and is
    // capped at the width.
    right = std::min((right + 1) & ~1, shown_.width());
    if (left >= right)
        return;
    for (int y = area.y; y < area.bottom(); ++y) {
        Columns& columns = unfiltered_[y];
        // The pending span grows to cover the old span, the new one and any gap between them.
        columns = columns.first == columns.last ? Columns{left, right}
                                                : Columns{std::min(columns.first, left), std::max(columns.last, right)};
    }
}

void FrameScaler::filterRow(const Surface& frame, int y) {
    Columns& columns = unfiltered_[y];
    if (columns.first == columns.last)
        return;
    const auto& taps = across_.taps();
    // A tap's second input is inclusive, hence the + 1; only that slice of the frame row is
    // converted, at its own offsets, so the filter reads input_ at frame positions.
    const int firstInput = taps[columns.first].first, lastInput = taps[columns.last - 1].second + 1;
    pixelrows::convert(frame.row(y) + firstInput, input_.data() + firstInput, lastInput - firstInput);
    across_.filter(input_.data(), filtered_.data() + static_cast<std::size_t>(y) * stride_, columns.first,
                   columns.last);
    // Cleared so that later picture rows reading this frame row do not filter it again.
    columns = {};
}

void FrameScaler::draw(const Surface& frame, const QRect& part, std::uint8_t* out, std::ptrdiff_t bytesPerLine) {
    const QRect inside = part.intersected(QRect(QPoint(0, 0), shown_));
    // A part reaching outside the picture is not clipped: nothing is drawn.
    if (inside != part || part.isEmpty())
        return;
    if (wholeX_ > 0)
        drawWhole(frame, part, out, bytesPerLine);
    else if (stride_ > 0 && frame.width() == frame_.width() && frame.height() == frame_.height())
        drawFiltered(frame, part, out, bytesPerLine);
}

void FrameScaler::drawWhole(const Surface& frame, const QRect& part, std::uint8_t* out, std::ptrdiff_t bytesPerLine) const {
    if (frame.width() != frame_.width() || frame.height() != frame_.height())
        return;
    const std::size_t rowBytes = static_cast<std::size_t>(part.width()) * 4;
    for (int y = part.top(); y <= part.bottom(); ++y, out += bytesPerLine) {
        const int sourceY = y / wholeY_;
        // A row mapping to the same frame row as the one just written is copied from it.
        if (y > part.top() && (y - 1) / wholeY_ == sourceY) {
            std::memcpy(out, out - bytesPerLine, rowBytes); // the row above shows the same frame row
            continue;
        }
        const Pixel565* in = frame.row(sourceY);
        auto* pixels = reinterpret_cast<std::uint32_t*>(out);
        for (int x = part.left(); x <= part.right();) {
            const int sourceX = x / wholeX_;
            const int runEnd = std::min((sourceX + 1) * wholeX_, part.right() + 1);
            // With multiple 3 over columns 4 to 13: 4 and 5 are filled singly, 6 to 11 go as two
            // whole runs, and 12 and 13 are filled singly because their run would end at 15.
            if (x % wholeX_ == 0 && runEnd == (sourceX + 1) * wholeX_) {
                // Whole runs to the end of the part (or to the run it cuts) in one go.
                const int runs = (part.right() + 1 - x) / wholeX_;
                pixelrows::convertRepeated(in + sourceX, pixels, runs, wholeX_);
                pixels += runs * wholeX_;
                x += runs * wholeX_;
                continue;
            }
            std::fill_n(pixels, runEnd - x, 0xFF000000u | toRgb888(in[sourceX]));
            pixels += runEnd - x;
            x = runEnd;
        }
    }
}

void FrameScaler::drawFiltered(const Surface& frame, const QRect& part, std::uint8_t* out, std::ptrdiff_t bytesPerLine) {
    for (int y = part.top(); y <= part.bottom(); ++y, out += bytesPerLine) {
        // The picture row mixes two frame rows by the tap's weight; both are brought up to date
        // first, and filtered rows are read from part.left() because they have the picture's
        // width.
        const pixelrows::Tap& tap = rows_[y];
        filterRow(frame, tap.first);
        filterRow(frame, tap.second);
        const std::uint32_t* upper = filtered_.data() + static_cast<std::size_t>(tap.first) * stride_ + part.left();
        const std::uint32_t* lower = filtered_.data() + static_cast<std::size_t>(tap.second) * stride_ + part.left();
        pixelrows::mixRows(upper, lower, tap.weight, reinterpret_cast<std::uint32_t*>(out), part.width());
    }
}

} // namespace platform
