/*
 * Creates per-test scratch folders and writes small fixture worlds into a game folder for the
 * loading-sequence tests. TempFolder makes a fresh folder when it is built and deletes it when it
 * is destroyed, so each test starts empty. writeFixtureWorld writes the world's optional media
 * lists, music file and link, then one object, two effects, the text colour and levels 1 and 2. It
 * also writes the test pair into the game folder itself, and last creates the progress files for
 * every world found there. Later calls for other worlds share that game folder and rewrite the
 * test pair.
 */
#include "loaderfixture.h"

#include "gemtrove/progress.h"
#include "worlddata/effects.h"
#include "worlddata/level.h"
#include "worlddata/medialist.h"
#include "worlddata/objectfile.h"
#include "worlddata/textfile.h"
#include "worlddata/wavefile.h"
#include "worlddata/worldfolder.h"

#include <atomic>
#include <unistd.h>

namespace windowtest {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // The counter is atomic and shared by every TempFolder in the process, so two fixtures alive
    // at once get different suffixes; the process id keeps concurrently running test binaries
    // apart.
    static std::atomic<int> counter = 0;
    path_ = fs::temp_directory_path() /
            ("gemtrove-window-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left under the same name by an earlier run before creating the folder, so a
    // test never sees stale files.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing; a folder that cannot be deleted
    // is simply left behind.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

namespace {

// Builds a 20 x 15 level with 1-based coordinates: a cell is border when x is 1 or 20 or y is 1 or
// 15. For example (1, 7) and (20, 15) get object 3 and (2, 2) stays 0. Object 3 is the one object
// defined in main.cfg, and the start object is placed at (3, 3).
void writeLevelPair(const fs::path& folder, const std::string& base, const std::string& name) {
    worlddata::leveldata level;
    level.name = name;
    level.mapsizeX = 20;
    level.mapsizeY = 15;
    level.diamondsToWin = 7;
    level.timeLeft = 99;
    worlddata::setPace(level, worlddata::kStandardPace);
    worlddata::LevelMap map;
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 20; ++x)
            map.at(x, y) = (x == 1 || y == 1 || x == 20 || y == 15) ? 3 : 0;
    map.at(3, 3) = worlddata::kObjectStart;
    // Writes the pair base.cfg and base.dat into the given folder, with "Fixture" as the author.
    worlddata::writeLevel(folder, base, level, "Fixture", map);
}

} // namespace

void writeFixtureWorld(const fs::path& gameFolder, const FixtureWorld& world) {
    const fs::path folder = worlddata::worldFolder(gameFolder, world.name);
    fs::create_directories(folder);

    // The media lists are optional. An empty picture list writes no graphics.dat, and sounds of -1
    // writes no sounds.dat, while 0 writes an empty sounds list.
    if (!world.pictures.empty()) {
        worlddata::GraphicsList graphics;
        for (const std::string& name : world.pictures) {
            worlddata::GraphicsEntry entry;
            entry.name = name;
            // Each picture is 2 x 2 with its first pixel magenta, the colour set as transparent
            // just below.
            entry.picture = {2, 2, {0xFF00FF, 0x102030, 0x102030, 0x102030}};
            entry.transparentColor = worlddata::kMagenta;
            graphics.add(std::move(entry));
        }
        graphics.save(folder / "graphics.dat");
    }
    if (world.sounds >= 0) {
        worlddata::SoundList sounds;
        // Every wave has the same 32 samples at 22050 Hz; entries are named snd1 up to sndN, in
        // that order.
        const std::vector<std::int16_t> samples(32, 1000);
        for (int i = 1; i <= world.sounds; ++i) {
            worlddata::SoundEntry entry;
            entry.name = "snd" + std::to_string(i);
            entry.wave = worlddata::buildPcm16Wave(samples, 22050);
            sounds.add(std::move(entry));
        }
        sounds.save(folder / "sounds.dat");
    }
    if (world.music)
        worlddata::writeFileAtomically(folder / "music.dat", "a module of " + world.name);
    if (!world.linkedTo.empty())
        worlddata::writeLink(folder, world.linkedTo);

    // One object exists, at index 3, the number the level border uses.
    worlddata::WorldObjects objects;
    objects.objects[3].exists = true;
    objects.objects[3].name = "Steel";
    objects.objects[3].aniPic[1][1] = "earth";
    worlddata::saveObjectFile(folder / "main.cfg", objects);
    worlddata::EffectTable effects;
    // Entries 2 and 3 are named "dust" and "spark", which the loader test expects as status lines
    // in that order.
    for (int n : {2, 3}) {
        effects.entries[n].exists = true;
        effects.entries[n].name = n == 2 ? "dust" : "spark";
    }
    worlddata::saveEffectsFile(folder / "sfx.cfg", effects);
    worlddata::writeTextColour(folder, {255, 128, 0});
    writeLevelPair(folder, worlddata::levelBaseName(1), "First");
    writeLevelPair(folder, worlddata::levelBaseName(2), "Second");
    // The test pair goes into the game folder, not the world folder, under the base name "test";
    // each call writes it again.
    writeLevelPair(gameFolder, "test", "Test Pair");
    // This runs after the world folder exists, so the newly written world is in the list and gets
    // its progress file.
    game::createMissingProgressFiles(gameFolder, worlddata::listWorlds(gameFolder));
}

} // namespace windowtest
