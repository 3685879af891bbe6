// Prepares the end-to-end runs of the whole game: a game folder whose first main world
// "Classic-World" holds one level (the art world's), a second main world to go on with, the
// title screen's files in "data", a "classic.dat" with the bonus worlds the first main world
// unlocks, the level's solution as a replay, a stand-in level editor, and the scripts:
//
//   flow.script      launcher -> title -> "Start Game" -> "Lets Go" -> the level, solved ->
//                    the unlock message, with the bonus worlds unpacked
//   testmode.script  the test level (marked as reached in the first main world), the life
//                    given up with Escape twice, stopped with "s" (the stand-in editor then starts)
//   ending.script    the last main world chosen on the title, solved -> the unlock message
//                    (its world lacks the extra-life wave: told) -> the ending with its credits
//                    (a damaged "foot.jpg": told, drawn blank) -> fire -> the title screen again
//   levelchange.script  "Custom Game" on "Test-Caves" (three levels; its graphics list lacks
//                    "gameover"), level 1 solved -> level 2, with the play keys typed at every
//                    wait and gate of both loads: they change nothing, level 3 is never marked
//
//   gtflowe2e GAMEFOLDER SCREENSHOTFOLDER

#include "tests/window/artworld.h"
#include "tests/window/replaymoments.h"

#include "content/sound/soundcatalogue.h"

#include "gemtrove/engine/headless.h"
#include "gemtrove/engine/replay.h"
#include "platform/archive.h"
#include "platform/jpeg.h"
#include "worlddata/level.h"
#include "worlddata/medialist.h"
#include "worlddata/textfile.h"
#include "worlddata/worldfolder.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorld = "Classic-World";
constexpr const char* kCustomWorld = "Test-Caves";
constexpr std::uint64_t kSeed = 4711;

std::string extraLifeWave() { return sound::soundName(sound::soundFamily(sound::SoundRole::ExtraLife)); }

// A plain picture: `paint` gives each pixel's colour.
template <typename Paint>
worlddata::Picture picture(int width, int height, Paint paint) {
    worlddata::Picture p;
    p.width = width;
    p.height = height;
    p.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.pixels[static_cast<std::size_t>(y) * width + x] = paint(x, y);
    return p;
}

std::uint32_t rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return c(r) << 16 | c(g) << 8 | c(b);
}

void addGraphic(worlddata::GraphicsList& list, const std::string& name, worlddata::Picture p) {
    worlddata::GraphicsEntry entry;
    entry.name = name;
    entry.picture = std::move(p);
    entry.transparent = true;
    entry.transparentColor = worlddata::kMagenta;
    list.add(std::move(entry));
}

void writeTitleFiles(const fs::path& gameFolder) {
    const fs::path data = gameFolder / "data";
    worlddata::GraphicsList list;
    // Seven shades of a diagonal stripe pattern for the drifting background.
    for (int frame = 1; frame <= 7; ++frame)
        addGraphic(list, "grund0" + std::to_string(frame), picture(100, 100, [frame](int x, int y) {
                       const bool stripe = ((x + y) / 10) % 2 == 0;
                       return stripe ? rgb(30 + frame * 12, 20, 60 + frame * 10) : rgb(15, 10, 35);
                   }));
    addGraphic(list, "background", picture(40, 40, [](int x, int y) {
                   return ((x / 20) + (y / 20)) % 2 == 0 ? rgb(200, 190, 160) : rgb(185, 175, 145);
               }));
    addGraphic(list, "border", picture(30, 30, [](int x, int y) {
                   const int edge = std::min(std::min(x, y), std::min(29 - x, 29 - y));
                   return rgb(90 + edge * 8, 70 + edge * 6, 40 + edge * 3);
               }));
    // The lettering: a gem-coloured band with transparent surroundings.
    addGraphic(list, "text", picture(580, 200, [](int x, int y) {
                   const int dx = x - 290, dy = y - 100;
                   const bool inside = dx * dx / 260 + dy * dy / 9 < 280;
                   return inside ? rgb(60 + y / 2, 140 + x / 8, 200) : worlddata::kMagenta;
               }));
    list.save(data / "titlegfx.dat");

    const auto logo = picture(560, 300, [](int x, int y) {
        const int dx = x - 280, dy = y - 150;
        return dx * dx / 4 + dy * dy < 16000 ? rgb(220, 180 - y / 3, 40 + x / 6) : rgb(0, 0, 0);
    });
    const std::vector<std::uint8_t> jpeg = platform::encodeJpeg(logo, 85);
    worlddata::writeFileAtomically(data / "logo.jpg", std::string(jpeg.begin(), jpeg.end()));

    const fs::path world = worlddata::worldFolder(gameFolder, kWorld);
    fs::copy_file(world / "music.dat", data / "music.dat", fs::copy_options::overwrite_existing);
    for (const char* wave : {"bong.wav", "click.wav", "select.wav"})
        fs::copy_file(world / "torzu.wav", data / wave, fs::copy_options::overwrite_existing);
}

// "classic.dat": the shared bonus world files and the two bonus worlds of the first main world,
// each an inner archive holding the art level as its level 1.
void writeClassicArchive(const fs::path& gameFolder) {
    const fs::path world = worlddata::worldFolder(gameFolder, kWorld);
    platform::ArchiveWriter archive(platform::archivePassword());
    for (const char* shared : {"change.jpg", "mainpic.jpg", "torlauf.wav", "torzu.wav", "color.cfg", "main.cfg",
                               "sfx.cfg", "graphics.dat", "sounds.dat"})
        if (fs::exists(world / shared))
            archive.addFile(shared, world / shared);
    const fs::path inner = gameFolder / "inner.zip";
    platform::ArchiveWriter levels(platform::archivePassword());
    const std::string base = worlddata::levelBaseName(1);
    levels.addFile(base + ".cfg", world / (base + ".cfg"));
    levels.addFile(base + ".dat", world / (base + ".dat"));
    levels.write(inner);
    archive.addFile("b-vosk-i.zip", inner);
    archive.addFile("b-vosk-ii.zip", inner);
    archive.addFile("brutalovosk.zip", inner);
    archive.write(gameFolder / "data" / "classic.dat");
    fs::remove(inner);
}

// A copy of the first main world as a custom world whose graphics list lacks the picture
// "gameover", with three short levels: the art level at the fastest pace with the exit just
// behind its first gem (the solution is kShortSolution).
constexpr const char* kShortSolution = "R*6";

void writeCustomWorld(const fs::path& gameFolder) {
    const fs::path world = worlddata::worldFolder(gameFolder, kCustomWorld);
    fs::copy(worlddata::worldFolder(gameFolder, kWorld), world, fs::copy_options::recursive);
    worlddata::leveldata level = worlddata::readLevelProperties(gameFolder / "test.cfg");
    worlddata::LevelMap map = worlddata::readLevelMap(gameFolder / "test.dat", level);
    worlddata::setPace(level, 4);
    level.diamondsToWin = 1;
    map.at(35, 18) = map.at(4, 3); // the old exit becomes earth
    map.at(9, 3) = worlddata::kObjectFinish;
    for (int number = 1; number <= 3; ++number) {
        fs::remove(world / (worlddata::levelBaseName(number) + ".cfg"));
        fs::remove(world / (worlddata::levelBaseName(number) + ".dat"));
        worlddata::writeLevel(world, worlddata::levelBaseName(number), level, "Gemtrove", map);
    }
    worlddata::GraphicsList graphics;
    graphics.load(world / "graphics.dat");
    graphics.remove(graphics.find("gameover").value());
    graphics.save(world / "graphics.dat");
}

// The extra-life wave of the last main world is missing from its sound list.
void removeExtraLifeWave(const fs::path& gameFolder) {
    const fs::path file = worlddata::worldFolder(gameFolder, "MasterCaves") / "sounds.dat";
    worlddata::SoundList sounds;
    sounds.load(file);
    sounds.remove(sounds.find(extraLifeWave()).value());
    sounds.save(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gtflowe2e GAMEFOLDER SCREENSHOTFOLDER\n");
        return 2;
    }
    try {
        const fs::path gameFolder = fs::absolute(argv[1]);
        const fs::path shots = fs::absolute(argv[2]);
        fs::remove_all(gameFolder);
        fs::create_directories(shots);
        windowtest::writeArtWorld(gameFolder, kWorld);
        // The art world's test level becomes level 1 of the first two main worlds.
        const fs::path world = worlddata::worldFolder(gameFolder, kWorld);
        const std::string base = worlddata::levelBaseName(1);
        fs::copy_file(gameFolder / "test.cfg", world / (base + ".cfg"));
        fs::copy_file(gameFolder / "test.dat", world / (base + ".dat"));
        fs::copy(world, worlddata::worldFolder(gameFolder, "Frozen-Times"), fs::copy_options::recursive);
        fs::copy(world, worlddata::worldFolder(gameFolder, "MasterCaves"), fs::copy_options::recursive);
        // The last main world's first level is open, as if the game had got that far.
        worlddata::writeFileAtomically(gameFolder / "data" / "MasterCaves.sav", "1" + std::string(98, '0'));
        std::string credits = "#Gemtrove\r\n";
        for (int line = 1; line <= 14; ++line)
            credits += (line % 5 == 0 ? "#Heading " : "Credits line ") + std::to_string(line) + "\r\n";
        worlddata::writeFileAtomically(gameFolder / "data" / "cred.dat", credits);
        writeTitleFiles(gameFolder);
        writeClassicArchive(gameFolder);
        writeCustomWorld(gameFolder);
        removeExtraLifeWave(gameFolder);
        worlddata::writeFileAtomically(gameFolder / "data" / "foot.jpg", "not a picture");

        // The stand-in level editor notes the world it was started with.
        worlddata::writeFileAtomically(gameFolder / "cavesmith",
                                       "#!/bin/sh\necho \"$1\" > \"$(pwd)/cavesmith-started\"\n");
        fs::permissions(gameFolder / "cavesmith", fs::perms::owner_exec, fs::perm_options::add);

        const auto steps = engine::parseScript("solution", windowtest::kArtWorldSolution);
        const engine::Replay replay = engine::recordScript(gameFolder, kWorld, 1, kSeed, 4, steps);
        engine::writeReplay(gameFolder / "solution.replay", replay);
        const windowtest::Moments m = windowtest::findMoments(gameFolder, replay);
        if (m.walking < 0 || m.exitReached < 0) {
            std::fprintf(stderr, "the solution does not reach the exit\n");
            return 1;
        }
        const engine::Replay lastWorld = engine::recordScript(gameFolder, "MasterCaves", 1, kSeed, 4, steps);
        engine::writeReplay(gameFolder / "ending.replay", lastWorld);
        const engine::Replay custom = engine::recordScript(gameFolder, kCustomWorld, 1, kSeed, 4,
                                                           engine::parseScript("short", kShortSolution));
        engine::writeReplay(gameFolder / "levelchange.replay", custom);
        const windowtest::Moments short_ = windowtest::findMoments(gameFolder, custom);
        if (short_.exitReached < 0) {
            std::fprintf(stderr, "the short solution does not reach the exit\n");
            return 1;
        }
        auto shot = [&shots](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };

        // Ticks: the title's own timer until the level starts, then the play's ticks (counted
        // from the level's first tick, as the replay is), then the message screen's.
        std::string flow;
        flow += "wait 40\n" + shot("flow-logo.png");
        flow += "hold f 2\n";  // skips the logo: the menu at once
        flow += "wait 60\n" + shot("flow-title.png");
        flow += "hold f 2\n";  // "Start Game"
        flow += "wait 20\n" + shot("flow-title-world.png");
        flow += "hold f 2\n";  // "Lets Go": the fade-out, then the loading
        flow += "wait-for play\n";
        flow += "wait " + std::to_string(m.walking - 3) + "\n";
        flow += "expect-state ingame\n" + shot("flow-level.png");
        flow += "wait " + std::to_string(m.exitReached - m.walking - 1) + "\n";
        flow += "expect-exit-reached\n";
        flow += "wait-for screen\n";
        flow += "wait 10\n" + shot("flow-message.png");
        flow += "expect-file worlds/B-Vosk-I/" + base + ".cfg\n";
        flow += "expect-file worlds/B-Vosk-II/" + base + ".dat\n";
        flow += "expect-file worlds/B-Vosk-I/main.cfg\n";
        // The next main world loads on a cleared screen, not over the message.
        flow += "expect-black-at-load-waits\n";
        flow += "screenshots-at-load-waits " + (shots / "flow-change").string() + "\n";
        flow += "wait-for load\nwait 1\n";
        flow += "expect-state aufbau\n";
        flow += "expect-progress Frozen-Times 1\n";
        flow += "quit\n";
        worlddata::writeFileAtomically(gameFolder / "flow.script", flow);

        // The ending: 1301 black ticks, the picture drops in, the credits scroll until fire.
        std::string ending;
        ending += "wait 10\nhold f 2\nwait 10\n"; // the menu at once
        ending += "hold f 2\nwait 5\n";            // "Start Game"
        ending += "hold d 2\nwait 5\n";            // line 2: the world
        ending += "hold l 2\nwait 5\n";            // left from the first main world: the last
        ending += "hold u 2\nwait 5\n" + shot("ending-title-world.png");
        ending += "hold f 2\n";                     // "Lets Go"
        ending += "wait-for play\n";
        ending += "wait " + std::to_string(m.exitReached - 2) + "\n";
        ending += "expect-exit-reached\n";
        ending += "wait-for screen\n";
        ending += "wait 10\n" + shot("ending-message.png");
        ending += "expect-file worlds/BrutaloVosk/" + base + ".cfg\n";
        ending += "expect-notices 1 Wave '" + extraLifeWave() + "' not found\n";
        ending += "wait 1500\n" + shot("ending-credits.png");
        ending += "expect-notices 1 foot.jpg: not a readable JPEG picture\n";
        ending += "hold f 2\n";                     // leaves the ending
        ending += "wait 200\n" + shot("ending-title-again.png");
        ending += "quit\n";
        worlddata::writeFileAtomically(gameFolder / "ending.script", ending);

        // The level change: "Custom Game" on the custom world, whose level 1 the replay solves;
        // the play keys are typed at every wait and gate of both loads.
        std::string change;
        change += "wait 10\nhold f 2\nwait 10\n"; // the menu at once
        change += "hold d 2\nwait 5\nhold d 2\nwait 5\n";
        change += "hold f 2\nwait 5\n" + shot("levelchange-title.png"); // "Custom Game"
        change += "keys-at-load-waits p s f escape p\n";
        change += "expect-black-at-load-waits\n";
        change += "screenshots-at-load-waits " + (shots / "levelchange").string() + "\n";
        change += "hold f 2\n"; // "Lets Go"
        change += "wait-for play\n";
        change += "wait " + std::to_string(short_.exitReached - 2) + "\n";
        change += "expect-exit-reached\n";
        change += "expect-notices 1 Image 'gameover' not found\n";
        change += "wait-for load\nwait 1\n";
        change += "expect-state aufbau\n";
        change += "expect-progress " + std::string(kCustomWorld) + " 110\n";
        change += "expect-notices 1 Image 'gameover' not found\n"; // once per world load
        change += "wait 5\n" + shot("levelchange-next.png");
        change += "quit\n";
        worlddata::writeFileAtomically(gameFolder / "levelchange.script", change);

        std::string test;
        test += "wait-for play\nwait 1\n";
        test += "expect-progress Classic-World 1\n"; // a test play marks the first main world's first level
        test += "wait 199\n" + shot("testmode-level.png");
        test += "key p\n" + shot("testmode-paused.png") + "key p\n"; // shows "PAUSE"; resumed in the same tick
        test += "wait 300\nexpect-state ingame\n";
        test += "key escape\nwait 23\nkey escape\n"; // as a person presses it twice: the life is given up
        test += "wait 30\nexpect-state death\n";
        test += "key s\n";
        test += "wait 2000\n"; // "s" ends the test and hands over to the editor before this
        worlddata::writeFileAtomically(gameFolder / "testmode.script", test);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
