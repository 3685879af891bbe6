#pragma once
// Finds where a frame differs from the one taken before it and keeps a copy of it: the frame
// as it is to be shown, however the surface is drawn on afterwards.

#include "platform/rect.h"
#include "platform/surface.h"

#include <vector>

namespace platform {

class FrameChanges {
public:
    // Compares `frame` with the frame taken last, takes it, and returns where it differed: bands
    // of neighbouring rows, each as wide as the changes in it. The first frame, a frame of
    // another size, and the first one after forget() differ everywhere.
    const std::vector<Rect>& take(const Surface& frame);
    // The frame taken last (0 x 0 before the first).
    const Surface& taken() const { return taken_; }
    void forget() { known_ = false; }

private:
    Surface taken_{0, 0};
    bool known_ = false;
    std::vector<Rect> changed_;
};

} // namespace platform
