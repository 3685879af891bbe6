/*
 * Encodes a series of equal-sized frames as one looping GIF89a. All pixels of all frames are
 * counted into a histogram of 15-bit colour buckets. Median cut reduces the buckets to at most 256
 * palette entries, and each frame's pixels are mapped to indices bucket by bucket and then
 * LZW-compressed. The palette and the bucket table are shared by every frame, so a given colour
 * gets the same index in every frame. BitWriter packs the codes least significant bit first into
 * the length-prefixed sub-blocks that GIF requires.
 */
#include "content/generator/gifencoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace content {

namespace {

// Colours are counted at 5 bits a channel; plenty for small cartoon pictures.
int bucketOf(std::uint32_t rgb)
{
    // Keeps the top 5 bits of each channel, with red highest. For example, 0xFF8040 gives red 31,
    // green 16 and blue 8, which is 31·1024 + 16·32 + 8 = 32264.
    return static_cast<int>(((rgb >> 19) & 0x1F) << 10 | ((rgb >> 11) & 0x1F) << 5 | ((rgb >> 3) & 0x1F));
}

// The inverse of bucketOf, giving the 5-bit red, green and blue values.
std::array<int, 3> channelsOf(int bucket) { return {(bucket >> 10) & 31, (bucket >> 5) & 31, bucket & 31}; }

// A group of buckets with their pixel counts; each box that survives the cutting becomes one
// palette entry.
struct Box {
    std::vector<std::pair<int, long>> colours; // bucket, count
    // Returns the channel (0 red, 1 green, 2 blue) whose 5-bit values spread widest and stores
    // that spread in `range`. Because the comparison is strict, a tie keeps the lower channel.
    int widestChannel(int& range) const
    {
        std::array<int, 3> lo{31, 31, 31}, hi{0, 0, 0};
        for (const auto& [bucket, count] : colours) {
            const auto c = channelsOf(bucket);
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], c[i]);
                hi[i] = std::max(hi[i], c[i]);
            }
        }
        int best = 0;
        range = -1;
        for (int i = 0; i < 3; ++i)
            if (hi[i] - lo[i] > range) {
                range = hi[i] - lo[i];
                best = i;
            }
        return best;
    }
};

// The colours of all frames, counted per bucket with the sum of their true channel values.
struct Histogram {
    // 1 << 15 = 32768 slots, one per bucket. The sums keep the full 8-bit values, so a palette
    // entry can be the true mean of its pixels rather than the centre of a bucket.
    std::vector<long> counts = std::vector<long>(1 << 15, 0);
    std::vector<std::array<double, 3>> sums = std::vector<std::array<double, 3>>(1 << 15, {0, 0, 0});
    void add(std::uint32_t rgb)
    {
        const int b = bucketOf(rgb);
        ++counts[b];
        sums[b][0] += rgb >> 16 & 0xFF;
        sums[b][1] += rgb >> 8 & 0xFF;
        sums[b][2] += rgb & 0xFF;
    }
};

// Median cut over the counted colours; returns the palette (each entry the mean of the true
// colours it stands for) and a bucket -> index table.
std::vector<std::uint32_t> choosePalette(const Histogram& h, std::vector<std::uint8_t>& indexOf)
{
    const std::vector<long>& histogram = h.counts;
    // Every bucket that is actually used starts out in a single box.
    std::vector<Box> boxes(1);
    for (int b = 0; b < static_cast<int>(histogram.size()); ++b)
        if (histogram[b] > 0)
            boxes[0].colours.push_back({b, histogram[b]});
    // Stops at 256 boxes, which is the GIF palette limit, or earlier once no box can be split.
    while (boxes.size() < 256) {
        // Split the box with the widest channel range that still holds two colours.
        int pick = -1, pickRange = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int range = 0;
            boxes[i].widestChannel(range);
            // Two different buckets always differ in some channel. So `pick` stays −1 only when
            // every box holds a single bucket.
            if (boxes[i].colours.size() > 1 && range > pickRange) {
                pick = static_cast<int>(i);
                pickRange = range;
            }
        }
        if (pick < 0)
            break;
        Box& box = boxes[pick];
        int range = 0;
        const int channel = box.widestChannel(range);
        // Orders the box along its widest channel so that the cut below divides it by that channel
        // alone.
        std::sort(box.colours.begin(), box.colours.end(),
                  [channel](const auto& a, const auto& b) { return channelsOf(a.first)[channel] < channelsOf(b.first)[channel]; });
        long total = 0;
        for (const auto& c : box.colours)
            total += c.second;
        long running = 0;
        // Places the cut at the count-weighted median. For counts 5,1,1,1 (a total of 8), the
        // first bucket already reaches half, so cut = 1. The cut is kept within 1..size−1, so both
        // halves are non-empty.
        std::size_t cut = 1;
        for (; cut < box.colours.size() - 1; ++cut) {
            running += box.colours[cut - 1].second;
            if (running * 2 >= total)
                break;
        }
        Box upper;
        upper.colours.assign(box.colours.begin() + static_cast<long>(cut), box.colours.end());
        box.colours.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<std::uint32_t> palette;
    // Unused buckets keep index 0. They are never looked up, because every pixel was counted.
    indexOf.assign(histogram.size(), 0);
    for (const Box& box : boxes) {
        double sum[3] = {0, 0, 0};
        double weight = 0;
        for (const auto& [bucket, count] : box.colours) {
            for (int i = 0; i < 3; ++i)
                sum[i] += h.sums[bucket][i];
            weight += static_cast<double>(count);
        }
        std::uint32_t colour = 0;
        for (int i = 0; i < 3; ++i)
            colour = colour << 8 | static_cast<std::uint32_t>(std::clamp(sum[i] / weight + 0.5, 0.0, 255.0));
        for (const auto& entry : box.colours)
            indexOf[entry.first] = static_cast<std::uint8_t>(palette.size());
        palette.push_back(colour);
    }
    return palette;
}

// Packs variable-width codes least significant bit first. Whole bytes collect in block_ and go out
// as sub-blocks of at most 255 bytes, each preceded by its length.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void put(int code, int width)
    {
        // Before each put, bits_ is below 8, and codes are at most 12 bits wide, so the buffer
        // never needs more than 20 of its 32 bits.
        buffer_ |= static_cast<std::uint32_t>(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            byte(buffer_ & 0xFF);
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    // Pads the last partial byte with zero bits, flushes the remaining sub-block and writes the
    // zero-length terminator. Call it once, after the last code.
    void finish()
    {
        if (bits_ > 0)
            byte(buffer_ & 0xFF);
        flushBlock();
        out_.push_back(0); // block terminator
    }

private:
    void byte(std::uint32_t b)
    {
        block_.push_back(static_cast<std::uint8_t>(b));
        if (block_.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        if (block_.empty())
            return;
        out_.push_back(static_cast<std::uint8_t>(block_.size()));
        out_.insert(out_.end(), block_.begin(), block_.end());
        block_.clear();
    }
    std::vector<std::uint8_t>& out_;
    std::vector<std::uint8_t> block_;
    std::uint32_t buffer_ = 0;
    int bits_ = 0;
};

// LZW with 8-bit symbols; the table is reset when it reaches 4096 codes.
void compress(const std::vector<std::uint8_t>& indices, std::vector<std::uint8_t>& out)
{
    // The indices use the whole byte, so the minimum code size is 8. That puts Clear at 256 and
    // End at 257, the first free code at 258, and makes codes start 9 bits wide.
    constexpr int kMinCodeSize = 8, kClear = 256, kEnd = 257;
    out.push_back(kMinCodeSize);
    BitWriter bits(out);
    std::unordered_map<std::uint32_t, int> table;
    int nextCode = kEnd + 1, width = kMinCodeSize + 1;
    bits.put(kClear, width);
    // With no indices, only Clear and End are written.
    int prefix = indices.empty() ? -1 : indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        // The current prefix code (below 4096, so 12 bits) and the next index are packed into one
        // key for the string table.
        const std::uint32_t key = static_cast<std::uint32_t>(prefix) << 8 | indices[i];
        if (auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        bits.put(prefix, width);
        // Once codes 258..4095 are all used, no entry is added. Instead, Clear is sent and the
        // table starts again at 9 bits.
        if (nextCode < 4096) {
            table[key] = nextCode++;
            // Width grows once the next free code exceeds 1 << width. For example, adding code 512
            // makes nextCode 513 > 512, so the width becomes 10. It never grows past 12.
            if (nextCode > (1 << width) && width < 12)
                ++width;
        } else {
            bits.put(kClear, width);
            table.clear();
            nextCode = kEnd + 1;
            width = kMinCodeSize + 1;
        }
        // The index that broke the match starts the next string.
        prefix = indices[i];
    }
    if (prefix >= 0)
        bits.put(prefix, width);
    bits.put(kEnd, width);
    bits.finish();
}

// GIF stores 16-bit values little-endian, low byte first.
void word(std::vector<std::uint8_t>& out, int value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

} // namespace

std::vector<std::uint8_t> encodeAnimatedGif(const std::vector<worlddata::Picture>& frames, int delay)
{
    if (frames.empty())
        throw std::invalid_argument("an animated picture needs at least one frame");
    const int width = frames[0].width, height = frames[0].height;
    // Width and height go into 16-bit fields, hence the limit of 0xFFFF.
    if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF)
        throw std::invalid_argument("the picture size is out of range");
    Histogram histogram;
    for (const worlddata::Picture& f : frames) {
        if (f.width != width || f.height != height)
            throw std::invalid_argument("the frames of an animated picture differ in size");
        for (std::uint32_t px : f.pixels)
            histogram.add(px);
    }
    std::vector<std::uint8_t> indexOf;
    std::vector<std::uint32_t> palette = choosePalette(histogram, indexOf);
    // The header declares a full table of 256 colours, so a shorter palette is padded with black.
    palette.resize(256, 0);

    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    word(out, width);
    word(out, height);
    out.push_back(0xF7); // global palette of 256 colours, 8 bits a channel
    out.push_back(0);    // background colour index
    out.push_back(0);    // no aspect ratio
    for (std::uint32_t c : palette) {
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c));
    }
    // Loop for ever.
    const std::uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0x00, 0x00, 0x00};
    out.insert(out.end(), std::begin(loop), std::end(loop));
    for (const worlddata::Picture& f : frames) {
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x04}); // graphic control: keep the frame
        // The delay is in hundredths of a second and is the same for every frame.
        word(out, delay);
        out.insert(out.end(), {0x00, 0x00});
        out.push_back(0x2C); // image descriptor
        // Each frame covers the whole canvas from the origin.
        word(out, 0);
        word(out, 0);
        word(out, width);
        word(out, height);
        // A packed field of 0 means no local palette and no interlacing, so every frame uses the
        // global palette.
        out.push_back(0);
        std::vector<std::uint8_t> indices(f.pixels.size());
        for (std::size_t i = 0; i < f.pixels.size(); ++i)
            indices[i] = indexOf[bucketOf(f.pixels[i])];
        compress(indices, out);
    }
    // The trailer byte ends the file.
    out.push_back(0x3B);
    return out;
}

} // namespace content
