/*
 * Writes a small playable world into a game folder. writeArtWorld finds the world folder and
 * renders the first main theme's pictures, sounds, music and two JPEG pictures into it through
 * writeMedia. It then saves an object file from objects() and an effects file from effects(), both
 * naming those pictures and sounds. After that it stores the text colour, writes the test level
 * beside the worlds and writes options with fullscreen off. Object numbers in the map and in the
 * object file come from the same constants. Picture and sound names come from the art and sound
 * catalogues, so the files match the rendered media.
 */
#include "artworld.h"

#include "content/art/artcatalogue.h"
#include "content/art/worldart.h"
#include "content/art/worldtheme.h"
#include "content/music/worldmusic.h"
#include "content/sound/soundcatalogue.h"
#include "content/sound/worldsounds.h"
#include "gemtrove/options.h"
#include "platform/jpeg.h"
#include "worlddata/effects.h"
#include "worlddata/level.h"
#include "worlddata/medialist.h"
#include "worlddata/objectfile.h"
#include "worlddata/textfile.h"
#include "worlddata/worldfolder.h"

#include <fstream>

namespace windowtest {

namespace fs = std::filesystem;
using art::ArtRole;
using sound::SoundRole;

namespace {

// Object numbers shared by objects() and writeTestLevel. Object 0 is the empty object that the map
// uses for open caverns.
constexpr int kSteel = 3, kEarth = 4, kWall = 5, kBoulder = 6, kGem = 7;

// Frame names of one art animation; index picks a variant such as a player row, an explosion type
// or a digit.
const std::vector<std::string>& names(ArtRole role, int index = 0) { return art::artAnimation(role, index).names; }

void setSteps(worlddata::PictureRow& row, const std::vector<std::string>& steps) {
    // Rows are filled from slot 1, so steps[i] goes to row[i + 1], and at most 15 steps are
    // written. A 20-name animation fills slots 1 to 15 and drops the rest.
    for (std::size_t i = 0; i < steps.size() && i < 15; ++i)
        row[i + 1] = steps[i];
}

worlddata::EventSlot sound(SoundRole role, const std::string& effect = "nothing") {
    const sound::SoundFamily& family = sound::soundFamily(role);
    // An event slot holds the effect name, the family's base sound name and its variant count,
    // cast to a signed byte.
    return {effect, std::string(family.base), static_cast<std::int8_t>(family.variants)};
}

// The full name of the family's sound, for slots that take one whole name instead of a base and a
// count.
std::string fullSound(SoundRole role) { return sound::soundName(sound::soundFamily(role)); }

worlddata::WorldObjects objects() {
    worlddata::WorldObjects w;
    // Sets the fields that every object shares, taking steps and speed from the picture's
    // animation. It returns the entry so callers can add their own fields.
    auto define = [&](int n, const char* name, const char* type, ArtRole picture) -> worlddata::ObjectDef& {
        worlddata::ObjectDef& o = w.objects[n];
        o.exists = n > 0; // object 0 is always written
        o.name = name;
        o.type = type;
        setSteps(o.aniPic[1], names(picture));
        o.aniSteps = static_cast<std::int8_t>(names(picture).size());
        o.aniSpeed = art::artAnimation(picture).speed;
        return o;
    };
    define(0, "Empty", "empty", ArtRole::Blank);
    worlddata::ObjectDef& start = define(1, "Start", "start", ArtRole::Start);
    // The 1 is the variant count, since this slot names one whole sound.
    start.onStart = {"sparkle", fullSound(SoundRole::Start), 1};
    worlddata::ObjectDef& exit = define(2, "Exit", "finish", ArtRole::ExitClosed);
    // The exit keeps its closed animation in aniPic and gets the open animation in a separate row.
    setSteps(exit.openAniPic[1], names(ArtRole::ExitOpen));
    exit.openAniSteps = static_cast<std::int8_t>(names(ArtRole::ExitOpen).size());
    exit.onFinish = {"sparkle", fullSound(SoundRole::Finish), 1};

    worlddata::ObjectDef& steel = define(kSteel, "Steel", "block", ArtRole::Border);
    steel.border = true;
    steel.sideFall = false;

    worlddata::ObjectDef& earth = define(kEarth, "Earth", "earth", ArtRole::Earth);
    // Each dig direction gets its own animation row.
    setSteps(earth.picleft, names(ArtRole::EarthDigLeft));
    setSteps(earth.picright, names(ArtRole::EarthDigRight));
    setSteps(earth.picup, names(ArtRole::EarthDigUp));
    setSteps(earth.picdown, names(ArtRole::EarthDigDown));
    earth.onDig = sound(SoundRole::Dig, "dust");

    worlddata::ObjectDef& wall = define(kWall, "Wall", "block", ArtRole::Wall);
    wall.destroyableExp1 = wall.destroyableExp2 = wall.destroyableExp3 = true;

    worlddata::ObjectDef& boulder = define(kBoulder, "Boulder", "block", ArtRole::Boulder);
    boulder.canFall = boulder.sideFall = boulder.pushable = boulder.deathOnHeadbut = true;
    boulder.destroyableExp1 = boulder.destroyableExp2 = boulder.destroyableExp3 = true;
    boulder.onFallhit = sound(SoundRole::BoulderLand, "dust");

    worlddata::ObjectDef& gem = define(kGem, "Gem", "pickup", ArtRole::Gem);
    gem.canFall = gem.sideFall = gem.deathOnHeadbut = true;
    gem.destroyableExp1 = gem.destroyableExp2 = gem.destroyableExp3 = true;
    gem.upDiamonds = 1;
    gem.upScore1 = 10;
    gem.onCollect = sound(SoundRole::Collect, "sparkle");

    for (int row = 0; row < worlddata::kPlayerAnimations; ++row)
        setSteps(w.player.pictures[row], names(ArtRole::Player, row + 1));
    w.player.onWalk = sound(SoundRole::Walk);
    for (int type = 1; type <= 3; ++type) {
        const auto& steps = names(ArtRole::Explosion, type);
        // Types 1 to 3 each take six steps, read from steps[0] to steps[5], so each explosion
        // animation needs at least six names.
        for (int step = 1; step <= 6; ++step)
            w.explosion.pictures[type][step] = steps[step - 1];
    }
    w.explosion.sounds[1] = fullSound(SoundRole::Explosion1);
    w.explosion.sounds[2] = fullSound(SoundRole::Explosion2);
    w.explosion.sounds[3] = fullSound(SoundRole::Explosion3);

    worlddata::hud& hud = w.hudSection;
    hud.diamonds = names(ArtRole::HudDiamonds)[0];
    hud.lives = names(ArtRole::HudLives)[0];
    hud.time = names(ArtRole::HudTime)[0];
    hud.cave = names(ArtRole::HudCave)[0];
    for (int d = 0; d <= 9; ++d)
        hud.numbers[d] = names(ArtRole::HudDigit, d)[0];
    // Slots 0 to 9 hold the digits and slot 10 holds the separator.
    hud.numbers[10] = names(ArtRole::HudSeparator)[0];
    hud.liveUp = fullSound(SoundRole::ExtraLife);
    hud.enoughDiamondsSound = fullSound(SoundRole::EnoughGems);
    hud.timeup = fullSound(SoundRole::TimeUp);
    for (int n = 1; n <= 9; ++n)
        hud.timeSounds[n] = sound::countdownSoundName(n);

    const auto& background = names(ArtRole::Background);
    w.background.aniSteps = static_cast<std::int32_t>(background.size());
    w.background.aniSpeed = art::artAnimation(ArtRole::Background).speed;
    // Background pictures are stored from slot 1, like the other animations.
    for (std::size_t i = 0; i < background.size(); ++i)
        w.background.pictures[i + 1] = background[i];
    return w;
}

worlddata::EffectTable effects() {
    worlddata::EffectTable table;
    const std::pair<const char*, ArtRole> list[] = {
        {"dust", ArtRole::EffectDust}, {"sparkle", ArtRole::EffectSparkle}, {"smoke", ArtRole::EffectSmoke}};
    // Effects fill entries from 2 on: dust goes to 2, sparkle to 3 and smoke to 4.
    int n = 2;
    for (const auto& [name, role] : list) {
        worlddata::specialfx& fx = table.entries[n++];
        fx.exists = true;
        fx.name = name;
        const auto& steps = names(role);
        fx.aniSteps = static_cast<std::int8_t>(steps.size());
        fx.aniSpeed = 2;
        for (std::size_t i = 0; i < steps.size(); ++i)
            fx.aniPic[i + 1] = steps[i];
    }
    // n ends at 5, so count becomes 4, the highest entry used.
    table.count = n - 1;
    return table;
}

void writeMedia(const fs::path& folder, const art::WorldTheme& theme) {
    worlddata::GraphicsList graphics;
    for (art::NamedPicture& picture : art::renderWorldArt(theme)) {
        worlddata::GraphicsEntry entry;
        entry.name = picture.name;
        entry.picture = std::move(picture.picture);
        // Every picture uses magenta as its transparent colour.
        entry.transparent = true;
        entry.transparentColor = worlddata::kMagenta;
        graphics.add(std::move(entry));
    }
    graphics.save(folder / "graphics.dat");

    worlddata::SoundList sounds;
    for (sound::NamedWave& wave : sound::renderWorldSounds(sound::soundTheme(theme.name))) {
        // The two gate sounds are written as loose .wav files named after the wave, and they are
        // left out of sounds.dat.
        if (wave.role == SoundRole::GateClose || wave.role == SoundRole::GateMove) {
            std::ofstream(folder / (wave.name + ".wav"), std::ios::binary)
                .write(reinterpret_cast<const char*>(wave.wave.data()), static_cast<std::streamsize>(wave.wave.size()));
            continue;
        }
        worlddata::SoundEntry entry;
        entry.name = wave.name;
        entry.wave = std::move(wave.wave);
        sounds.add(std::move(entry));
    }
    sounds.save(folder / "sounds.dat");

    const std::vector<std::uint8_t> module = music::renderWorldModule(theme.name);
    std::ofstream(folder / "music.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(module.data()), static_cast<std::streamsize>(module.size()));

    auto writeJpeg = [&](const char* name, const worlddata::Picture& picture) {
        // Both loading and level change pictures are encoded at quality 85.
        const std::vector<std::uint8_t> bytes = platform::encodeJpeg(picture, 85);
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    writeJpeg("mainpic.jpg", art::renderLoadingPicture(theme));
    writeJpeg("change.jpg", art::renderLevelChangePicture(theme));
}

void writeTestLevel(const fs::path& gameFolder) {
    worlddata::leveldata level;
    level.name = "Gem Row";
    level.mapsizeX = 40;
    level.mapsizeY = 22;
    level.diamondsToWin = 5;
    level.timeLeft = 150;
    worlddata::setPace(level, worlddata::kStandardPace);
    worlddata::LevelMap map;
    // Cells are numbered from 1. The outer ring of the 40 × 22 map is steel and the rest is earth,
    // until the lines below overwrite cells.
    for (int y = 1; y <= level.mapsizeY; ++y)
        for (int x = 1; x <= level.mapsizeX; ++x) {
            const bool border = x == 1 || y == 1 || x == level.mapsizeX || y == level.mapsizeY;
            map.at(x, y) = border ? kSteel : kEarth;
        }
    map.at(3, 3) = worlddata::kObjectStart;
    // From the start at (3, 3), R*32 reaches x = 35 and D*15 reaches y = 18, which is this exit.
    map.at(35, 18) = worlddata::kObjectFinish;
    // Five gems on the start row match diamondsToWin of 5, so walking along row 3 collects enough
    // to open the exit.
    for (int x : {8, 13, 18, 23, 28})
        map.at(x, 3) = kGem;
    // Scenery off the path: gems and boulders resting on walls, and open caverns.
    for (int x = 5; x <= 30; x += 5) {
        map.at(x, 8) = kBoulder;
        map.at(x, 9) = kWall;
        map.at(x + 2, 12) = kGem;
        map.at(x + 2, 13) = kWall;
    }
    // Clears a 7 × 4 cavern covering x 6 to 12 and y 15 to 18.
    for (int x = 6; x <= 12; ++x)
        for (int y = 15; y <= 18; ++y)
            map.at(x, y) = 0;
    // A wall along row 6 from x 20 to 30, which is clear of both row 3 and column 35.
    for (int x = 20; x <= 30; ++x)
        map.at(x, 6) = kWall;
    // Writes the level as the "test" pair in the game folder itself, outside the world folder.
    worlddata::writeLevel(gameFolder, "test", level, "Gemtrove", map);
}

} // namespace

void writeArtWorld(const fs::path& gameFolder, const std::string& world) {
    const fs::path folder = worlddata::worldFolder(gameFolder, world);
    fs::create_directories(folder);
    fs::create_directories(gameFolder / "data");
    // Always the first main world theme, so every run writes the same media.
    const art::WorldTheme& theme = art::mainWorldThemes().front();
    writeMedia(folder, theme);
    worlddata::saveObjectFile(folder / "main.cfg", objects());
    worlddata::saveEffectsFile(folder / "sfx.cfg", effects());
    worlddata::writeTextColour(folder, {255, 214, 90});
    writeTestLevel(gameFolder);

    game::Options options;
    options.fullscreen = false;
    game::writeOptions(gameFolder / "data" / "options.dat", options);
}

} // namespace windowtest
