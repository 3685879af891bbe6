#pragma once
// A world's look: its palette and the motifs its pictures are drawn with. The ten main worlds
// and the shared look of the bonus worlds are defined here.

#include "content/art/color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace art {

enum class EarthMotif { Soil, Snow, Tissue, Sand, Rubble, Circuit, GraveDirt, Regolith, Ash, Sandstone, Candy };
enum class WallMotif { Brick, IceBlock, Membrane, Coral, Masonry, Crate, MossyStone, HullPlate, Basalt, Marble, Tiles };
enum class SteelMotif { Riveted, Glacier, Shell, Tread, Runestone };
enum class BoulderMotif { Rock, FrostRock, Pod, Barnacle, Skull, MetalBall, Pumpkin, Asteroid, LavaRock, MarbleBall, Truffle };
enum class GemMotif { Brilliant, Crystal, Nucleus, Pearl, StepCut, Chip, Orb, Shard, FlameGem, Trillion, Star };
enum class CreatureMotif {
    Bug, Butterfly, Bat, Snowflake, Virus, Microbe, Fish, Jelly, Skull, Spider, Ghost, Drone, Saucer, Alien, Flame
};
enum class BackgroundMotif { Cavern, Frost, Cells, Deep, Chambers, Grid, Mist, Stars, Embers, Columns, Sweets };

struct CreatureLook {
    CreatureMotif motif = CreatureMotif::Bug;
    Rgb body;
    Rgb accent;
};

struct WorldTheme {
    std::string name;   // the world's name, e.g. "Classic-World"; written on its scenes
    std::uint32_t seed = 1;

    EarthMotif earth = EarthMotif::Soil;
    WallMotif wall = WallMotif::Brick;
    SteelMotif steel = SteelMotif::Riveted;
    BoulderMotif boulder = BoulderMotif::Rock;
    GemMotif gem = GemMotif::Brilliant;
    BackgroundMotif background = BackgroundMotif::Cavern;
    CreatureLook enemyA, enemyB;

    Rgb outline;        // the dark edge around every object
    Rgb earthBase, earthDark, earthLight, earthSpeck;
    Rgb wallBase, wallMortar;
    Rgb steelBase, borderBase;
    Rgb exitFrame;      // the exit's stone frame and door fittings: keeps the exit apart from walls
    Rgb boulderBase;
    Rgb gemBase;
    Rgb allyBody;
    Rgb amoebaBase;
    Rgb slimeBase;
    Rgb playerHelmet, playerSuit, playerTrim, playerBoots;
    Rgb accent;         // magic and energy: the open exit, transformers, respawners, sparkles
    Rgb fireCore, fireOuter;
    Rgb bgDeep, bgDetail;
    Rgb hudText;        // digits and HUD highlights
    Rgb skyTop, skyBottom; // the scenes' backdrop
    Rgb caption;        // a caption colour that reads on this world's scenes
};

// The ten main worlds, in playing order.
const std::vector<WorldTheme>& mainWorldThemes();
// The look all bonus worlds share.
const WorldTheme& bonusWorldTheme();

} // namespace art
