#pragma once
// Pictures from and to files for the media editor: import reads BMP files of every depth Qt
// reads (1, 4, 8, 16, 24 and 32 bits) and, as a convenience, PNG; export writes 24-bit BMP.

#include "worlddata/medialist.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace mediasmith {

// Reads a BMP or PNG picture, told by its content, not its name. Pixels less than half opaque
// become `keyColour` when one is given, so what was see-through in the file stays see-through
// under the entry's colour key. Throws FileError naming the file and the reason.
worlddata::Picture readPictureFile(const std::filesystem::path& file, std::optional<std::uint32_t> keyColour);

// The bytes of a 24-bit BMP file holding the picture.
std::string bitmapBytes(const worlddata::Picture& picture);

// Writes the picture as a 24-bit BMP file, replacing the file only once the new one is complete.
// Throws FileError (also for an entry without a picture).
void writeBitmapFile(const std::filesystem::path& file, const worlddata::Picture& picture);

} // namespace mediasmith
