#pragma once
// The media editor's built-in placeholders for new entries: a short silence for sounds and the
// empty 40 x 40 picture "blank" for pictures.

#include "worlddata/medialist.h"

#include <cstdint>
#include <vector>

namespace mediasmith {

// A tenth of a second of silence: 16-bit mono PCM at 44100 Hz.
const std::vector<std::uint8_t>& silentWave();

// "blank": 40 x 40 pixels, all of them magenta, so with the editor's magenta key nothing shows.
const worlddata::Picture& blankPicture();

} // namespace mediasmith
