#pragma once
// The built-in pictures of the four-in-a-row game, drawn in code: the board cell "tile" and
// the pieces "dia1".."dia10" (player 1) and "stone1".."stone10" (player 2), one pair per tile
// set in menu order. All are 40 x 40 with magenta as the transparent colour.

#include "worlddata/medialist.h"

namespace fourwins {

// One board cell: a plate with a round hole through which the piece behind it shows.
worlddata::Picture makeBoardCell();
// Player 1's piece of tile set 1..10.
worlddata::Picture makeDiamond(int tileSet);
// Player 2's piece of tile set 1..10.
worlddata::Picture makeStone(int tileSet);

} // namespace fourwins
