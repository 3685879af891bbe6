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
constexpr int kOrderIntro = 0;    // the cave has slid in; runs on into the theme
constexpr int kOrderTheme = 1;    // the player is in the cave; the theme loops back here
constexpr int kOrderDeath = 2;    // death or time up
constexpr int kOrderFinish = 3;   // the exit is reached
constexpr int kOrderGameOver = 4; // game over
constexpr int kOrderSilence = 5;  // the silent pattern phrases 2 to 4 end in; loops on itself

struct WorldSong {
    std::string name;
    int bpm = 125;
    Palette palette;
    XmPattern intro;
    std::vector<XmPattern> theme; // one or more parts; the last returns to the first
    XmPattern death, finish, gameOver;
};

// Orders: 0 intro, 1 first theme part, 2 death, 3 finish, 4 game over, 5 silence, then the
// further theme parts. The first theme part jumps on to order 6 (or back to 1 when it is the
// only part), the last part back to 1; phrases 2 to 4 end with a jump to the silence, which
// jumps to itself. The phrases and the silence first release whatever still sounds.
XmModule arrangeWorldSong(const WorldSong& song);

struct LoopingSong {
    std::string name;
    int bpm = 125;
    Palette palette;
    std::vector<XmPattern> sections; // played in order, then from the start again
};
XmModule arrangeLoopingSong(const LoopingSong& song);

} // namespace music
