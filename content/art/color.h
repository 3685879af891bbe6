#pragma once
// Colours for drawing: floating-point RGB in 0..1, with the mixing helpers the drawings use.

#include <algorithm>
#include <cstdint>

namespace art {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

constexpr Rgb rgb(std::uint32_t hex)
{
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f};
}

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline std::uint32_t toHex(Rgb c)
{
    auto channel = [](float v) { return static_cast<std::uint32_t>(clamp01(v) * 255.0f + 0.5f); };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

inline Rgb mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }
inline Rgb lighten(Rgb c, float t) { return mix(c, Rgb{1, 1, 1}, clamp01(t)); }
inline Rgb darken(Rgb c, float t) { return mix(c, Rgb{0, 0, 0}, clamp01(t)); }
inline float luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
// Pulls a colour towards its own grey by t (0 keeps it, 1 makes it grey).
inline Rgb desaturate(Rgb c, float t) { float y = luma(c); return mix(c, Rgb{y, y, y}, t); }

} // namespace art
