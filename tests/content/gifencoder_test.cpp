/*
 * Round-trips animated GIFs through a small reader to check the encoder. Frames of at most 256
 * colours must come back exactly, with their delays and a loop count of 0, while richer frames
 * come back within 24 per channel. An empty frame list or frames of mixed sizes throw
 * invalid_argument. The reader walks the blocks in order, taking delays from graphic control
 * extensions and the loop count from the application extension, and expands each image's LZW codes
 * back into palette colours.
 */
#include "content/generator/gifencoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// A plain GIF reader for the test: global palette, then each frame's LZW codes expanded back
// into colours.
struct DecodedGif {
    int width = 0, height = 0;
    // -1 stays when no application extension carries a loop count.
    int loops = -1;
    std::vector<std::vector<std::uint32_t>> frames;
    std::vector<int> delays;
};

DecodedGif decode(const std::vector<std::uint8_t>& b)
{
    DecodedGif g;
    std::size_t at = 0;
    auto byte = [&]() -> int {
        if (at >= b.size())
            throw std::runtime_error("the picture ends early");
        return b[at++];
    };
    auto word = [&]() { int lo = byte(); return lo | byte() << 8; };
    if (std::string(b.begin(), b.begin() + 6) != "GIF89a")
        throw std::runtime_error("no GIF89a signature");
    at = 6;
    g.width = word();
    g.height = word();
    const int flags = byte();
    // Skips the background colour index and the aspect ratio byte.
    byte();
    byte();
    // The low three bits n give a table of 2^(n+1) colours, e.g. 7 gives 256.
    std::vector<std::uint32_t> palette(std::size_t(2) << (flags & 7));
    for (auto& c : palette) {
        const int r = byte(), gr = byte(), bl = byte();
        c = std::uint32_t(r) << 16 | std::uint32_t(gr) << 8 | std::uint32_t(bl);
    }
    for (;;) {
        const int kind = byte();
        if (kind == 0x3B)
            return g;
        if (kind == 0x21) {
            const int label = byte();
            std::vector<int> data;
            for (int size = byte(); size != 0; size = byte())
                for (int i = 0; i < size; ++i)
                    data.push_back(byte());
            if (label == 0xF9)
                g.delays.push_back(data[1] | data[2] << 8);
            if (label == 0xFF && data.size() >= 14)
                g.loops = data[12] | data[13] << 8;
            continue;
        }
        if (kind != 0x2C)
            throw std::runtime_error("unexpected block");
        // Skips the image position and size (four 16-bit words), then the packed flags byte; no
        // local colour table is read.
        for (int i = 0; i < 8; ++i)
            byte();
        byte();
        const int minCode = byte();
        std::vector<int> data;
        for (int size = byte(); size != 0; size = byte())
            for (int i = 0; i < size; ++i)
                data.push_back(byte());
        // For minCode 8, clear is 256 and end 257, so the first added entry is 258 and codes start
        // 9 bits wide.
        const int clear = 1 << minCode, end = clear + 1;
        std::vector<std::vector<int>> table;
        auto reset = [&] {
            table.assign(std::size_t(clear + 2), {});
            for (int i = 0; i < clear; ++i)
                table[i] = {i};
        };
        reset();
        int width = minCode + 1;
        long bitPos = 0;
        auto read = [&]() {
            int code = 0;
            for (int i = 0; i < width; ++i, ++bitPos)
                code |= ((data.at(std::size_t(bitPos / 8)) >> (bitPos % 8)) & 1) << i;
            return code;
        };
        std::vector<std::uint32_t> pixels;
        std::vector<int> previous;
        for (;;) {
            const int code = read();
            if (code == clear) {
                reset();
                width = minCode + 1;
                previous.clear();
                continue;
            }
            if (code == end)
                break;
            std::vector<int> entry;
            if (code < int(table.size()))
                entry = table[code];
            else if (code == int(table.size()) && !previous.empty()) {
                entry = previous;
                entry.push_back(previous[0]);
            } else
                throw std::runtime_error("bad code");
            for (int i : entry)
                pixels.push_back(palette.at(i));
            // No entry is added for the first code after a clear, and the table stops growing at
            // 4096 entries.
            if (!previous.empty() && table.size() < 4096) {
                std::vector<int> added = previous;
                added.push_back(entry[0]);
                table.push_back(added);
            }
            // Width grows as soon as the table reaches the current width's limit, e.g. 512 entries
            // moves from 9 to 10 bits, up to 12; a mismatch with the encoder misreads every later
            // code.
            if (int(table.size()) == (1 << width) && width < 12)
                ++width;
            previous = entry;
        }
        g.frames.push_back(pixels);
    }
}

worlddata::Picture picture(int w, int h, std::uint32_t (*colour)(int x, int y, int frame), int frame)
{
    worlddata::Picture p{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels.push_back(colour(x, y, frame));
    return p;
}

// Colours on the 5-bit grid the encoder counts on, so a palette of up to 256 of them is exact.
std::uint32_t stripes(int x, int y, int frame)
{
    // Steps of 32, 32 and 64 give at most 8 x 8 x 4 = 256 colours, and adding frame shifts the red
    // stripes each frame.
    const std::uint32_t r = std::uint32_t((x + frame) % 8) * 32, g = std::uint32_t(y % 8) * 32, b = std::uint32_t((x * y) % 4) * 64;
    return r << 16 | g << 8 | b;
}

TEST(GifEncoder, FramesDecodeBackToTheirColours)
{
    // 160 x 120 with 256 colours in a noisy pattern fills the code table and makes it restart.
    std::vector<worlddata::Picture> frames;
    for (int f = 0; f < 3; ++f)
        frames.push_back(picture(160, 120, stripes, f));
    const DecodedGif g = decode(content::encodeAnimatedGif(frames, 7));
    EXPECT_EQ(g.width, 160);
    EXPECT_EQ(g.height, 120);
    EXPECT_EQ(g.loops, 0);
    ASSERT_EQ(g.frames.size(), 3u);
    EXPECT_EQ(g.delays, (std::vector<int>{7, 7, 7}));
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(g.frames[f], frames[f].pixels) << "frame " << f;
}

TEST(GifEncoder, ManyColoursAreReducedToNearbyOnes)
{
    // Red and green rise by 2 per pixel over 128 x 128, giving 16384 colours, far more than a
    // 256-entry palette holds.
    const auto gradient = [](int x, int y, int) { return std::uint32_t(x * 2) << 16 | std::uint32_t(y * 2) << 8 | 0x40u; };
    const worlddata::Picture p = picture(128, 128, gradient, 0);
    const DecodedGif g = decode(content::encodeAnimatedGif({p}, 10));
    ASSERT_EQ(g.frames.size(), 1u);
    ASSERT_EQ(g.frames[0].size(), p.pixels.size());
    for (std::size_t i = 0; i < p.pixels.size(); ++i)
        for (int shift : {16, 8, 0}) {
            const int want = int(p.pixels[i] >> shift & 0xFF), got = int(g.frames[0][i] >> shift & 0xFF);
            ASSERT_LE(std::abs(want - got), 24) << "pixel " << i;
        }
}

TEST(GifEncoder, RefusesNoFramesAndFramesOfDifferentSizes)
{
    EXPECT_THROW(content::encodeAnimatedGif({}, 5), std::invalid_argument);
    EXPECT_THROW(content::encodeAnimatedGif({picture(4, 4, stripes, 0), picture(5, 4, stripes, 0)}, 5),
                 std::invalid_argument);
}

} // namespace
