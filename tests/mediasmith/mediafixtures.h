#pragma once
// Small fixtures for the media editor's tests: a game folder with one world, waves and BMP
// files built byte by byte (independent of the code under test), and entry comparison.

#include "mediasmith/mediaworld.h"
#include "worlddata/medialist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mediatest {

using Bytes = std::vector<std::uint8_t>;

// A fresh game folder (with "worlds" and the game program) holding the world "W".
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return root_; }
    std::filesystem::path world() const { return root_ / "worlds" / "W"; }
    std::filesystem::path file(const std::string& name) const { return root_ / name; }
    // Opens "W" and activates it once, as the editor window does when it first shows.
    mediasmith::MediaWorld open() const;

private:
    std::filesystem::path root_;
};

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

worlddata::SoundEntry soundEntry(const std::string& name, Bytes wave);
worlddata::GraphicsEntry graphicsEntry(const std::string& name, const std::vector<std::uint32_t>& pixels);

std::vector<std::string> names(const worlddata::SoundList& list);
std::vector<std::string> names(const worlddata::GraphicsList& list);

void expectSameEntries(const worlddata::GraphicsList& a, const worlddata::GraphicsList& b);
void expectSameEntries(const worlddata::SoundList& a, const worlddata::SoundList& b);

} // namespace mediatest
