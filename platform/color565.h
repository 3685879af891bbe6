#pragma once
// 16-bit RGB565 pixels: 5 bits red, 6 bits green, 5 bits blue. Colours elsewhere are given as
// 24-bit 0x00RRGGBB values and converted here.

#include <cstdint>

namespace platform {

using Pixel565 = std::uint16_t;

// 0x00RRGGBB -> RGB565, dropping the low bits of each channel.
constexpr Pixel565 toRgb565(std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return static_cast<Pixel565>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// RGB565 -> 0x00RRGGBB, spreading each channel over the full 8 bits (0x1F -> 0xFF).
constexpr std::uint32_t toRgb888(Pixel565 pixel) {
    const std::uint32_t r5 = (pixel >> 11) & 0x1F, g6 = (pixel >> 5) & 0x3F, b5 = pixel & 0x1F;
    const std::uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
    return (r << 16) | (g << 8) | b;
}

} // namespace platform
