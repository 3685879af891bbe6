/*
 * Builds little-endian RIFF wave and BMP files byte by byte through the put16, put32 and putTag
 * helpers, and reads or writes whole files as byte vectors. pcmWave writes a 44-byte header
 * followed by interleaved samples from a fixed formula, and firstSample gives the value frame 0 of
 * that formula has on the 16-bit scale. bitmapFile writes the 14-byte file header, the 40-byte
 * info header, a 256-entry palette at 8 bits, and then the rows bottom to top, each padded to a
 * multiple of 4 bytes. The builders share no state, so they can be called in any order.
 */
#include "testfiles.h"

#include <fstream>
#include <iterator>
#include <map>

namespace mediatest {

namespace fs = std::filesystem;

namespace {

// Writes the low 16 bits low byte first and drops any higher bits. For example, 0x1234 becomes 34
// 12.
void put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Writes four bytes low byte first, as two halves. For example, 0x11223344 becomes 44 33 22 11.
void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Copies exactly four characters, so every tag passed in has at least four.
void putTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

void writeFile(const fs::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeFile(const fs::path& file, const std::string& text) { writeFile(file, Bytes(text.begin(), text.end())); }

// The istreambuf_iterator pair copies every byte up to the end of the file. A file that cannot be
// opened yields an empty vector.
Bytes readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes pcmWave(int bits, int channels, std::uint32_t rate, int frames, std::uint16_t format) {
    // Bytes per frame. Two channels at 16 bits give 4.
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    const std::uint32_t dataSize = blockAlign * static_cast<std::uint32_t>(frames);
    Bytes out;
    putTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
    // data chunk header, plus the samples.
    put32(out, 36 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, format);
    put16(out, static_cast<std::uint32_t>(channels));
    put32(out, rate);
    // Byte rate. At 22050 Hz with blockAlign 4 this is 88200.
    put32(out, rate * blockAlign);
    put16(out, blockAlign);
    put16(out, static_cast<std::uint32_t>(bits));
    putTag(out, "data");
    put32(out, dataSize);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            // 8-bit samples are unsigned around 128 and are truncated to a byte, so frame 30 of
            // channel 1 is 219. 16-bit samples are signed and start at -3000.
            if (bits == 8)
                out.push_back(static_cast<std::uint8_t>(128 + 3 * i + c));
            else
                put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(1000 * i - 3000 + 7 * c)));
        }
    return out;
}

std::int16_t firstSample(int bits, int channel) {
    // The 8-bit value of frame 0 is 128 + channel; taking away 128 and scaling by 256 gives
    // channel * 256. A 16-bit channel 1 gives -2993.
    return static_cast<std::int16_t>(bits == 8 ? channel * 256 : -3000 + 7 * channel);
}

Bytes bitmapFile(int bits, int width, int height, const std::vector<std::uint32_t>& pixels) {
    // Each distinct colour gets the next index in order of its first appearance in pixels.
    // try_emplace leaves a repeated colour with its first index.
    std::map<std::uint32_t, int> palette;
    if (bits == 8)
        for (std::uint32_t pixel : pixels)
            palette.try_emplace(pixel, static_cast<int>(palette.size()));
    // Rounds each row up to whole 32-bit words. Width 2 at 24 bits is 48 bits, which becomes 2
    // words, so 8 bytes with 2 bytes of padding.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(width * bits) + 31) / 32) * 4;
    const std::uint32_t paletteBytes = bits == 8 ? 256 * 4 : 0;
    // The file header, the info header and the palette, which is 1024 bytes at 8 bits and absent
    // otherwise.
    const std::uint32_t pixelOffset = 14 + 40 + paletteBytes;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    Bytes out;
    out.reserve(pixelOffset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelOffset + imageBytes);
    put32(out, 0);
    put32(out, pixelOffset);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height)); // positive: rows bottom to top
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(bits));
    put32(out, 0); // no compression
    put32(out, imageBytes);
    // The horizontal and vertical resolution fields, followed by the colours-used field and the
    // important-colours field.
    put32(out, 2835);
    put32(out, 2835);
    put32(out, bits == 8 ? 256 : 0);
    put32(out, 0);
    if (bits == 8) {
        Bytes table(256 * 4, 0);
        for (const auto& [colour, index] : palette) {
            // Palette entries are blue, green, red, with the fourth byte left 0 from the table's
            // fill. The low byte of 0x00RRGGBB is blue.
            table[index * 4] = static_cast<std::uint8_t>(colour);
            table[index * 4 + 1] = static_cast<std::uint8_t>(colour >> 8);
            table[index * 4 + 2] = static_cast<std::uint8_t>(colour >> 16);
        }
        for (std::uint8_t byte : table)
            out.push_back(byte);
    }
    // Walks the top-to-bottom pixels from the last row up, to match the positive height.
    for (int y = height - 1; y >= 0; --y) {
        Bytes row;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * width + x)];
            if (bits == 8) {
                row.push_back(static_cast<std::uint8_t>(palette.at(pixel)));
                continue;
            }
            // Writes blue, green, red. The 32-bit depth adds a zero fourth byte.
            row.push_back(static_cast<std::uint8_t>(pixel));
            row.push_back(static_cast<std::uint8_t>(pixel >> 8));
            row.push_back(static_cast<std::uint8_t>(pixel >> 16));
            if (bits == 32)
                row.push_back(0);
        }
        // Pads the row with zeros up to rowBytes.
        row.resize(rowBytes, 0);
        for (std::uint8_t byte : row)
            out.push_back(byte);
    }
    return out;
}

} // namespace mediatest
