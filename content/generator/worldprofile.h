#pragma once
// What makes each world of the default content its own: the folder name, where its pictures,
// sounds and music come from, its text colour, the names of its objects and the tuning of
// their behaviour. Every world uses the same object numbers (objectset.h).

#include "content/art/worldtheme.h"
#include "worlddata/worldfolder.h"

#include <string>
#include <vector>

namespace content {

// The names a world gives to the objects of the standard set.
struct ObjectNames {
    std::string earth, wall, steel, border, boulder, gem;
    std::string enemyA, enemyB, ally, amoeba;
    std::string growWallH, growWallV, growWallAll;
    std::string slime, transformer, respawner, converter;
    std::string extraLife, extraTime, key, bomb;
};

// Behaviour numbers that differ between worlds.
struct Tuning {
    int boulderHeavyness = 2;     // a push succeeds once in this many tries
    std::string enemyAMove = "left";  // the wall the enemy keeps on its side
    std::string enemyBMove = "right";
    int amoebaRatio = 40;         // larger grows slower
    int amoebaFullTime = 90;      // time units before an amoeba with room left turns to boulders
    int slimePermeability = 1;    // a rock passes once in about 20 x this many steps
    int transformDelay = 40;      // time units a switched-on transformer works
    int extraTime = 20;           // time units an extra-time pickup gives
};

struct WorldProfile {
    std::string folder;           // the world's folder name under "worlds"
    art::WorldTheme art;          // its pictures (drawn for the world's own lists)
    std::string soundTheme;       // the sound theme's name
    std::string music;            // the world whose module it plays; empty: no music
    std::string mediaWorld;       // non-empty: the world is linked and takes its lists from there
    worlddata::TextColour textColour;
    ObjectNames names;
    Tuning tuning;
};

// The ten main worlds, in playing order.
const std::vector<WorldProfile>& mainWorldProfiles();
// The world that holds the bonus worlds' shared pictures and sounds; never played itself. Its
// name starts with "B-Vosk-", so the game counts it as built in and does not offer it as a
// custom game.
const WorldProfile& bonusMediaProfile();
// The files the seventeen bonus worlds share (linked to bonusMediaProfile()).
const WorldProfile& bonusWorldProfile();
// The Beta World reward: its own objects, linked to a main world's media.
const WorldProfile& betaWorldProfile();

// The seventeen bonus worlds, in the order the game unlocks them.
const std::vector<std::string>& bonusWorldNames();
inline constexpr const char* kBetaWorld = "BetaWorld";

// The profile of a world folder name (main, bonus, bonus media or Beta); throws
// std::out_of_range for any other name.
const WorldProfile& profileFor(const std::string& world);

} // namespace content
