/*
 * Builds a small world in memory and saves it. sampleObjects fills the object table with pictures
 * for start and exit and five object kinds, objectFor maps each character of the 20 x 15 text map
 * to an object number, and writeSampleWorld writes the objects, the starting effect table, the
 * text colour and level 1 into the world folder. kMap must have as many rows and columns as
 * mapsizeY and mapsizeX, since cells are read from it by position.
 */
#include "tools/sampleworld/sampleworld.h"

#include "worlddata/effects.h"
#include "worlddata/level.h"
#include "worlddata/objectfile.h"
#include "worlddata/worldfolder.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using worlddata::ObjectDef;

// The sample's own object numbers; start and exit come from worlddata's constants, and 0 stands
// for an empty cell.
constexpr int kEarth = 3, kWall = 4, kBoulder = 5, kGem = 6, kSteel = 7;

// One row per line; the legend maps each character to an object number.
constexpr std::array<std::string_view, 15> kMap = {
    "####################",
    "#S...o....*....o...#",
    "#....o..*....oo....#",
    "#...........#####..#",
    "#..*..ooo.......*..#",
    "#.......*..o.......#",
    "#====....o...====..#",
    "#.....*.......*....#",
    "#..o.....   .....o.#",
    "#....*...   ..*....#",
    "#..oo....o.........#",
    "#........*...oo..*.#",
    "#.*..o.......o.....#",
    "#.........*......E.#",
    "####################",
};

// Any character outside this switch throws logic_error; the map is converted after main.cfg,
// sfx.cfg and the colour are written, so those files already exist when it throws.
int objectFor(char c) {
    switch (c) {
    case ' ': return 0;
    case 'S': return worlddata::kObjectStart;
    case 'E': return worlddata::kObjectFinish;
    case '.': return kEarth;
    case '=': return kWall;
    case 'o': return kBoulder;
    case '*': return kGem;
    case '#': return kSteel;
    }
    throw std::logic_error(std::string("sample map uses an unknown character '") + c + "'");
}

// Sets only aniPic[1][1]; the gem sets [1][1] and [1][2] itself for its two steps.
void setPicture(ObjectDef& o, const std::string& picture) { o.aniPic[1][1] = picture; }

worlddata::WorldObjects sampleObjects() {
    worlddata::WorldObjects world;
    auto& objects = world.objects;
    // Start and exit get pictures only; their other fields stay as the table holds them.
    setPicture(objects[worlddata::kObjectStart], "start");
    setPicture(objects[worlddata::kObjectFinish], "exit");

    ObjectDef& earth = objects[kEarth];
    earth.exists = true;
    earth.name = "Earth";
    earth.type = "earth";
    setPicture(earth, "earth");
    earth.destroyableExp1 = earth.destroyableExp2 = earth.destroyableExp3 = true;

    ObjectDef& wall = objects[kWall];
    wall.exists = true;
    wall.name = "Brick Wall";
    wall.type = "block";
    setPicture(wall, "wall");
    wall.destroyableExp1 = wall.destroyableExp2 = wall.destroyableExp3 = true;

    ObjectDef& boulder = objects[kBoulder];
    boulder.exists = true;
    boulder.name = "Boulder";
    boulder.type = "block";
    setPicture(boulder, "boulder");
    // Boulder and gem both fall and slide off sideways; only the boulder is pushable.
    boulder.canFall = boulder.sideFall = boulder.pushable = true;
    boulder.deathOnHeadbut = true;
    boulder.destroyableExp1 = boulder.destroyableExp2 = boulder.destroyableExp3 = true;

    ObjectDef& gem = objects[kGem];
    gem.exists = true;
    gem.name = "Gem";
    gem.type = "pickup";
    gem.aniSteps = 2;
    gem.aniPic[1][1] = "gem1";
    gem.aniPic[1][2] = "gem2";
    gem.canFall = gem.sideFall = true;
    gem.deathOnHeadbut = true;
    gem.destroyableExp1 = gem.destroyableExp2 = gem.destroyableExp3 = true;

    ObjectDef& steel = objects[kSteel];
    steel.exists = true;
    // Steel is the border and, unlike the other four, gets none of the destroyable flags.
    steel.border = true;
    steel.name = "Steel";
    steel.type = "block";
    setPicture(steel, "steel");
    return world;
}

} // namespace

void writeSampleWorld(const fs::path& gameFolder, const std::string& name) {
    const fs::path folder = worlddata::worldFolder(gameFolder, name);
    fs::create_directories(folder);
    worlddata::saveObjectFile(folder / "main.cfg", sampleObjects());
    worlddata::saveEffectsFile(folder / "sfx.cfg", worlddata::EffectTable{});
    worlddata::writeTextColour(folder, {255, 220, 120});

    worlddata::leveldata level;
    level.name = "First Steps";
    level.mapsizeX = 20;
    level.mapsizeY = 15;
    // 8 of the map's 13 gems are needed to win.
    level.diamondsToWin = 8;
    level.timeLeft = 150;
    worlddata::setPace(level, worlddata::kStandardPace);
    worlddata::LevelMap map;
    for (int y = 1; y <= level.mapsizeY; ++y)
        for (int x = 1; x <= level.mapsizeX; ++x)
            map.at(x, y) = objectFor(kMap[y - 1][x - 1]);
    worlddata::writeLevel(folder, worlddata::levelBaseName(1), level, "Gemtrove", map);
}
