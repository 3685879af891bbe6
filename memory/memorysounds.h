#pragma once
// The built-in sounds of the memory game, synthesized in code as 44.1 kHz 16-bit waves.

#include "memory/memorygame.h"

#include <cstdint>
#include <vector>

namespace memory {

// "ding" (pair found), "eeet" (mismatch), "yuuhey" (all found): RIFF WAVE bytes.
std::vector<std::uint8_t> makeSound(Sound sound);

} // namespace memory
