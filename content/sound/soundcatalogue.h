#pragma once
// The names of the default content's sounds and what each is for, so that the content
// generator can wire events, the HUD and the explosions to them without repeating the names.
//
// A numbered family with base B and n variants is the waves B1 .. Bn; object events name it by
// its base and variant count. An unnumbered family is one wave whose name is the base itself
// (HUD sounds, explosions, start and finish, gates, menu sounds are played by their full name).

#include <string>
#include <string_view>
#include <vector>

namespace sound {

enum class SoundRole {
    // movement and objects (object and player events)
    Dig, Walk, Push, BoulderRoll, BoulderLand, GemRoll, GemLand, Collect, Bonus,
    AmoebaExist, AmoebaGrow, AmoebaClosed, AmoebaOpened, WallGrow, SlimeThrough,
    TransformerOn, TransformerThrough, Spawn,
    // explosion table
    Explosion1, Explosion2, Explosion3,
    // HUD
    TimeCountdown, TimeUp, EnoughGems, ExtraLife,
    // start and finish objects
    Start, Finish,
    // the world's gate files "torzu.wav" and "torlauf.wav"
    GateClose, GateMove,
    // the game's own sounds in "data": "bong.wav", "click.wav", "select.wav"
    MenuBong, MenuClick, MenuSelect,
};

struct SoundFamily {
    SoundRole role;
    std::string_view base;
    int variants;        // 1..9
    bool numbered;       // names are base + "1".."n"; otherwise the name is the base
    std::string_view use; // where the content uses it
};

// Every sound of a world, in the order renderWorldSounds returns them.
const std::vector<SoundFamily>& worldSoundFamilies();
// The sounds of the game's "data" folder (title screen and ending).
const std::vector<SoundFamily>& gameSoundFamilies();
// Throws std::out_of_range when no family has this role.
const SoundFamily& soundFamily(SoundRole role);

// Name of variant `variant` (1..n) of a family: "dig3", or "torzu" for an unnumbered one.
std::string soundName(const SoundFamily& family, int variant = 1);
// The countdown sound heard when n (1..9) time units are left: "time1".."time9".
std::string countdownSoundName(int n);

} // namespace sound
