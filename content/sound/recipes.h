#pragma once
// One recipe per sound role. `v` spreads the variants of a family over -1..1, so that variants
// differ a little in pitch and timbre; the random stream differs per variant as well.

#include "content/sound/random.h"
#include "content/sound/signal.h"
#include "content/sound/soundtheme.h"

namespace sound::recipe {

// movementsounds.cpp
Signal dig(const SoundTheme& theme, Rng& rng, double v);
Signal walk(const SoundTheme& theme, Rng& rng, double v);
Signal push(const SoundTheme& theme, Rng& rng, double v);
Signal boulderRoll(const SoundTheme& theme, Rng& rng, double v);
Signal boulderLand(const SoundTheme& theme, Rng& rng, double v);
Signal gemRoll(const SoundTheme& theme, Rng& rng, double v);
Signal gemLand(const SoundTheme& theme, Rng& rng, double v);

// objectsounds.cpp
Signal collect(const SoundTheme& theme, Rng& rng, double v);
Signal bonus(const SoundTheme& theme, Rng& rng, double v);
Signal amoebaExist(const SoundTheme& theme, Rng& rng, double v);
Signal amoebaGrow(const SoundTheme& theme, Rng& rng, double v);
Signal amoebaClosed(const SoundTheme& theme, Rng& rng, double v);
Signal amoebaOpened(const SoundTheme& theme, Rng& rng, double v);
Signal wallGrow(const SoundTheme& theme, Rng& rng, double v);
Signal slime(const SoundTheme& theme, Rng& rng, double v);
Signal transformerOn(const SoundTheme& theme, Rng& rng, double v);
Signal transformerThrough(const SoundTheme& theme, Rng& rng, double v);
Signal spawn(const SoundTheme& theme, Rng& rng, double v);

// explosionsounds.cpp
Signal explosion(const SoundTheme& theme, Rng& rng, int type); // type 1..3

// signalsounds.cpp
Signal countdown(const SoundTheme& theme, Rng& rng, int remaining); // remaining 1..9
Signal timeUp(const SoundTheme& theme, Rng& rng);
Signal enoughGems(const SoundTheme& theme, Rng& rng);
Signal extraLife(const SoundTheme& theme, Rng& rng);
Signal start(const SoundTheme& theme, Rng& rng);
Signal finish(const SoundTheme& theme, Rng& rng);
Signal gateClose(const SoundTheme& theme, Rng& rng);
Signal gateMove(const SoundTheme& theme, Rng& rng);

// menusounds.cpp: the game's own sounds, the same in every world
Signal menuBong(Rng& rng);
Signal menuClick(Rng& rng);
Signal menuSelect(Rng& rng);

} // namespace sound::recipe
