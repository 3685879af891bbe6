/*
 * Keeps a full copy of the last frame, compares each new frame with it row by row, updates the
 * copy as it goes and returns the changed bands in a vector that the next call clears.
 */
#include "platform/framechanges.h"

#include <cstring>

namespace platform {

const std::vector<Rect>& FrameChanges::take(const Surface& frame) {
    changed_.clear();
    if (!known_ || frame.width() != taken_.width() || frame.height() != taken_.height()) {
        taken_ = frame;
        known_ = true;
        if (!frame.bounds().empty())
            changed_.push_back(frame.bounds());
        return changed_;
    }
    const int width = frame.width();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Pixel565);
    bool bandOpen = false;
    for (int y = 0; y < frame.height(); ++y) {
        const Pixel565* now = frame.row(y);
        Pixel565* before = taken_.row(y);
        if (std::memcmp(now, before, rowBytes) == 0) {
            bandOpen = false;
            continue;
        }
        // memcmp found a difference in this row, so both scans stop inside it: left is the first
        // changed pixel, right one past the last.
        int left = 0, right = width;
        while (now[left] == before[left])
            ++left;
        while (now[right - 1] == before[right - 1])
            --right;
        std::memcpy(before, now, rowBytes);
        // A changed row right below another widens the open band to the union of their spans; an
        // unchanged row closes the band.
        if (!bandOpen) {
            changed_.push_back({left, y, right - left, 1});
            bandOpen = true;
            continue;
        }
        Rect& band = changed_.back();
        const int bandLeft = std::min(band.x, left), bandRight = std::max(band.right(), right);
        band = {bandLeft, band.y, bandRight - bandLeft, band.height + 1};
    }
    return changed_;
}

} // namespace platform
