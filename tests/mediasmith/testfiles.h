#pragma once
// Waves and BMP files built byte by byte for the media editor's tests (independent of the code
// under test), and whole-file reading and writing.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mediatest {

using Bytes = std::vector<std::uint8_t>;

void writeFile(const std::filesystem::path& file, const Bytes& bytes);
void writeFile(const std::filesystem::path& file, const std::string& text);
Bytes readFile(const std::filesystem::path& file);

// A PCM wave of `frames` frames: 8-bit samples 128 + 3 * i + channel, 16-bit samples
// 1000 * i - 3000 + 7 * channel.
Bytes pcmWave(int bits, int channels, std::uint32_t rate, int frames, std::uint16_t format = 1);
// The wave's first sample of `channel` as the game's decoder gives it (16-bit).
std::int16_t firstSample(int bits, int channel);

// A BMP file of the given depth (8 with a palette of the pixels' colours, 24, or 32 with a
// fourth byte of 0); `pixels` are 0x00RRGGBB, rows top to bottom.
Bytes bitmapFile(int bits, int width, int height, const std::vector<std::uint32_t>& pixels);

} // namespace mediatest
