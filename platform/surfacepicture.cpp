#include "platform/surfacepicture.h"

#include <algorithm>

namespace platform {

SurfacePicture::SurfacePicture(const worlddata::Picture& picture, std::optional<std::uint32_t> transparentColor)
    : width_(std::max(0, picture.width)), height_(std::max(0, picture.height)) {
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    // A picture whose pixel list is shorter than its size says stays black where pixels are missing.
    pixels_.assign(count, 0);
    const std::size_t available = std::min(count, picture.pixels.size());
    for (std::size_t i = 0; i < available; ++i)
        pixels_[i] = toRgb565(picture.pixels[i]);
    if (transparentColor) {
        keyed_ = true;
        key_ = toRgb565(*transparentColor);
    }
}

} // namespace platform
