#pragma once
// One score per module: the ten main worlds, the title and the ending.

#include "content/music/arrangement.h"

namespace music::scores {

WorldSong classicWorld();
WorldSong frozenTimes();
WorldSong microCosmos();
WorldSong subDives();
WorldSong doomedChambers();
WorldSong techWorld();
WorldSong scaryUndergrounds();
WorldSong allYourSpaceBase();
WorldSong volcanoGrounds();
WorldSong masterCaves();
LoopingSong title();
LoopingSong ending();

} // namespace music::scores
