#pragma once
// The standard object set of the default content. Every world numbers its objects alike, so the
// level editor's palette and the level sources mean the same in every world; names, pictures,
// sounds and tuning come from the world's profile.

#include "content/generator/worldprofile.h"
#include "worlddata/effects.h"
#include "worlddata/objectdef.h"

#include <memory>

namespace content {

enum ObjectNumber : int {
    kEmpty = 0,
    kStart = 1,
    kExit = 2,
    kEarth = 3,
    kWall = 4,        // brick-like, round, destroyed by explosions
    kSteel = 5,       // indestructible, edged
    kBorder = 6,      // the world's border object
    kBoulder = 7,
    kGem = 8,
    kEnemyA = 9,      // bursts into empty space
    kEnemyB = 10,     // bursts into gems
    kAlly = 11,
    kAmoeba = 12,     // turns to gems when shut in, to boulders when its time is up
    kGrowWallH = 13,
    kGrowWallV = 14,
    kGrowWallAll = 15,
    kSlime = 16,
    kTransformer = 17, // boulders fall through as gems, gems as boulders
    kRespawner = 18,   // opens into a gem when the key is taken
    kConverter = 19,   // turns enemies next to it into gems
    kExtraLife = 20,
    kExtraTime = 21,
    kKey = 22,         // activates the respawners
    kBomb = 23,        // explodes when it lands
};
constexpr int kHighestStandardObject = kBomb;

// The effect names of the standard effects file.
namespace effect {
inline constexpr const char* dust = "dust";
inline constexpr const char* sparkle = "sparkle";
inline constexpr const char* splash = "splash";
inline constexpr const char* smoke = "smoke";
} // namespace effect

// The whole "main.cfg" of a world (heap-allocated: the table is large).
std::unique_ptr<worlddata::WorldObjects> standardObjects(const WorldProfile& profile);

// The whole "sfx.cfg": the blank entry and the art kit's effect animations.
worlddata::EffectTable standardEffects();

} // namespace content
