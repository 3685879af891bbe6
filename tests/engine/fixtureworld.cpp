/*
 * Builds throwaway folders and writes two small worlds to disk for tests that load a world from
 * files. TempFolder gives each instance its own folder under the system temp directory and removes
 * it on destruction. Each writer makes the world's folder, defines objects by number, saves them
 * with an empty effects table and writes level 1. "Tiny" is a 20 x 15 earth map in a steel border
 * with a single row of items. "Lively" is drawn from text rows whose characters map to object
 * numbers.
 */
#include "fixtureworld.h"

#include "worlddata/effects.h"
#include "worlddata/level.h"
#include "worlddata/objectfile.h"

#include <atomic>
#include <string>
#include <unistd.h>

namespace enginetest {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // Shared by every instance, so two folders made in one process get different names.
    static std::atomic<int> counter = 0;
    path_ = fs::temp_directory_path() /
            ("gemtrove-engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears any folder left at the same path, for example from an earlier run that had the same
    // process id.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error code overload keeps the destructor from throwing if removal fails.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void writeTinyWorld(const fs::path& gameFolder) {
    const fs::path world = gameFolder / "worlds" / "Tiny";
    fs::create_directories(world);

    worlddata::WorldObjects objects;
    // Returns a reference into the table so the caller can go on setting fields of the same
    // definition.
    auto define = [&](int n, const char* name, const char* type) -> worlddata::ObjectDef& {
        worlddata::ObjectDef& o = objects.objects[n];
        o.exists = true;
        o.name = name;
        o.type = type;
        return o;
    };
    define(3, "Steel", worlddata::type::block).sideFall = false;
    define(4, "Earth", worlddata::type::earth);
    worlddata::ObjectDef& diamond = define(5, "Diamond", worlddata::type::pickup);
    diamond.canFall = true;
    diamond.sideFall = true;
    diamond.upDiamonds = 1;
    diamond.upScore1 = 10;
    diamond.onCollect.sound = "ping";
    diamond.onCollect.variants = 3;
    worlddata::saveObjectFile(world / "main.cfg", objects);
    worlddata::saveEffectsFile(world / "sfx.cfg", worlddata::EffectTable{});

    worlddata::leveldata level;
    level.name = "Tiny";
    level.mapsizeX = 20;
    level.mapsizeY = 15;
    level.diamondsToWin = 2;
    level.timeLeft = 30;
    level.speed = 1;
    level.finetuning = 0;
    worlddata::LevelMap map;
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 20; ++x)
            map.at(x, y) = (x == 1 || y == 1 || x == 20 || y == 15) ? 3 : 4;
    // Values for columns 3 to 10 of row 3: two diamonds (5) with earth between them, plus the
    // values 1 and 2 at the two ends.
    const int row3[] = {1, 4, 5, 4, 5, 4, 4, 2}; // columns 3..10
    for (int i = 0; i < 8; ++i)
        map.at(3 + i, 3) = row3[i];
    map.at(3, 4) = 3; // the diamonds rest on earth; the start on steel
    worlddata::writeLevel(world, worlddata::levelBaseName(1), level, "Test", map);
}

void writeLivelyWorld(const fs::path& gameFolder) {
    const fs::path world = gameFolder / "worlds" / "Lively";
    fs::create_directories(world);

    worlddata::WorldObjects objects;
    auto define = [&](int n, const char* name, const char* type) -> worlddata::ObjectDef& {
        worlddata::ObjectDef& o = objects.objects[n];
        o.exists = true;
        o.name = name;
        o.type = type;
        return o;
    };
    define(3, "Steel", worlddata::type::block).sideFall = false;
    define(4, "Earth", worlddata::type::earth);
    worlddata::ObjectDef& diamond = define(5, "Diamond", worlddata::type::pickup);
    // The chained assignment sets both canFall and sideFall to true.
    diamond.canFall = diamond.sideFall = true;
    diamond.upDiamonds = 1;
    diamond.upScore1 = 10;
    worlddata::ObjectDef& rock = define(6, "Rock", worlddata::type::block);
    rock.canFall = rock.sideFall = rock.deathOnHeadbut = true;
    rock.transform = 5;
    worlddata::ObjectDef& walker = define(7, "Walker", worlddata::type::enemy);
    walker.movingType = "right";
    walker.radius = 1;
    walker.explosionType = 1;
    walker.spawn = 5;
    walker.destroyableExp1 = walker.destroyableExp2 = walker.destroyableExp3 = true;
    worlddata::ObjectDef& amoeba = define(8, "Amoeba", worlddata::type::amoeba);
    amoeba.growingRatio = 16;
    amoeba.fullNumber = 4;
    amoeba.closedSpawn = amoeba.openedSpawn = 5;
    worlddata::ObjectDef& transformer = define(9, "Transformer", worlddata::type::transformer);
    transformer.activeOnFall = true;
    transformer.transformDelay = 60;
    worlddata::saveObjectFile(world / "main.cfg", objects);
    worlddata::saveEffectsFile(world / "sfx.cfg", worlddata::EffectTable{});

    const char* rows[] = {
        "####################", "#........o........E#", "#S.................#", "#...o..## ##.......#",
        "#......#   ........#", "#...T..# #>#.......#", "#... ..#   #.......#", "#... ..#####.......#",
        "#..##############..#", "#..#a           *..#", "#..##############..#", "#..................#",
        "#..................#", "#..................#", "####################",
    };
    // A character's index in this string is its object number, so '#' gives 3 (Steel), '.' 4
    // (Earth), 'o' 6 (Rock), '>' 7 (Walker), 'a' 8 (Amoeba) and 'T' 9 (Transformer).
    const std::string legend = " SE#.*o>aT";
    worlddata::leveldata level;
    level.name = "Lively";
    level.mapsizeX = 20;
    level.mapsizeY = 15;
    level.diamondsToWin = 14;
    level.timeLeft = 150;
    level.speed = 1;
    level.finetuning = 0;
    worlddata::LevelMap map;
    // The map is 1-based while the text rows are 0-based, hence rows[y - 1][x - 1].
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 20; ++x)
            map.at(x, y) = static_cast<std::int32_t>(legend.find(rows[y - 1][x - 1]));
    worlddata::writeLevel(world, worlddata::levelBaseName(1), level, "Test", map);
}

} // namespace enginetest
