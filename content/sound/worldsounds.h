#pragma once
// Renders the default content's sounds as RIFF WAVE bytes, named as the catalogue says.

#include "content/sound/soundcatalogue.h"
#include "content/sound/soundtheme.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

struct NamedWave {
    std::string name;
    SoundRole role;
    int variant = 1; // 1..n within its family
    std::vector<std::uint8_t> wave; // 44.1 kHz 16-bit mono RIFF WAVE
};

// Every sound of a world in the order of worldSoundFamilies(), variants in order.
// The same theme always gives the same bytes.
std::vector<NamedWave> renderWorldSounds(const SoundTheme& theme);
// The game's own sounds for "data": bong, click, select.
std::vector<NamedWave> renderGameSounds();

} // namespace sound
