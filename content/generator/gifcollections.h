#pragma once
// The three collections of small animated pictures among the rewards ("Gif1.zip" .. "Gif3.zip"):
// the gems of the worlds, their creatures, and the miner at work. Each picture is an animated GIF.

#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct NamedFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

constexpr int kGifCollections = 3;
// The pictures of collection n (1..3), named uniquely across all three collections.
std::vector<NamedFile> renderGifCollection(int n);

} // namespace content
