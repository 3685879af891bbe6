/*
 * Loads one level into a Level. The level's .cfg properties are read and checked first, then the
 * world's effects and objects, with their animation speeds scaled to the level's pace. Next the
 * .dat map is read into a start grid, which the live cave copies, and last come the pace-derived
 * counters and play-state defaults. A missing file or an out-of-range pace value throws FileError,
 * and an optional callback gets a progress message per stage and per effect. Objects must be in
 * place before the map is read, because each cell takes its animation variant and delay from its
 * object.
 */
#include "gemtrove/engine/levelloader.h"

#include "gemtrove/engine/random.h"
#include "worlddata/fileerror.h"
#include "worlddata/objectfile.h"
#include "worlddata/worldfolder.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;
using worlddata::FileError;

// The product is 64-bit, so it cannot overflow before the division. Value 20 at pace 13 gives 260
// = 9 * 28 + 8, and since 8 * 2 > 9 the result rounds up to 29. The result is clamped to the
// 32-bit range.
std::int32_t scaleSpeed(std::int64_t value, int pace) {
    // value * pace / 9 rounded to nearest, halves to even, in exact integer arithmetic.
    std::int64_t numerator = value * pace;
    std::int64_t quotient = numerator / 9;
    std::int64_t remainder = numerator % 9;
    // Division truncates toward zero; this turns it into floor division, so the remainder is 0..8.
    // For -4 this gives quotient -1 and remainder 5, which then rounds up to 0.
    if (remainder < 0) {
        remainder += 9;
        --quotient;
    }
    if (remainder * 2 > 9 || (remainder * 2 == 9 && (quotient & 1)))
        ++quotient;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(quotient, INT32_MIN, INT32_MAX));
}

namespace {

std::int8_t scaleSpeed8(std::int8_t value, int pace) {
    // The doubled value lives in an 8-bit field before it is scaled.
    auto doubled = static_cast<std::int8_t>(static_cast<std::uint8_t>(value * 2));
    return static_cast<std::int8_t>(std::clamp(scaleSpeed(doubled, pace), -128, 127));
}

void requireFile(const fs::path& file) {
    std::error_code ec;
    // The error_code overload makes a filesystem failure count as a missing file instead of
    // throwing a filesystem error.
    if (!fs::is_regular_file(file, ec))
        throw FileError(file, "required file is missing");
}

void show(const LoadStatus& status, const std::string& text) {
    if (status)
        status(text);
}

void readEffects(Level& level, const fs::path& worldFolder, int pace, const LoadStatus& status) {
    fs::path file = worldFolder / "sfx.cfg";
    requireFile(file);
    level.effects = worlddata::loadEffectsFile(file);
    for (auto& entry : level.effects.entries) {
        // Entries that do not exist keep their speed unscaled and give no message.
        if (!entry.exists)
            continue;
        entry.aniSpeed = scaleSpeed8(entry.aniSpeed, pace);
        show(status, "Loading Sfx : " + entry.name);
    }
}

// Object 149 occupies a cell while it explodes; no world defines it.
void defineSpaceHolder(RuntimeObject& o) {
    // Starting from a default object means nothing the world file says about this number survives.
    o = RuntimeObject{};
    o.type = worlddata::type::block;
    o.name = "SpaceHolder";
    o.aniVar = 1;
    o.aniSteps = 1;
    o.aniSpeed = 1;
    o.aniPic[1][1] = "blank";
    o.canFall = false;
    o.sideFall = false;
    o.fallType = "edge";
    o.pushable = false;
    o.heavyness = 3;
    o.deathOnContact = false;
    o.deathOnHeadbut = false;
    o.transform = kSpaceHolder;
    o.destroyableExp1 = o.destroyableExp2 = o.destroyableExp3 = false;
    o.explosive = false;
    o.onFall = false;
    o.explosionType = 1;
    o.radius = 0;
    o.spawn = 0;
    o.onFallhit = {};
    o.onPush = {};
}

void definePlayer(RuntimeObject& o) {
    // Only these fields are set; the rest stays as read from main.cfg. Cells placed by readMap,
    // which runs earlier, already took their delay from the speed as read.
    o.name = "Playersprite";
    o.type = worlddata::type::player;
    o.aniSpeed = 20;
    o.aniSteps = 1;
    o.destroyableExp1 = true;
    o.destroyableExp2 = false;
    o.destroyableExp3 = true;
    o.radius = 2;
    o.explosionType = 3;
    o.spawn = 0;
}

// The values the game fixes for some types, and speeds scaled to the level's pace.
void adjustForGame(RuntimeObject& o, int pace) {
    namespace t = worlddata::type;
    // Empty objects get fixed animation values, can be destroyed by all three explosion kinds, and
    // skip the speed scaling below.
    if (o.type == t::empty) {
        o.aniVar = 1;
        o.aniSteps = 1;
        o.aniSpeed = 20;
        o.destroyableExp1 = o.destroyableExp2 = o.destroyableExp3 = true;
        return;
    }
    // aniSpeed is doubled in 64-bit arithmetic before scaling, unlike the 8-bit open speed below.
    o.aniSpeed = scaleSpeed(static_cast<std::int64_t>(o.aniSpeed) * 2, pace);
    if (o.type == t::finish || o.type == t::transformer)
        o.openAniSpeed = scaleSpeed8(o.openAniSpeed, pace);
    if (o.type == t::earth || o.type == t::enemy) {
        o.deathOnContact = false;
        o.explosive = false;
    }
    if (o.type == t::pickup)
        o.deathOnContact = false;
}

void readObjects(Level& level, const fs::path& worldFolder, int pace, const LoadStatus& status) {
    fs::path file = worldFolder / "main.cfg";
    requireFile(file);
    show(status, "Loading : Playerdata");
    worlddata::WorldObjects world = worlddata::loadObjectFile(file);
    level.explosion = world.explosion;
    level.hudSection = world.hudSection;
    level.background = world.background;
    // The background speed is scaled without the doubling that object speeds get.
    level.background.aniSpeed = scaleSpeed(level.background.aniSpeed, pace);
    level.player = world.player;
    show(status, "Loading : Objectdata");
    for (int n = 0; n <= worlddata::kMaxObjectNumber; ++n) {
        RuntimeObject& o = level.objects[n];
        o = RuntimeObject{};
        static_cast<worlddata::ObjectDef&>(o) = world.objects[n];
        // Object 0 is adjusted even when it is marked as absent; other absent objects keep their
        // values unadjusted.
        if (o.exists || n == 0)
            adjustForGame(o, pace);
    }
    // This runs after the loop and replaces whatever the world defined at this number.
    defineSpaceHolder(level.objects[kSpaceHolder]);
}

Motion firstMotion(const RuntimeObject& o) {
    if (o.movingType == "left")
        return Motion::left;
    if (o.movingType == "right")
        return Motion::down;
    return Motion::none;
}

void readMap(Level& level, Random& random, const fs::path& datFile) {
    worlddata::LevelMap map = worlddata::readLevelMap(datFile, level.properties);
    level.startGrid = Cave{};
    for (int y = 1; y <= level.height(); ++y) {
        for (int x = 1; x <= level.width(); ++x) {
            int b = map.at(x, y);
            const RuntimeObject& o = level.objects[b];
            maps& cell = level.startGrid.at(x, y);
            cell.objectNumber = b;
            // Each cell draws its variant from the shared generator, row by row, so the same seed
            // and map give the same variants.
            cell.aniVariant = random.from1(o.aniVar);
            cell.aniFrame = 1;
            cell.aniDelay = o.aniSpeed;
            cell.motion = firstMotion(o);
            cell.moveDir = MoveDir::none;
            cell.arrived = cell.rolledLeft = cell.rolledRight = false;
            level.explosions.at(x, y).pending = false;
            level.explosions.at(x, y).exploding = false;
            level.effectCells.at(x, y).active = false;
        }
    }
    // startGrid keeps the map as loaded; the live cave begins as a copy of it.
    level.cave = level.startGrid;
}

void checkPace(const worlddata::leveldata& p, const fs::path& cfgFile) {
    // These are checked right after the properties are read, before any other file is opened.
    if (p.speed < 1 || p.speed > 5)
        throw FileError(cfgFile, "speed " + std::to_string(p.speed) + " is outside 1..5");
    if (p.finetuning < 0)
        throw FileError(cfgFile, "finetuning " + std::to_string(p.finetuning) + " is below 0");
}

} // namespace

void setPaceValues(Level& level) {
    PlayState& s = level.state;
    const int speed = level.properties.speed;
    int f = level.properties.finetuning;
    // Finetuning above 3 counts as 0 here, but the speed scaling in loadLevel used the value as
    // written.
    if (f > 3)
        f = 0;
    s.finetuning = f;
    static constexpr std::int8_t offsets[4][2] = {{0, 0}, {0, 0}, {1, 1}, {1, 2}};
    s.quarterOffsets = {offsets[f][0], offsets[f][1]};
    static constexpr std::int8_t scroll[4][4] = {{10, 8, 6, 5}, {5, 4, 4, 3}, {3, 3, 2, 2}, {2, 2, 2, 2}};
    // Speed 5 uses the row for speed 4. With speed 2 and finetuning 1: scrollStep 4, stepBase 8,
    // timeTickCounter (8 + 1) * 10 = 90, prestartCounter 360.
    s.scrollStep = scroll[std::min(speed, 4) - 1][f];
    s.stepBase = static_cast<std::int8_t>(speed * 4);
    s.timeTickCounter = (speed * 4 + f) * 10;
    s.prestartCounter = (speed * 4 + f) * 40;
}

void loadLevel(Level& level, Random& random, const LevelSource& source, const LoadStatus& status) {
    const fs::path worldFolder = worlddata::worldFolder(source.gameFolder, source.world);
    {
        std::error_code ec;
        // A test level also needs the world folder, for its effects and objects.
        if (!fs::is_directory(worldFolder, ec))
            throw FileError(worldFolder, "world folder not found");
    }
    const bool test = !source.levelNumber.has_value();
    // Without a level number, test.cfg and test.dat are read from the game folder itself.
    const fs::path levelFolder = test ? source.gameFolder : worldFolder;
    const std::string base = test ? "test" : worlddata::levelBaseName(*source.levelNumber);
    const fs::path cfgFile = levelFolder / (base + ".cfg");

    level.properties = worlddata::readLevelProperties(cfgFile);
    checkPace(level.properties, cfgFile);
    // Speeds scale with the pace as written, before finetuning above 3 is corrected.
    const int pace = level.properties.speed * 4 + level.properties.finetuning;

    readEffects(level, worldFolder, pace, status);
    readObjects(level, worldFolder, pace, status);
    show(status, "Loading : Leveldata");
    readMap(level, random, levelFolder / (base + ".dat"));
    definePlayer(level.objects[kPlayer]);
    level.state.bgDelay = level.background.aniSpeed;

    setPaceValues(level);
    restartLevel(level);
    PlayState& s = level.state;
    s.pushSoundCounter = s.boredCounter = s.boredTicker = s.runTicker = s.pushTicker = 1;
    s.boredRepeat = false;
    s.snapCooldown = false;
    s.snapCooldownCount = 0;
    s.converterWait = false;
    level.dig.digging = false;
    // -60 is the lower bound slideHud keeps, so the HUD starts fully slid out.
    s.hudY = -60;
    s.hScrollPrev = s.vScrollPrev = Scroll::none;
    s.shakeX = s.shakeY = 0;
}

} // namespace engine
