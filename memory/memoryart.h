#pragma once
// The built-in pictures of the memory game, drawn in code: the card back "deck" and front
// "deck2" (60 x 60) and the symbols "ding1".."ding35" (40 x 40, magenta transparent). The
// symbols are seven shapes in five colours, so every two differ in shape or colour.

#include "worlddata/medialist.h"

#include <cstdint>

namespace memory {

constexpr std::uint32_t kCardFrontColour = 0xF4EEDD; // the symbols' edges blend into it

worlddata::Picture makeCardBack();
worlddata::Picture makeCardFront();
// Symbol 1..35.
worlddata::Picture makeSymbol(int symbol);

} // namespace memory
