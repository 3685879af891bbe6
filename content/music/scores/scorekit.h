#pragma once
// Shared material of the scores: instrument presets that palettes start from, and the
// drum grooves most songs use.

#include "content/music/arrangement.h"
#include "content/music/composer.h"
#include "content/music/instruments.h"

namespace music::scores {

// Presets, tuned to sit together in a mix; each score adjusts them to its world.
TonalSpec squareLead();
TonalSpec sawBass();
TonalSpec chorusPad();
TonalSpec trianglePluck();
Palette basicPalette();

// One bar of 16 rows each.
namespace groove {
inline constexpr Groove rock{"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x."};
inline constexpr Groove fourOnFloor{"x...x...x...x...", "....x.......x...", "..x...x...x...x."};
inline constexpr Groove halfTime{"x.........x.....", "........x.......", "x.x.x.x.x.x.x.x."};
inline constexpr Groove drive{"x..x..x.x..x..x.", "....x.......x..o", "xoxoxoxoxoxoxoxo"};
inline constexpr Groove shuffle{"x.....x...x.....", "....x..o....x...", "x..x.xx..x.xx..x"};
inline constexpr Groove sparse{"x...............", "........x.......", "....x.......x..."};
inline constexpr Groove fill{"x.......x.x.....", "....x.x.xxxxxxxx", "x.x.x.x........."};
inline constexpr Groove crashIn{"x.......x.......", "....x.......x...", "c.x.x.x.x.x.x.x."};
inline constexpr Groove crashHit{"x...............", "................", "c..............."};
} // namespace groove

} // namespace music::scores
