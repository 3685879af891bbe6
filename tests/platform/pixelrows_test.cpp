/*
 * Checks the row routines behind scaling. convert and convertRepeated turn RGB565 pixels into
 * opaque 32-bit ones. AcrossPlan resamples a row horizontally by mixing two input taps for each
 * output pixel, with a vector filter and a plain one. mixRows blends two rows by a weight out of
 * kBetweenWeightOne. The vector filter must give the same bits as the plain one at every tested
 * width, whether it fills a whole row or just part of one.
 */
#include "platform/pixelrows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform::pixelrows {
namespace {

// Opaque pixels of varied colours, the same for the same seed.
std::vector<std::uint32_t> someRow(int width, std::uint32_t seed) {
    // The row holds kInputPadding pixels beyond its width. The padding is filled like the rest, so
    // every pixel of the vector has a defined value.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width) + kInputPadding);
    for (auto& pixel : row) {
        seed = seed * 1664525u + 1013904223u;
        // Alpha is forced to 0xFF, and the colour comes from the generator's upper 24 bits.
        pixel = 0xFF000000u | (seed >> 8);
    }
    return row;
}

TEST(PixelRows, ConvertsEveryRgb565ValueLikeTheColourHelper) {
    // Every possible 16-bit value once, so each one is compared with toRgb888.
    std::vector<Pixel565> all(65536);
    for (int value = 0; value < 65536; ++value)
        all[value] = static_cast<Pixel565>(value);
    std::vector<std::uint32_t> out(all.size());
    convert(all.data(), out.data(), static_cast<int>(all.size()));
    for (int value = 0; value < 65536; ++value)
        ASSERT_EQ(out[value], 0xFF000000u | toRgb888(static_cast<Pixel565>(value))) << value;

    for (int times : {1, 2, 3}) {
        std::vector<std::uint32_t> repeated(all.size() * times);
        // Takes 1000 pixels starting at value 1000. Output i must equal out[1000 + i / times];
        // with times = 3, output 5 comes from value 1001.
        convertRepeated(all.data() + 1000, repeated.data(), 1000, times);
        for (int i = 0; i < 1000 * times; ++i)
            ASSERT_EQ(repeated[i], out[1000 + i / times]) << times << " times, pixel " << i;
    }
}

TEST(PixelRows, TheVectorFilterMatchesThePlainOneAtEverySize) {
    struct Case {
        int input, output;
    };
    // Growing, odd widths, shrinking to just over half, and below half (no vector pairs).
    for (const Case c : {Case{800, 1280}, Case{800, 1440}, Case{800, 1437}, Case{600, 1001}, Case{800, 800},
                         Case{800, 640}, Case{800, 401}, Case{800, 300}, Case{5, 7}}) {
        const AcrossPlan plan(c.input, c.output);
        // The seed is the output width, so each case filters a different row.
        const auto in = someRow(c.input, static_cast<std::uint32_t>(c.output));
        // The buffers are one pixel longer than the output width.
        std::vector<std::uint32_t> fast(c.output + 1), plain(c.output + 1);
        plan.filter(in.data(), fast.data(), 0, c.output);
        plan.filterPlain(in.data(), plain.data(), 0, c.output);
        for (int x = 0; x < c.output; ++x)
            ASSERT_EQ(fast[x], plain[x]) << c.input << " -> " << c.output << " at " << x;
        // A part of the row: its pixels come out the same as in the whole row.
        const int first = c.output / 3 + 1, last = c.output / 2 + 1;
        std::vector<std::uint32_t> part(c.output + 1);
        // With 800 → 1280 the part is outputs 427 to 640; only that range is compared, against the
        // plain whole-row result.
        plan.filter(in.data(), part.data(), first, last);
        for (int x = first; x < last; ++x)
            ASSERT_EQ(part[x], plain[x]) << c.input << " -> " << c.output << " part at " << x;
    }
}

TEST(PixelRows, AFilteredPixelLiesBetweenItsTwoTaps) {
    // Grows 4 pixels to 10, so several outputs fall between each pair of inputs.
    const AcrossPlan plan(4, 10);
    // The trailing zeros pad the input beyond its four real pixels.
    const std::vector<std::uint32_t> in = {0xFF000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFF204080u, 0, 0, 0};
    std::vector<std::uint32_t> out(10);
    plan.filter(in.data(), out.data(), 0, 10);
    EXPECT_EQ(out[0], 0xFF000000u); // beyond the outer centres: the edge pixel
    EXPECT_EQ(out[9], 0xFF204080u);
    for (int x = 0; x < 10; ++x) {
        // For each output, every channel must lie between the two taps' channels, so the filter
        // never overshoots.
        const Tap& tap = plan.taps()[x];
        for (int shift = 0; shift < 32; shift += 8) {
            const int a = (in[tap.first] >> shift) & 0xFF, b = (in[tap.second] >> shift) & 0xFF;
            const int mixed = (out[x] >> shift) & 0xFF;
            EXPECT_GE(mixed, std::min(a, b)) << x;
            EXPECT_LE(mixed, std::max(a, b)) << x;
        }
    }
}

TEST(PixelRows, MixingRowsWeighsTheUpperAndTheLower) {
    // The pairs are opposite extremes, swapped channel orders, and equal values that must survive
    // unchanged.
    const std::vector<std::uint32_t> upper = {0xFF000000u, 0xFFFFFFFFu, 0xFF0A64C8u, 0xFF808080u, 0xFF123456u};
    const std::vector<std::uint32_t> lower = {0xFFFFFFFFu, 0xFF000000u, 0xFFC8640Au, 0xFF808080u, 0xFF123456u};
    std::vector<std::uint32_t> out(upper.size());
    // Every weight from 0 to kBetweenWeightOne inclusive is tried.
    for (int weight = 0; weight <= kBetweenWeightOne; ++weight) {
        mixRows(upper.data(), lower.data(), weight, out.data(), static_cast<int>(out.size()));
        for (std::size_t i = 0; i < out.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8) {
                const int a = (upper[i] >> shift) & 0xFF, b = (lower[i] >> shift) & 0xFF;
                // The exact weighted mean of the two channels: weight 0 gives the upper row and
                // kBetweenWeightOne gives the lower.
                const double exact = (a * (kBetweenWeightOne - weight) + b * weight) / double(kBetweenWeightOne);
                const int mixed = (out[i] >> shift) & 0xFF;
                EXPECT_NEAR(mixed, exact, 1.0) << "weight " << weight << ", pixel " << i;
                // Rounding may be off by at most one, but equal inputs and the two end weights
                // must come out exact.
                if (a == b || weight == 0 || weight == kBetweenWeightOne) {
                    EXPECT_EQ(mixed, exact) << "weight " << weight << ", pixel " << i;
                }
            }
    }
}

} // namespace
} // namespace platform::pixelrows
