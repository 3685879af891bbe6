/*
 * Writes a complete world folder for the drawing benchmarks: the graphics list, sound list, object
 * file, effects file, text colour, level 1 and progress files. Pictures are named by their index
 * ("blank", "bg1", then "pic2" onward). The objects, HUD, background and effect refer to pictures
 * by those names, all below kPictures, so changing either numbering means keeping them in step.
 */
#include "benchworld.h"

#include "gemtrove/progress.h"
#include "worlddata/effects.h"
#include "worlddata/level.h"
#include "worlddata/medialist.h"
#include "worlddata/objectfile.h"
#include "worlddata/wavefile.h"
#include "worlddata/worldfolder.h"

#include <cmath>

namespace benchworld {

namespace fs = std::filesystem;

namespace {

// A cell picture: a coloured disc on magenta, so about a fifth of its pixels are keyed out.
worlddata::Picture disc(int size, std::uint32_t colour) {
    worlddata::Picture p;
    p.width = p.height = size;
    p.pixels.resize(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel (0, 0) of a 40 picture has dx = dy = -20, so 800 is not below 400 and it stays
            // magenta; inside the disc the low four bits of x ^ y shade the colour.
            const int dx = x - size / 2, dy = y - size / 2;
            p.pixels[static_cast<std::size_t>(y * size + x)] =
                dx * dx + dy * dy < size * size / 4 ? colour + static_cast<std::uint32_t>((x ^ y) & 15) : worlddata::kMagenta;
        }
    return p;
}

} // namespace

void writeBenchWorld(const fs::path& gameFolder, const std::string& world) {
    const fs::path folder = worlddata::worldFolder(gameFolder, world);
    fs::create_directories(folder);

    worlddata::GraphicsList graphics;
    for (int i = 0; i < kPictures; ++i) {
        worlddata::GraphicsEntry entry;
        entry.name = i == 0 ? "blank" : i == 1 ? "bg1" : "pic" + std::to_string(i);
        // Picture 1 is the 160 x 160 background; each index adds 0x010203 to the base colour, so
        // picture 1 gets 0x214263.
        entry.picture = disc(i == 1 ? 160 : 40, 0x204060u + static_cast<std::uint32_t>(i) * 0x010203u);
        // Only the background is drawn without the colour key.
        entry.transparent = i != 1;
        entry.transparentColor = worlddata::kMagenta;
        graphics.add(std::move(entry));
    }
    graphics.save(folder / "graphics.dat");

    worlddata::SoundList sounds;
    // 11025 samples at 44100 Hz make a quarter second; a step of 0.01 * (i + 20) radians per
    // sample gives each sound its own pitch, and the amplitude 8000 fits in 16 bits.
    std::vector<std::int16_t> samples(11025);
    for (int i = 0; i < kSounds; ++i) {
        for (std::size_t s = 0; s < samples.size(); ++s)
            samples[s] = static_cast<std::int16_t>(8000 * std::sin(0.01 * (i + 20) * static_cast<double>(s)));
        worlddata::SoundEntry entry;
        entry.name = "snd" + std::to_string(i + 1);
        entry.wave = worlddata::buildPcm16Wave(samples, 44100);
        sounds.add(std::move(entry));
    }
    sounds.save(folder / "sounds.dat");

    worlddata::WorldObjects objects;
    // Objects 3 to 12 each animate over four pictures: object 3 uses pic23 to pic26, object 12
    // uses pic59 to pic62.
    for (int n = 3; n <= 12; ++n) {
        worlddata::ObjectDef& o = objects.objects[n];
        o.exists = true;
        o.name = "Object " + std::to_string(n);
        o.type = "block";
        o.aniSteps = 4;
        for (int step = 1; step <= 4; ++step)
            o.aniPic[1][step] = "pic" + std::to_string(10 + n * 4 + step);
    }
    for (int d = 0; d <= 10; ++d)
        objects.hudSection.numbers[d] = "pic" + std::to_string(100 + d);
    objects.hudSection.cave = "pic120";
    objects.hudSection.diamonds = "pic121";
    objects.hudSection.time = "pic122";
    objects.hudSection.lives = "pic123";
    objects.background.aniSteps = 1;
    objects.background.pictures[1] = "bg1";
    worlddata::saveObjectFile(folder / "main.cfg", objects);

    worlddata::EffectTable effects;
    effects.entries[2].exists = true;
    effects.entries[2].name = "sparkle";
    effects.entries[2].aniSteps = 6;
    for (int step = 1; step <= 6; ++step)
        effects.entries[2].aniPic[step] = "pic" + std::to_string(200 + step);
    worlddata::saveEffectsFile(folder / "sfx.cfg", effects);
    worlddata::writeTextColour(folder, {255, 220, 120});

    worlddata::leveldata level;
    level.name = "Full House";
    level.mapsizeX = 80;
    level.mapsizeY = 60;
    level.diamondsToWin = 120;
    level.timeLeft = 999;
    worlddata::setPace(level, worlddata::kStandardPace);
    worlddata::LevelMap map;
    // 3 + (x * 7 + y * 3) % 10 is always one of objects 3 to 12, so every cell holds a defined
    // object; cell (1, 1) gives 3 + 10 % 10 = 3.
    for (int y = 1; y <= 60; ++y)
        for (int x = 1; x <= 80; ++x)
            map.at(x, y) = 3 + (x * 7 + y * 3) % 10;
    worlddata::writeLevel(folder, worlddata::levelBaseName(1), level, "Bench", map);
    game::createMissingProgressFiles(gameFolder, {world});
}

} // namespace benchworld
