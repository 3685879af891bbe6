#pragma once
// JPEG pictures: decoding for the game's loading, gate, title and ending pictures, and encoding
// for the content build.

#include "worlddata/medialist.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace platform {

class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws JpegError with `name` in the message when the bytes are not a readable JPEG.
worlddata::Picture decodeJpeg(const std::vector<std::uint8_t>& bytes, const std::string& name = "picture");
worlddata::Picture loadJpeg(const std::filesystem::path& file);

std::vector<std::uint8_t> encodeJpeg(const worlddata::Picture& picture, int quality = 90);

} // namespace platform
