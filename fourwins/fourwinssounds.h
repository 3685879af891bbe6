#pragma once
// The built-in sounds of the four-in-a-row game, synthesized in code as 44.1 kHz 16-bit waves.

#include "fourwins/fourwinsgame.h"

#include <cstdint>
#include <vector>

namespace fourwins {

// "dia" (player 1 drops), "stone" (player 2 drops), "won" (a round is won): RIFF WAVE bytes.
std::vector<std::uint8_t> makeSound(Sound sound);

} // namespace fourwins
