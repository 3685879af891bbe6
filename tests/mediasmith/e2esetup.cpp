// mediasmithe2e: the media editor's end-to-end run around a game folder holding the default
// "Classic-World".
//
//   mediasmithe2e setup GAMEFOLDER SHOTS   writes the files to import (a 40 x 40 8-bit BMP, an
//       8-bit stereo wave at 22050 Hz, a float wave the editor must refuse), a linked world,
//       the test pair of the game (level 1) and the scripts of the editor and the game
//   mediasmithe2e check GAMEFOLDER         checks what the editor saved: the picture in
//       "boulder", the wave in "dig1" at the end of the sound list, nothing else changed

#include "platform/audiosample.h"
#include "testfiles.h"
#include "worlddata/medialist.h"
#include "worlddata/worldfolder.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace mediatest;

constexpr const char* kWorld = "Classic-World";

// A 40 x 40 picture nobody could mistake: red and yellow checks with a blue frame.
std::vector<std::uint32_t> rockPixels() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            pixels.push_back(x < 3 || y < 3 || x > 36 || y > 36 ? 0x2040FF
                                                                 : ((x / 8 + y / 8) % 2 ? 0xFFD020 : 0xD02020));
    return pixels;
}

void require(bool condition, const std::string& what) {
    if (!condition)
        throw std::runtime_error(what);
}

void setup(const fs::path& game, const fs::path& shots) {
    const fs::path world = worlddata::worldFolder(game, kWorld);
    // The lists as they were, for the check afterwards.
    fs::copy_file(world / "graphics.dat", game / "e2e-graphics.dat", fs::copy_options::overwrite_existing);
    fs::copy_file(world / "sounds.dat", game / "e2e-sounds.dat", fs::copy_options::overwrite_existing);
    writeFile(game / "e2e-rock.bmp", bitmapFile(8, 40, 40, rockPixels()));
    writeFile(game / "e2e-dig.wav", pcmWave(8, 2, 22050, 4000));
    writeFile(game / "e2e-bad.wav", pcmWave(32, 1, 44100, 100, 3));
    fs::create_directories(game / "worlds" / "Linked-World");
    worlddata::writeLink(game / "worlds" / "Linked-World", kWorld);
    fs::copy_file(world / "level01.cfg", game / "test.cfg", fs::copy_options::overwrite_existing);
    fs::copy_file(world / "level01.dat", game / "test.dat", fs::copy_options::overwrite_existing);

    worlddata::GraphicsList graphics;
    graphics.load(world / "graphics.dat");
    const auto shot = [&shots](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const auto file = [&game](const char* name) { return "file " + (game / name).string() + "\n"; };

    std::string editor;
    editor += "wait 5\n";
    editor += "set worldbox Linked-World\npress go\n";
    editor += "expect-message This World uses the Media from Classic-World and has no own stuff.\n";
    editor += shot("mediasmith-choose.png");
    editor += "set worldbox Classic-World\npress go\nwait 5\n";
    editor += "expect-text soundName finish\n";
    editor += "set graphicsList boulder\nexpect-text graphicsName boulder\n";
    editor += file("e2e-rock.bmp") + "press graphicsImport\n";
    editor += "expect-text graphicsWidth Width : 40\n";
    editor += "set soundList dig1\n" + file("e2e-dig.wav") + "press soundImport\n";
    editor += "expect-text soundName dig1\n";
    editor += file("e2e-bad.wav") + "press soundImport\n";
    editor += "expect-message e2e-bad.wav: byte 20: sample format 3 is not PCM (1)\n";
    editor += "set graphicsList boulder\n";
    editor += shot("mediasmith-imported.png");
    editor += "press graphicsSave\nexpect-text graphicsCount " + std::to_string(graphics.count()) + "\n";
    editor += "press soundSave\nexpect-no-message\n";
    editor += "press graphicsAdd\nset graphicsName E2E Extra\nexpect-text graphicsName e2e extra\n";
    editor += shot("mediasmith-added.png");
    editor += "press graphicsDelete\n";
    editor += "answer yes\nclose mediaEditor\n";
    writeFile(game / "mediasmith.script", editor);

    std::string play;
    play += "wait-for play\nwait 150\n" + shot("mediasmith-game.png") + "quit\n";
    writeFile(game / "game.script", play);
}

void check(const fs::path& game) {
    const fs::path world = worlddata::worldFolder(game, kWorld);
    worlddata::GraphicsList before, graphics;
    before.load(game / "e2e-graphics.dat");
    graphics.load(world / "graphics.dat");
    require(graphics.count() == before.count(), "the graphics list has " + std::to_string(graphics.count()) +
                                                    " entries, not " + std::to_string(before.count()));
    for (int i = 0; i < graphics.count(); ++i) {
        const worlddata::GraphicsEntry &now = graphics.entry(i), &then = before.entry(i);
        const bool imported = then.name == "boulder";
        require(now.name == then.name, "picture " + std::to_string(i) + " is \"" + now.name + "\"");
        require(now.picture.pixels == (imported ? rockPixels() : then.picture.pixels),
                "picture \"" + now.name + (imported ? "\" does not hold the imported picture" : "\" changed"));
    }

    // "dig1" moved to the end with the imported wave; the others kept their order and waves.
    worlddata::SoundList earlier, sounds;
    earlier.load(game / "e2e-sounds.dat");
    sounds.load(world / "sounds.dat");
    std::vector<std::string> expected;
    for (int i = 0; i < earlier.count(); ++i)
        if (earlier.entry(i).name != "dig1")
            expected.push_back(earlier.entry(i).name);
    expected.push_back("dig1");
    require(sounds.count() == earlier.count(), "the sound list has " + std::to_string(sounds.count()) + " entries");
    for (int i = 0; i < sounds.count(); ++i) {
        const worlddata::SoundEntry& now = sounds.entry(i);
        require(now.name == expected[static_cast<std::size_t>(i)], "sound " + std::to_string(i) + " is \"" +
                                                                       now.name + "\", not \"" + expected[i] + "\"");
        if (now.name != "dig1")
            require(now.wave == earlier.byName(now.name).wave, "the wave of \"" + now.name + "\" changed");
    }
    const worlddata::SoundEntry& dig = sounds.entry(sounds.count() - 1);
    require(dig.wave == readFile(game / "e2e-dig.wav"), "\"dig1\" does not hold the imported wave");
    // The game turns it into 44100 Hz stereo frames as it loads the world.
    require(platform::decodeWave(dig.wave, 44100).frameCount() == 7999, "the game's decoder gives another length");
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "setup" && argc == 4)
            setup(argv[2], argv[3]);
        else if (mode == "check" && argc == 3)
            check(argv[2]);
        else
            throw std::runtime_error("usage: mediasmithe2e setup GAMEFOLDER SHOTS | check GAMEFOLDER");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mediasmithe2e: %s\n", error.what());
        return 1;
    }
    return 0;
}
