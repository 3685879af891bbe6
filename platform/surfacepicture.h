#pragma once
// A picture prepared for drawing onto a Surface: its 24-bit pixels converted to RGB565 once,
// with an optional transparent colour. The key is compared in RGB565, so colours that differ
// only in the bits RGB565 drops are transparent as well, just as on a 16-bit display.

#include "platform/color565.h"
#include "worlddata/medialist.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class SurfacePicture {
public:
    SurfacePicture() = default;
    SurfacePicture(const worlddata::Picture& picture, std::optional<std::uint32_t> transparentColor);

    int width() const { return width_; }
    int height() const { return height_; }
    bool keyed() const { return keyed_; }
    Pixel565 key() const { return key_; }
    const Pixel565* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel565 pixel(int x, int y) const { return row(y)[x]; }
    bool transparentAt(int x, int y) const { return keyed_ && pixel(x, y) == key_; }

private:
    int width_ = 0;
    int height_ = 0;
    bool keyed_ = false;
    Pixel565 key_ = 0;
    std::vector<Pixel565> pixels_;
};

} // namespace platform
