/*
 * Checks a game folder and collects each problem as a Finding made of a place and a message. For
 * each world, WorldChecker first makes sure its config files and media lists exist and parse. Only
 * if all of them do does it look up every picture, sound and effect named in main.cfg and sfx.cfg,
 * check each level's map and diamonds, and load the optional module, gate waves and pictures. The
 * data check reads the title and ending files and unpacks two archives into temporary folders,
 * running any worlds found inside through the same WorldChecker. Load and parse errors become
 * findings instead of ending the run.
 */
#include "tools/gtcheck/worldcheck.h"

#include "gemtrove/progress.h"
#include "gemtrove/rewards.h"
#include "platform/archive.h"
#include "platform/jpeg.h"
#include "tools/gtcheck/modulecheck.h"
#include "worlddata/effects.h"
#include "worlddata/fileerror.h"
#include "worlddata/level.h"
#include "worlddata/medialist.h"
#include "worlddata/objectfile.h"
#include "worlddata/textfile.h"
#include "worlddata/wavefile.h"
#include "worlddata/worldfolder.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <set>
#include <unistd.h>

namespace check {

namespace fs = std::filesystem;
using worlddata::EventSlot;
using worlddata::ObjectDef;

namespace {

// checkSounds reports any sound list longer than this.
constexpr int kGameSoundSlots = 198; // sound list entries the game loads

// Appends to a vector the caller owns, which must outlive the Findings. WorldChecker and the data
// checks add to one list this way.
class Findings {
public:
    explicit Findings(std::vector<Finding>& out) : out_(out) {}
    void add(const std::string& where, const std::string& problem) { out_.push_back({where, problem}); }

private:
    std::vector<Finding>& out_;
};

// A folder for unpacking archives, removed when done.
class ScratchFolder {
public:
    // The name joins the process id with a per-process counter, so nested scratch folders get
    // distinct paths, such as a GIF collection unpacked while extra.dat's folder still exists.
    // remove_all first clears anything left behind by an earlier process with the same id.
    ScratchFolder()
    {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() / ("gtcheck-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // The error_code overload keeps the destructor from throwing, including during unwinding after
    // a failed extraction.
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// What one world's lists and definitions hold, for looking names up.
struct WorldNames {
    worlddata::GraphicsList graphics;
    worlddata::SoundList sounds;
    worlddata::EffectTable effects;
    // Stays null until main.cfg parses. The checks that dereference it run only after loadAll has
    // succeeded.
    std::unique_ptr<worlddata::WorldObjects> objects;
};

class WorldChecker {
public:
    WorldChecker(const fs::path& folder, const fs::path& media, const std::string& label, Findings& findings)
        : folder_(folder), media_(media), label_(label), findings_(findings)
    {
    }

    // The later checks look names up in every list and dereference objects, so any missing or
    // unreadable file stops this world's checks once it has been reported.
    void run()
    {
        if (!loadAll())
            return;
        checkPictures();
        checkSounds();
        checkEffects();
        checkLevels();
        checkMusicAndGates();
    }

private:
    // For example, the label "worlds/Cave" and the file "main.cfg" give "worlds/Cave/main.cfg".
    std::string at(const std::string& file) const { return label_ + "/" + file; }

    // Turns any std::exception thrown by load into a finding at the file and returns success as a
    // bool, so one bad file does not stop the others.
    template <typename Load>
    bool attempt(const std::string& file, Load&& load)
    {
        try {
            load();
            return true;
        } catch (const std::exception& e) {
            findings_.add(at(file), e.what());
            return false;
        }
    }

    // Existence is checked first; a missing file is reported as missing, and no file is parsed if
    // any is missing.
    bool loadAll()
    {
        bool ok = true;
        for (const char* required : {"main.cfg", "sfx.cfg", "color.cfg"})
            if (!fs::is_regular_file(folder_ / required)) {
                findings_.add(at(required), "missing");
                ok = false;
            }
        for (const char* list : {"graphics.dat", "sounds.dat"})
            if (!fs::is_regular_file(media_ / list)) {
                findings_.add(at(list), "missing in the media folder " + media_.filename().string());
                ok = false;
            }
        if (!ok)
            return false;
        // The &= operator always evaluates its right side, so every file is parsed even after one
        // fails, and all parse errors are reported together. The text colour is read only to see
        // that it parses.
        ok &= attempt("color.cfg", [&] { worlddata::readTextColour(folder_); });
        ok &= attempt("graphics.dat", [&] { names_.graphics.load(media_ / "graphics.dat"); });
        ok &= attempt("sounds.dat", [&] { names_.sounds.load(media_ / "sounds.dat"); });
        ok &= attempt("sfx.cfg", [&] { names_.effects = worlddata::loadEffectsFile(folder_ / "sfx.cfg"); });
        ok &= attempt("main.cfg", [&] {
            names_.objects = std::make_unique<worlddata::WorldObjects>(worlddata::loadObjectFile(folder_ / "main.cfg"));
        });
        return ok;
    }

    void picture(const std::string& file, const std::string& where, const std::string& name)
    {
        // "nothing" stands for no picture and is always accepted.
        if (name == "nothing" || names_.graphics.find(name))
            return;
        findings_.add(at(file), where + ": the picture \"" + name + "\" is not in the graphics list");
    }

    // A sound family (base name and variant count) or, with `complete`, one whole sample name.
    void sound(const std::string& where, const std::string& name, int variants, bool complete)
    {
        if (name == "nothing")
            return;
        if (complete) {
            if (!names_.sounds.find(name))
                findings_.add(at("main.cfg"), where + ": the sound \"" + name + "\" is not in the sound list");
            return;
        }
        if (variants < 1 || variants > 9) {
            findings_.add(at("main.cfg"), where + ": the sound \"" + name + "\" has " + std::to_string(variants) +
                                              " variants; 1 to 9 are allowed");
            return;
        }
        for (int v = 1; v <= variants; ++v)
            if (!names_.sounds.find(name + std::to_string(v)))
                findings_.add(at("main.cfg"), where + ": the sound family \"" + name + "\" lacks its variant \"" + name +
                                                  std::to_string(v) + "\"");
    }

    void effect(const std::string& where, const std::string& name)
    {
        // A negative result from findEffect counts as absent.
        if (name == "nothing" || worlddata::findEffect(names_.effects, name) >= 0)
            return;
        findings_.add(at("main.cfg"), where + ": the effect \"" + name + "\" is not in sfx.cfg");
    }

    void event(const std::string& where, const EventSlot& slot, bool complete = false)
    {
        effect(where, slot.effect);
        sound(where, slot.sound, slot.variants, complete);
    }

    static std::string objectLabel(int n, const ObjectDef& o) { return "object " + std::to_string(n) + " \"" + o.name + "\""; }

    // The arrays here are indexed from 1. Object 0 is checked even when it is not defined, with
    // one animation step per variant.
    void checkPictures()
    {
        const worlddata::WorldObjects& w = *names_.objects;
        // Two pictures every world needs without its files naming them: "blank", and
        // "gameover", which the game shows when the game ends.
        for (const char* needed : {"blank", "gameover"})
            if (!names_.graphics.find(needed))
                findings_.add(at("graphics.dat"), std::string("the picture \"") + needed + "\" is missing");
        // Three explosion types, each with six pictures.
        for (int t = 1; t <= 3; ++t)
            for (int s = 1; s <= 6; ++s)
                picture("main.cfg", "explosion " + std::to_string(t), w.explosion.pictures[t][s]);
        for (const std::string* p : {&w.hudSection.diamonds, &w.hudSection.lives, &w.hudSection.time, &w.hudSection.cave})
            picture("main.cfg", "HUD", *p);
        for (const std::string& p : w.hudSection.numbers)
            picture("main.cfg", "HUD numbers", p);
        // At most ten background steps are checked, whatever aniSteps says.
        for (int i = 1; i <= std::min(w.background.aniSteps, 10); ++i)
            picture("main.cfg", "background", w.background.pictures[i]);
        for (int row = 0; row < worlddata::kPlayerAnimations; ++row)
            for (int s = 1; s <= worlddata::kPlayerAnimationLength[row]; ++s)
                picture("main.cfg", "player animation " + std::to_string(row + 1), w.player.pictures[row][s]);
        for (int n = 0; n <= worlddata::kMaxObjectNumber; ++n) {
            const ObjectDef& o = w.objects[n];
            if (n != 0 && !o.exists)
                continue;
            const std::string label = objectLabel(n, o);
            // Finish, earth and empty objects are checked with one variant. Other objects use
            // aniVar clamped to 1..kMaxAniVariants, and all use steps clamped the same way.
            const bool single = o.type == "finish" || o.type == "earth" || o.type == "empty";
            const int variants = single ? 1 : std::clamp(o.aniVar, 1, worlddata::kMaxAniVariants);
            const int steps = std::clamp<int>(o.aniSteps, 1, worlddata::kMaxAniSteps);
            for (int v = 1; v <= variants; ++v)
                for (int s = 1; s <= (n == 0 ? 1 : steps); ++s)
                    picture("main.cfg", label, o.aniPic[v][s]);
            // The opened animation has one variant for a finish and every variant for a
            // transformer.
            if (o.type == "finish" || o.type == "transformer")
                for (int v = 1; v <= (o.type == "finish" ? 1 : variants); ++v)
                    for (int s = 1; s <= std::clamp<int>(o.openAniSteps, 1, worlddata::kMaxAniSteps); ++s)
                        picture("main.cfg", label + " opened", o.openAniPic[v][s]);
            // Earth has three dug pictures for each of left, right, up and down.
            if (o.type == "earth")
                for (int i = 1; i <= 3; ++i)
                    for (const auto* row : {&o.picleft, &o.picright, &o.picup, &o.picdown})
                        picture("main.cfg", label + " dug", (*row)[i]);
        }
        for (int e = 0; e < worlddata::kEffectTableSize; ++e) {
            const worlddata::specialfx& fx = names_.effects.entries[e];
            if (!fx.exists)
                continue;
            // Effect animations are checked for 1 to 15 steps.
            for (int s = 1; s <= std::clamp<int>(fx.aniSteps, 1, 15); ++s)
                picture("sfx.cfg", "effect \"" + fx.name + "\"", fx.aniPic[s]);
        }
    }

    void checkSounds()
    {
        const worlddata::WorldObjects& w = *names_.objects;
        // Reported, but the checks still go on with the whole list.
        if (names_.sounds.count() > kGameSoundSlots)
            findings_.add(at("sounds.dat"), "holds " + std::to_string(names_.sounds.count()) + " sounds; the game loads only the first " +
                                                std::to_string(kGameSoundSlots));
        // These sounds are whole sample names, not families.
        for (int t = 1; t <= 3; ++t)
            sound("explosion " + std::to_string(t), w.explosion.sounds[t], 1, true);
        sound("HUD LiveUp", w.hudSection.liveUp, 1, true);
        sound("HUD Enough Diamonds Sound", w.hudSection.enoughDiamondsSound, 1, true);
        sound("HUD Timeup", w.hudSection.timeup, 1, true);
        for (int i = 1; i <= 9; ++i)
            sound("HUD Time " + std::to_string(i), w.hudSection.timeSounds[i], 1, true);
    }

    void checkEffects()
    {
        const worlddata::WorldObjects& w = *names_.objects;
        event("player On Walk", w.player.onWalk);
        event("player On Push", w.player.onPush);
        // Which events are checked depends on the object's type. The start and finish sounds are
        // whole names, while the other events name sound families. For slime, only the effect of
        // On Through Under is looked up.
        for (int n = 1; n <= worlddata::kMaxObjectNumber; ++n) {
            const ObjectDef& o = w.objects[n];
            if (!o.exists)
                continue;
            const std::string label = objectLabel(n, o);
            const std::string& type = o.type;
            if (type == "start")
                event(label + " On Start", o.onStart, true);
            else if (type == "finish")
                event(label + " On Finish", o.onFinish, true);
            else if (type == "earth")
                event(label + " On Dig", o.onDig);
            else if (type == "block") {
                event(label + " On Fallhit", o.onFallhit);
                event(label + " On Push", o.onPush);
            } else if (type == "pickup") {
                event(label + " On Fallhit", o.onFallhit);
                event(label + " On Collect", o.onCollect);
            } else if (type == "amoeba") {
                event(label + " On Exist", o.onExist);
                event(label + " On Grow", o.onGrow);
                event(label + " On Closed", o.onClosed);
                event(label + " On Opened", o.onOpened);
            } else if (type == "growwall" || type == "growwall_updown" || type == "growwall_all") {
                event(label + " On Grow", o.onGrow);
            } else if (type == "slime") {
                event(label + " On Through Above", o.onThroughAbove);
                effect(label + " On Through Under", o.onThroughUnder.effect);
            } else if (type == "transformer") {
                event(label + " On Through Above", o.onThroughAbove);
                event(label + " On On", o.onOn);
            } else if (type == "respawn" || type == "umwandler") {
                event(label + " On Spawn", o.onSpawn);
            }
        }
    }

    // Object 0 counts as defined even without a definition.
    bool defined(int n) const { return n == 0 || (n <= worlddata::kMaxObjectNumber && names_.objects->objects[n].exists); }

    const ObjectDef* objectOf(int n) const
    {
        // Returns null for numbers outside 0..kMaxObjectNumber and for undefined objects. Unlike
        // in defined, object 0 here needs its own definition.
        if (n < 0 || n > worlddata::kMaxObjectNumber || !names_.objects->objects[n].exists)
            return nullptr;
        return &names_.objects->objects[n];
    }

    // Diamonds an object number is worth when it shows up as a pickup; 0 otherwise.
    int diamondsOf(int n) const
    {
        const ObjectDef* o = objectOf(n);
        // A negative upDiamonds counts as 0.
        return o && o->type == "pickup" ? std::max(0, o->upDiamonds) : 0;
    }

    // The most diamonds a level can yield: pickups on the map, and what enemies, respawners,
    // transformers and amoebas can turn into diamonds.
    long reachableDiamonds(const worlddata::leveldata& level, const worlddata::LevelMap& map) const
    {
        long total = 0;
        bool transformer = false;
        // The first pass only notes whether any transformer is on the map, because falling blocks
        // count their transform object only when one is.
        for (int y = 1; y <= level.mapsizeY; ++y)
            for (int x = 1; x <= level.mapsizeX; ++x)
                transformer |= objectOf(map.at(x, y)) && objectOf(map.at(x, y))->type == "transformer";
        for (int y = 1; y <= level.mapsizeY; ++y)
            for (int x = 1; x <= level.mapsizeX; ++x) {
                const ObjectDef* o = objectOf(map.at(x, y));
                if (!o)
                    continue;
                if (o->type == "pickup")
                    total += std::max(0, o->upDiamonds);
                else if (o->type == "enemy") {
                    // The cells an enemy's spawn covers depend on its radius: 1, 5 or 9. For
                    // example, radius 1 spawning a pickup worth 2 adds 10, plus what its transform
                    // object is worth.
                    const int cells = o->radius >= 2 ? 9 : o->radius == 1 ? 5 : 1;
                    total += static_cast<long>(cells) * diamondsOf(o->spawnObject());
                    total += diamondsOf(o->transform);
                } else if (o->type == "respawn")
                    total += diamondsOf(o->spawnObject());
                else if (o->type == "amoeba" && (diamondsOf(o->closedSpawn) > 0 || diamondsOf(o->openedSpawn) > 0))
                    total += 999; // an amoeba can fill the cave with them
                else if (transformer && o->type == "block" && o->canFall)
                    total += diamondsOf(o->transform);
            }
        return total;
    }

    // Each level's .cfg must parse before its .dat is read, and a failure in either skips the rest
    // of that level's checks.
    void checkLevels()
    {
        for (int n : worlddata::listLevels(folder_)) {
            const std::string base = worlddata::levelBaseName(n);
            worlddata::leveldata level;
            auto map = std::make_unique<worlddata::LevelMap>();
            if (!attempt(base + ".cfg", [&] { level = worlddata::readLevelProperties(folder_ / (base + ".cfg")); }))
                continue;
            if (!attempt(base + ".dat", [&] { *map = worlddata::readLevelMap(folder_ / (base + ".dat"), level); }))
                continue;
            int starts = 0, exits = 0;
            std::set<int> undefined;
            for (int y = 1; y <= level.mapsizeY; ++y)
                for (int x = 1; x <= level.mapsizeX; ++x) {
                    const int object = map->at(x, y);
                    starts += object == worlddata::kObjectStart;
                    exits += object == worlddata::kObjectFinish;
                    // The set limits each undefined object number to one finding per level, at the
                    // first cell that holds it. Object 57 in forty cells gives one finding.
                    if (!defined(object) && undefined.insert(object).second)
                        findings_.add(at(base + ".dat"), "cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                                             ") holds object " + std::to_string(object) +
                                                             ", which main.cfg does not define");
                }
            if (starts == 0)
                findings_.add(at(base + ".dat"), "the level has no start");
            if (exits == 0)
                findings_.add(at(base + ".dat"), "the level has no exit");
            const long reachable = reachableDiamonds(level, *map);
            // reachable is an upper bound, so a level is reported only when it cannot hold enough
            // diamonds even then.
            if (reachable < level.diamondsToWin)
                findings_.add(at(base + ".cfg"), "the exit needs " + std::to_string(level.diamondsToWin) +
                                                     " diamonds, but the level holds at most " + std::to_string(reachable));
        }
    }

    // music.dat, the gate waves and the pictures are optional, and each is checked only when
    // present. A module that loads must also have at least kWorldModuleOrders orders.
    void checkMusicAndGates()
    {
        if (fs::exists(folder_ / "music.dat")) {
            const ModuleInfo info = inspectModule(worlddata::readBytes(folder_ / "music.dat"));
            if (!info.loads)
                findings_.add(at("music.dat"), "the module does not load: " + info.error);
            else if (info.orders < kWorldModuleOrders)
                findings_.add(at("music.dat"), "the module has " + std::to_string(info.orders) +
                                                   " orders; the game jumps to orders 0 to 4");
        }
        for (const char* wave : {"torzu.wav", "torlauf.wav"})
            if (fs::exists(folder_ / wave))
                attempt(wave, [&] { worlddata::readWaveFile(folder_ / wave); });
        for (const char* picture : {"mainpic.jpg", "change.jpg"})
            if (fs::exists(folder_ / picture))
                attempt(picture, [&] { platform::loadJpeg(folder_ / picture); });
    }

    fs::path folder_, media_;
    std::string label_;
    Findings& findings_;
    WorldNames names_;
};

// A world with a link takes its media from the linked world's folder; otherwise it uses its own
// folder.
fs::path resolveMedia(const fs::path& gameFolder, const fs::path& folder)
{
    const std::optional<std::string> link = worlddata::readLink(folder);
    return link ? worlddata::worldFolder(gameFolder, *link) : folder;
}

// A missing file and a file that fails to decode are reported as separate problems.
void checkJpeg(Findings& f, const fs::path& file, const std::string& where)
{
    if (!fs::exists(file)) {
        f.add(where, "missing");
        return;
    }
    try {
        platform::loadJpeg(file);
    } catch (const std::exception& e) {
        f.add(where, e.what());
    }
}

// Only loading is checked here, not the order count that world modules need.
void checkModuleLoads(Findings& f, const fs::path& file, const std::string& where)
{
    if (!fs::exists(file)) {
        f.add(where, "missing");
        return;
    }
    const ModuleInfo info = inspectModule(worlddata::readBytes(file));
    if (!info.loads)
        f.add(where, "the module does not load: " + info.error);
}

void checkTitleAndEnding(Findings& f, const fs::path& data)
{
    if (!fs::exists(data / "titlegfx.dat")) {
        f.add("data/titlegfx.dat", "missing");
    } else {
        try {
            worlddata::GraphicsList title;
            title.load(data / "titlegfx.dat");
            // The title graphics list must name background, border, text and grund01 to grund07.
            std::vector<std::string> wanted = {"background", "border", "text"};
            for (int i = 1; i <= 7; ++i)
                wanted.push_back("grund0" + std::to_string(i));
            for (const std::string& name : wanted)
                if (!title.find(name))
                    f.add("data/titlegfx.dat", "the picture \"" + name + "\" is missing");
        } catch (const std::exception& e) {
            f.add("data/titlegfx.dat", e.what());
        }
    }
    for (const char* picture : {"logo.jpg", "ending.jpg", "eye1.jpg", "eye2.jpg", "foot.jpg"})
        checkJpeg(f, data / picture, std::string("data/") + picture);
    // There is no existence check; a missing wave shows up through readWaveFile's own error.
    for (const char* wave : {"bong.wav", "click.wav", "select.wav"}) {
        try {
            worlddata::readWaveFile(data / wave);
        } catch (const std::exception& e) {
            f.add(std::string("data/") + wave, e.what());
        }
    }
    checkModuleLoads(f, data / "music.dat", "data/music.dat");
    checkModuleLoads(f, data / "endmusic.dat", "data/endmusic.dat");
    try {
        worlddata::LineReader credits(data / "cred.dat");
        // Fewer than nine lines is a finding.
        if (credits.lineCount() < 9)
            f.add("data/cred.dat", "the ending shows eight lines at a time and needs more than eight");
    } catch (const std::exception& e) {
        f.add("data/cred.dat", e.what());
    }
}

// Each bonus world is unpacked into its own scratch folder. It receives the shared files plus the
// world's inner archive, whose name is the world lowercased with ".zip" added ("Cave" gives
// "cave.zip"). The inner archive is unpacked into the same folder and deleted, so the folder holds
// a world's files and can go through checkWorldFolder, labelled "data/classic.dat: <world>".
void checkClassicArchive(Findings& f, const fs::path& gameFolder, const std::string& password)
{
    const fs::path archive = gameFolder / "data" / "classic.dat";
    if (!fs::exists(archive)) {
        f.add("data/classic.dat", "missing");
        return;
    }
    for (const std::string& world : game::bonusWorlds()) {
        const std::string where = "data/classic.dat: " + world;
        try {
            ScratchFolder scratch;
            const fs::path folder = scratch.path() / world;
            fs::create_directories(folder);
            std::string inner = world;
            std::transform(inner.begin(), inner.end(), inner.begin(), [](unsigned char c) { return std::tolower(c); });
            inner += ".zip";
            std::vector<std::string> names = game::sharedBonusWorldFiles();
            names.push_back(inner);
            const std::vector<std::string> got = platform::extractFiles(archive, password, folder, names);
            // Every requested name that extractFiles did not return is a finding.
            for (const std::string& name : names)
                if (std::find(got.begin(), got.end(), name) == got.end())
                    f.add(where, "the archive lacks \"" + name + "\"");
            // Its absence was already reported just above.
            if (!fs::exists(folder / inner))
                continue;
            platform::extractAll(folder / inner, password, folder);
            fs::remove(folder / inner);
            if (worlddata::listLevels(folder).empty())
                f.add(where, "the world has no levels");
            std::vector<Finding> found = checkWorldFolder(folder, resolveMedia(gameFolder, folder), where);
            for (const Finding& x : found)
                f.add(x.where, x.problem);
        } catch (const std::exception& e) {
            // An error ends only this world's checks; the loop goes on to the next world.
            f.add(where, e.what());
        }
    }
}

// Rewards 1 to 17 that have a file name form the set of programs the archive must hold, with
// duplicates dropped. Each extracted file is then checked by kind: pictures must decode, "Gif"
// collections must hold GIF89a files, BetaWorld.zip must be a full world, and reward programs must
// start with the ELF signature. Other files are not checked.
void checkExtraArchive(Findings& f, const fs::path& gameFolder, const std::string& password)
{
    const fs::path archive = gameFolder / "data" / "extra.dat";
    if (!fs::exists(archive)) {
        f.add("data/extra.dat", "missing");
        return;
    }
    try {
        ScratchFolder scratch;
        const std::vector<std::string> got = platform::extractAll(archive, password, scratch.path());
        std::set<std::string> rewards;
        for (int i = 1; i <= 17; ++i)
            if (!game::rewardFor(i).file.empty())
                rewards.insert(game::rewardFor(i).file);
        for (const std::string& name : rewards)
            if (std::find(got.begin(), got.end(), name) == got.end())
                f.add("data/extra.dat", "the reward \"" + name + "\" is missing");
        for (const std::string& name : got) {
            const fs::path file = scratch.path() / name;
            const std::string where = "data/extra.dat: " + name;
            if (name.ends_with(".jpg")) {
                checkJpeg(f, file, where);
            } else if (name.rfind("Gif", 0) == 0 && name.ends_with(".zip")) {
                ScratchFolder gifs;
                int pictures = 0;
                // pictures counts every entry, so a collection counts as empty only when nothing
                // was extracted.
                for (const std::string& gif : platform::extractAll(file, password, gifs.path())) {
                    const auto bytes = worlddata::readBytes(gifs.path() / gif);
                    // Only the six-byte signature is compared. A file shorter than six bytes is
                    // reported too.
                    if (bytes.size() < 6 || std::string(bytes.begin(), bytes.begin() + 6) != "GIF89a")
                        f.add(where, "\"" + gif + "\" is not an animated GIF picture");
                    ++pictures;
                }
                if (pictures == 0)
                    f.add(where, "the collection is empty");
            } else if (name == "BetaWorld.zip") {
                ScratchFolder beta;
                platform::extractAll(file, password, beta.path());
                if (worlddata::listLevels(beta.path()).empty())
                    f.add(where, "the world has no levels");
                for (const Finding& x : checkWorldFolder(beta.path(), resolveMedia(gameFolder, beta.path()), where))
                    f.add(x.where, x.problem);
            } else if (rewards.count(name)) {
                const auto bytes = worlddata::readBytes(file);
                // The first four bytes must be the ELF signature, 0x7F followed by "ELF".
                if (bytes.size() < 4 || bytes[0] != 0x7F || bytes[1] != 'E' || bytes[2] != 'L' || bytes[3] != 'F')
                    f.add(where, "the program is not a Linux program");
            }
        }
    } catch (const std::exception& e) {
        // An error here ends the whole archive check; findings made before it are kept.
        f.add("data/extra.dat", e.what());
    }
}

} // namespace

// Exceptions thrown outside WorldChecker's attempt calls reach the caller.
std::vector<Finding> checkWorldFolder(const fs::path& folder, const fs::path& mediaFolder, const std::string& label)
{
    std::vector<Finding> out;
    Findings findings(out);
    WorldChecker(folder, mediaFolder, label, findings).run();
    return out;
}

std::vector<Finding> checkWorld(const fs::path& gameFolder, const std::string& world)
{
    const fs::path folder = worlddata::worldFolder(gameFolder, world);
    const std::string label = "worlds/" + world;
    // A missing folder gives a single finding. An exception from locating the media folder or from
    // the checks is filed under linked.dat.
    if (!fs::is_directory(folder))
        return {{label, "no such world folder"}};
    try {
        return checkWorldFolder(folder, worlddata::mediaFolder(gameFolder, world), label);
    } catch (const std::exception& e) {
        return {{label + "/linked.dat", e.what()}};
    }
}

std::vector<Finding> checkDataFolder(const fs::path& gameFolder)
{
    std::vector<Finding> out;
    Findings findings(out);
    const fs::path data = gameFolder / "data";
    // A missing data folder is the only finding. The archive password is fetched once and used for
    // both archives.
    if (!fs::is_directory(data)) {
        findings.add("data", "missing");
        return out;
    }
    checkTitleAndEnding(findings, data);
    const std::string password = platform::archivePassword();
    checkClassicArchive(findings, gameFolder, password);
    checkExtraArchive(findings, gameFolder, password);
    return out;
}

std::vector<Finding> checkGameFolder(const fs::path& gameFolder)
{
    std::vector<Finding> out;
    // World findings come first, in listWorlds order, followed by those of the data folder.
    for (const std::string& world : worlddata::listWorlds(gameFolder))
        for (Finding& f : checkWorld(gameFolder, world))
            out.push_back(std::move(f));
    for (Finding& f : checkDataFolder(gameFolder))
        out.push_back(std::move(f));
    return out;
}

std::string describe(const Finding& finding) { return finding.where + ": " + finding.problem; }

} // namespace check
