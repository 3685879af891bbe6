#pragma once
// The default content's music as XM module bytes: one module per main world (with the
// order layout of arrangement.h), the title music ("music.dat" in "data") and the ending
// music ("endmusic.dat" in "data"). The same call always gives the same bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace music {

// The ten main worlds, in playing order.
const std::vector<std::string>& musicWorlds();
// Throws std::out_of_range for a world without music.
std::vector<std::uint8_t> renderWorldModule(std::string_view world);
std::vector<std::uint8_t> renderTitleModule();
std::vector<std::uint8_t> renderEndingModule();

} // namespace music
