/*
 * Builds the profile of every world the default content writes: the ten main worlds, the bonus
 * media world, the profile the bonus worlds share and the Beta World. Each profile is built on
 * first use inside a function-local static and returned by reference after that. Main worlds take
 * their folder, sound theme and music from their art theme's name; the other profiles start from
 * an existing profile and overwrite fields. profileFor resolves a folder name by trying the main
 * worlds, then the bonus media folder, then the Beta name, then the game's bonus world table, and
 * throws for anything else.
 */
#include "content/generator/worldprofile.h"

#include "gemtrove/progress.h"

#include <stdexcept>

namespace content {

namespace {

// toHex packs 0xRRGGBB, which is split into three 0..255 ints; for example 0xFFD040 gives {255,
// 208, 64}. >> binds tighter than &, so hex >> 16 & 0xFF is (hex >> 16) & 0xFF.
worlddata::TextColour colourOf(art::Rgb c)
{
    const std::uint32_t hex = art::toHex(c);
    return {int(hex >> 16 & 0xFF), int(hex >> 8 & 0xFF), int(hex & 0xFF)};
}

// The folder, sound theme and music all reuse theme.name, so a main world's folder name is also
// the name its sounds and module are looked up by. mediaWorld stays empty, so the writer gives
// each main world its own lists.
WorldProfile mainWorld(const art::WorldTheme& theme, ObjectNames names, Tuning tuning)
{
    WorldProfile p;
    p.folder = theme.name;
    p.art = theme;
    p.soundTheme = theme.name;
    p.music = theme.name;
    p.textColour = colourOf(theme.caption);
    p.names = std::move(names);
    p.tuning = std::move(tuning);
    return p;
}

// Themes 0 to 9 are indexed directly, and the result holds these ten worlds in push order. Each
// name list follows ObjectNames' field order. Each tuning follows Tuning's: heaviness, enemy A and
// B walls, amoeba ratio, amoeba full time, slime permeability, transform delay, extra time. For
// example, the first world's pushes succeed on every try and its amoeba turns after 90 units,
// while the last world's succeed once in three and it gives only 15 units of extra time.
std::vector<WorldProfile> buildMainWorlds()
{
    const auto& themes = art::mainWorldThemes();
    std::vector<WorldProfile> worlds;
    // Names: earth, wall, steel, border, boulder, gem, enemy A (bursts to nothing), enemy B
    // (bursts to gems), ally, amoeba, growing walls (sideways, up-down, all ways), slime,
    // transformer, respawner, converter, extra life, extra time, key, bomb.
    worlds.push_back(mainWorld(themes[0],
        {"Earth", "Brick Wall", "Steel Wall", "Border Steel", "Boulder", "Diamond",
         "Firebug", "Butterfly", "Little Friend", "Green Blob",
         "Creeping Bricks", "Rising Bricks", "Spreading Bricks",
         "Swamp Slime", "Magic Box", "Treasure Vault", "Bug Catcher",
         "Extra Life", "Hourglass", "Vault Key", "Powder Keg"},
        {1, "left", "right", 40, 90, 1, 40, 20}));
    worlds.push_back(mainWorld(themes[1],
        {"Snow", "Ice Wall", "Glacier", "Permafrost", "Frost Rock", "Ice Crystal",
         "Snowflake", "Frost Bat", "Penguin Pal", "Frost Bloom",
         "Ice Sheet", "Icicle Column", "Hoarfrost",
         "Meltwater", "Freezer", "Frozen Cache", "Thaw Trap",
         "Warm Heart", "Frozen Hourglass", "Ice Key", "Ice Bomb"},
        {2, "left", "right", 36, 80, 1, 40, 20}));
    worlds.push_back(mainWorld(themes[2],
        {"Tissue", "Membrane", "Cell Shell", "Outer Shell", "Spore Pod", "Nucleus",
         "Microbe", "Virus", "Helper Cell", "Culture",
         "Cell Wall", "Cell Column", "Tumour",
         "Mucus", "Mutator", "Dormant Cyst", "Antibody Gate",
         "Life Cell", "Time Capsule", "Enzyme Key", "Toxin Sac"},
        {2, "right", "left", 24, 70, 1, 40, 20}));
    worlds.push_back(mainWorld(themes[3],
        {"Sand", "Coral Reef", "Hull Steel", "Diving Bell", "Barnacle Rock", "Pearl",
         "Angler Fish", "Jellyfish", "Seahorse", "Kelp Bed",
         "Reef Ledge", "Reef Pillar", "Reef Bloom",
         "Quicksand", "Clam Machine", "Sunken Chest", "Net Trap",
         "Air Heart", "Air Bubble", "Chest Key", "Depth Charge"},
        {2, "left", "left", 32, 80, 2, 40, 25}));
    worlds.push_back(mainWorld(themes[4],
        {"Rubble", "Masonry", "Runestone", "Dungeon Stone", "Skull Rock", "Blood Ruby",
         "Skull Spirit", "Cave Spider", "Captive", "Rot",
         "Closing Wall", "Falling Gate", "Crypt Growth",
         "Ooze", "Altar", "Sealed Urn", "Soul Cage",
         "Soul Heart", "Sand Glass", "Crypt Key", "Black Powder"},
        {3, "right", "right", 30, 70, 1, 35, 20}));
    worlds.push_back(mainWorld(themes[5],
        {"Circuit Board", "Crate", "Tread Plate", "Chassis", "Steel Ball", "Chip",
         "Drone", "Robo Bug", "Service Bot", "Nanite Swarm",
         "Conveyor Wall", "Piston Wall", "Replicator",
         "Coolant", "Fabricator", "Chip Dispenser", "Recycler",
         "Spare Battery", "Clock Chip", "Access Card", "Charge Pack"},
        {2, "left", "right", 28, 70, 1, 45, 20}));
    worlds.push_back(mainWorld(themes[6],
        {"Grave Dirt", "Mossy Stone", "Tombstone", "Crypt Wall", "Pumpkin", "Soul Orb",
         "Ghost", "Vampire Bat", "Lost Child", "Ectoplasm",
         "Creeping Moss", "Rising Roots", "Haunted Ivy",
         "Bog", "Cauldron", "Coffin", "Exorcist Circle",
         "Second Life", "Candle Clock", "Skeleton Key", "Witch Brew"},
        {2, "right", "left", 30, 70, 2, 40, 20}));
    worlds.push_back(mainWorld(themes[7],
        {"Regolith", "Hull Plate", "Reactor Shield", "Station Hull", "Asteroid", "Energy Shard",
         "Saucer", "Alien", "Cosmonaut", "Space Moss",
         "Force Field", "Beam Column", "Nanofoam",
         "Plasma Gel", "Teleporter", "Supply Pod", "Alien Trap",
         "Oxygen Tank", "Time Warp", "Keycard", "Photon Mine"},
        {2, "left", "right", 26, 70, 1, 40, 25}));
    worlds.push_back(mainWorld(themes[8],
        {"Ash", "Basalt", "Obsidian", "Volcanic Rock", "Lava Rock", "Fire Gem",
         "Flame Imp", "Magma Spider", "Salamander", "Lava Flow",
         "Crust Wall", "Lava Column", "Lava Bloom",
         "Magma Pool", "Forge", "Ember Nest", "Quench Pool",
         "Phoenix Heart", "Sun Dial", "Fire Key", "Sulphur Bomb"},
        {3, "right", "right", 18, 60, 1, 35, 20}));
    worlds.push_back(mainWorld(themes[9],
        {"Sandstone", "Marble", "Gold Steel", "Master Wall", "Marble Ball", "Trillion",
         "Gold Beetle", "Silver Moth", "Apprentice", "Gold Mould",
         "Marble Creep", "Marble Pillar", "Marble Bloom",
         "Quicksilver", "Alchemist Box", "Treasury", "Gilded Cage",
         "Laurel Heart", "Master Clock", "Master Key", "Gold Charge"},
        {3, "left", "right", 20, 60, 2, 35, 15}));
    return worlds;
}

// The bonus media world and the bonus world profile share these names.
ObjectNames bonusNames()
{
    return {"Candy Floss", "Tile Wall", "Tread Block", "Candy Frame", "Truffle", "Lucky Star",
            "Jelly Blob", "Space Pal", "Teddy", "Bubble Gum",
            "Liquorice Wall", "Liquorice Pole", "Liquorice Knot",
            "Syrup", "Candy Machine", "Piggy Bank", "Sugar Trap",
            "Extra Life", "Extra Time", "Candy Key", "Fizz Bomb"};
}

// music is left empty, so no module is written for this world. mediaWorld is also empty, so this
// folder gets the graphics and sound lists the bonus worlds link to.
WorldProfile buildBonusMedia()
{
    WorldProfile p;
    p.folder = "B-Vosk-Media";
    p.art = art::bonusWorldTheme();
    p.soundTheme = "Bonus";
    p.textColour = colourOf(p.art.caption);
    p.names = bonusNames();
    p.tuning = {1, "left", "right", 30, 80, 1, 40, 20};
    return p;
}

// This is a copy of the media profile renamed to "Bonus" and linked to the media folder, so the
// writer gives it a link instead of lists. The second buildBonusMedia call serves only to read the
// folder name.
WorldProfile buildBonusWorld()
{
    WorldProfile p = buildBonusMedia();
    p.folder = "Bonus";
    p.mediaWorld = buildBonusMedia().folder;
    return p;
}

WorldProfile buildBetaWorld()
{
    // All ten main worlds are built here just to copy index 5. Its art and sound theme are kept,
    // but with mediaWorld set, its pictures for the lists are taken from "Tech-World".
    WorldProfile p = buildMainWorlds()[5]; // the test lab look of Tech-World
    p.folder = kBetaWorld;
    p.mediaWorld = "Tech-World";
    p.music = "Tech-World";
    p.textColour = {120, 255, 160};
    p.names.gem = "Beta Chip";
    p.names.enemyA = "Prototype Drone";
    p.names.enemyB = "Glitch";
    p.names.boulder = "Test Weight";
    // The tuning is replaced with the same values the bonus world uses.
    p.tuning = {1, "left", "right", 30, 80, 1, 40, 20};
    return p;
}

} // namespace

const std::vector<WorldProfile>& mainWorldProfiles()
{
    // Function-local statics are initialised once, and thread-safely, on first call. The
    // references returned stay valid for the rest of the program.
    static const std::vector<WorldProfile> worlds = buildMainWorlds();
    return worlds;
}

const WorldProfile& bonusMediaProfile()
{
    static const WorldProfile p = buildBonusMedia();
    return p;
}

const WorldProfile& bonusWorldProfile()
{
    static const WorldProfile p = buildBonusWorld();
    return p;
}

const WorldProfile& betaWorldProfile()
{
    static const WorldProfile p = buildBetaWorld();
    return p;
}

const std::vector<std::string>& bonusWorldNames()
{
    // The game's own table, so the archive holds exactly the worlds the game unpacks.
    static const std::vector<std::string> names(game::bonusWorlds().begin(), game::bonusWorlds().end());
    return names;
}

// Main worlds are checked first, so a main folder name wins over any bonus name. Every name in
// bonusWorldNames() returns the one shared profile whose folder is "Bonus", so a caller cannot
// expect the returned folder to equal `world`.
const WorldProfile& profileFor(const std::string& world)
{
    for (const WorldProfile& p : mainWorldProfiles())
        if (p.folder == world)
            return p;
    if (world == bonusMediaProfile().folder)
        return bonusMediaProfile();
    if (world == kBetaWorld)
        return betaWorldProfile();
    for (const std::string& name : bonusWorldNames())
        if (name == world)
            return bonusWorldProfile();
    throw std::out_of_range("no world of the default content is named \"" + world + "\"");
}

} // namespace content
