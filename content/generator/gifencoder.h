#pragma once
// A small encoder of animated GIF pictures (GIF89a): one palette of up to 256 colours chosen
// for all frames by median cut, LZW-compressed frames, and a loop that never ends.

#include "worlddata/medialist.h"

#include <cstdint>
#include <vector>

namespace content {

// All frames must have the same size (at most 65535 x 65535). `delay` is in hundredths of a
// second. Throws std::invalid_argument for no frames or frames of different sizes.
std::vector<std::uint8_t> encodeAnimatedGif(const std::vector<worlddata::Picture>& frames, int delay);

} // namespace content
