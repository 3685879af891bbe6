#pragma once
// How patterns become a module. A world's module follows the order numbers the game jumps
// to; the title and ending modules simply loop.

#include "content/music/composer.h"
#include "content/music/instruments.h"
#include "content/music/xmmodule.h"

#include <string>
#include <vector>

namespace music {

// Orders of a world's module.
constexpr int kOrderIntro = 0;    // the cave has slid in; the intro ends in its hold
constexpr int kOrderTheme = 1;    // the player is in the cave; the theme loops back here
constexpr int kOrderDeath = 2;    // death or time up
constexpr int kOrderFinish = 3;   // the exit is reached
constexpr int kOrderGameOver = 4; // game over
constexpr int kOrderSilence = 5;  // the silent pattern phrases 2 to 4 end in; loops on itself

struct WorldSong {
    std::string name;
    int bpm = 125;
    Palette palette;
    // The intro plays while the player waits to appear, which takes longer or shorter with
    // the level's pace. So it is a short opening that ends in a hold: a phrase that repeats
    // on itself (over what the opening leaves sounding) until the game jumps to the theme.
    // The opening must be over before the shortest wait, so that it is never cut.
    XmPattern intro;
    XmPattern introHold;
    std::vector<XmPattern> theme; // one or more parts; the last returns to the first
    XmPattern death, finish, gameOver;
    // Every world's module sits at one loudness, its intro as loud as its theme: the notes of
    // the whole module are turned by `levelDb`, those of the intro and its hold further by
    // `introLevelDb`.
    double levelDb = 0;
    double introLevelDb = 0;
};

// Orders: 0 intro, 1 first theme part, 2 death, 3 finish, 4 game over, 5 silence, then the
// further theme parts, then the intro's hold. The intro jumps to its hold, which jumps to
// itself, so the theme starts only when the game jumps to it. The first theme part jumps on
// to order 6 (or back to 1 when it is the only part), the last part back to 1; phrases 2 to 4
// end with a jump to the silence, which jumps to itself. The phrases and the silence first
// release whatever still sounds.
XmModule arrangeWorldSong(const WorldSong& song);
// The order of the intro's hold in a module arranged from `song`.
int introHoldOrder(const WorldSong& song);

struct LoopingSong {
    std::string name;
    int bpm = 125;
    Palette palette;
    std::vector<XmPattern> sections; // played in order, then from the start again
};
XmModule arrangeLoopingSong(const LoopingSong& song);

} // namespace music
