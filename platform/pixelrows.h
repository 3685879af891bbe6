#pragma once
// The row operations that turn an RGB565 frame into the 32-bit pixels of a window: conversion,
// repetition for whole multiples, and the two halves of a bilinear filter (across a row with
// a weight per pixel, then between two filtered rows with one weight). They run for every
// frame shown, so they are written for speed: fixed plans, no allocation, vector code.

#include "platform/color565.h"

#include <cstdint>
#include <vector>

namespace platform::pixelrows {

// RGB565 -> Format_RGB32 (0xFFRRGGBB).
void convert(const Pixel565* in, std::uint32_t* out, int count);
// Converts `count` pixels and writes each `times` times in a row.
void convertRepeated(const Pixel565* in, std::uint32_t* out, int count, int times);

// Where one output pixel takes its colour from: two neighbouring input pixels and the weight
// of the second, 0..kAcrossWeightOne.
constexpr int kAcrossWeightOne = 64;
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};
// The taps of `outputSize` pixels spread evenly over `inputSize` pixels, pixel centres on pixel
// centres, in weights of 1/`weightOne`; beyond the outer centres the edge pixel is repeated.
std::vector<Tap> spread(int inputSize, int outputSize, int weightOne);

// Sixteen bytes for one 16-byte vector register.
struct alignas(16) Bytes16 {
    std::uint8_t at[16];
};

// Pairs of neighbouring output pixels arranged for vector code: both pixels of pair p read from
// the four input pixels from windows[p]; shuffles[p] puts each channel's two taps side by side
// (first then second, for both pixels) and weights[p] holds the matching weights.
struct PixelPairs {
    std::vector<Bytes16> shuffles;
    std::vector<Bytes16> weights;
    std::vector<int> windows;
    bool empty() const { return windows.empty(); }
};

// A plan for filtering rows across: the taps of each output pixel, and the same in pairs for
// vector code. Made once per size; the input row must have kInputPadding readable pixels after
// its last one.
constexpr int kInputPadding = 3;
class AcrossPlan {
public:
    AcrossPlan() = default;
    AcrossPlan(int inputWidth, int outputWidth);
    int outputWidth() const { return static_cast<int>(taps_.size()); }
    const std::vector<Tap>& taps() const { return taps_; }

    // Fills output pixels [first, last) of `out` from `in`. May also write the neighbour just
    // before `first` and just after `last` (with their correct values) within the output width
    // rounded up to even.
    void filter(const std::uint32_t* in, std::uint32_t* out, int first, int last) const;
    // The same without vector code: the reference the vector code must match exactly.
    void filterPlain(const std::uint32_t* in, std::uint32_t* out, int first, int last) const;

private:
    std::vector<Tap> taps_;
    PixelPairs pairs_; // empty where a pair would need more than four input pixels
};

// out = upper * (16 - weight) / 16 + lower * weight / 16 for each byte, weight 0..16, built from
// four rounding averages (the weight's bits, lowest first) so that it runs at memory speed.
constexpr int kBetweenWeightOne = 16;
void mixRows(const std::uint32_t* upper, const std::uint32_t* lower, int weight, std::uint32_t* out, int count);

} // namespace platform::pixelrows
