// soundpreview OUTPUT_FOLDER [WORLD]
// Writes the sounds and the music of one world (or of all, with the game's own sounds, the
// title and the ending music) into OUTPUT_FOLDER for listening checks: every wave, every
// module as ".xm", and each module rendered to ".wav" (a world's module once from order 0
// through its theme, and once for each of the phrases at orders 2, 3 and 4). Prints the
// length and peak level of every wave.

#include "content/music/worldmusic.h"
#include "content/sound/soundtheme.h"
#include "content/sound/worldsounds.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"
#include "worlddata/wavefile.h"

#include <libopenmpt/libopenmpt.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    worlddata::writeFileAtomically(file, std::string(bytes.begin(), bytes.end()));
}

double peakDb(const std::vector<std::uint8_t>& wave) {
    const worlddata::WaveInfo info = worlddata::parseWave(wave);
    int peak = 0;
    for (std::size_t at = info.dataOffset; at + 1 < info.dataOffset + info.dataSize; at += 2)
        peak = std::max(peak, std::abs(int(std::int16_t(wave[at] | wave[at + 1] << 8))));
    return peak > 0 ? 20.0 * std::log10(peak / 32768.0) : -200.0;
}

void writeSounds(const fs::path& folder, const std::vector<sound::NamedWave>& waves) {
    fs::create_directories(folder);
    for (const sound::NamedWave& w : waves) {
        writeBytes(folder / (w.name + ".wav"), w.wave);
        const double seconds = double(worlddata::parseWave(w.wave).frameCount()) / 44100.0;
        std::printf("  %-16s %6.3f s  peak %6.2f dBFS\n", w.name.c_str(), seconds, peakDb(w.wave));
    }
}

// Renders `seconds` of a module from `order` to a stereo 16-bit wave.
void renderModule(const std::vector<std::uint8_t>& module, int order, double seconds, const fs::path& file) {
    openmpt::module player(module);
    player.set_repeat_count(-1);
    player.set_position_order_row(order, 0);
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * 44100) * 2);
    const std::size_t frames = player.read_interleaved_stereo(44100, pcm.size() / 2, pcm.data());
    pcm.resize(frames * 2);
    writeBytes(file, worlddata::buildPcm16Wave(pcm, 44100, 2));
}

void writeModule(const fs::path& folder, const std::string& name, const std::vector<std::uint8_t>& module,
                 bool world) {
    fs::create_directories(folder);
    writeBytes(folder / (name + ".xm"), module);
    const double length = openmpt::module(module).get_duration_seconds();
    std::printf("  %s.xm: %zu bytes, %.1f s until it repeats\n", name.c_str(), module.size(), length);
    if (!world) {
        renderModule(module, 0, length + 5, folder / (name + ".wav"));
        return;
    }
    renderModule(module, 0, std::min(length, 90.0), folder / (name + "-theme.wav"));
    renderModule(module, 2, 8, folder / (name + "-death.wav"));
    renderModule(module, 3, 8, folder / (name + "-finish.wav"));
    renderModule(module, 4, 10, folder / (name + "-gameover.wav"));
}

void previewWorld(const fs::path& out, const sound::SoundTheme& theme) {
    std::printf("%s\n", theme.world.c_str());
    const fs::path folder = out / theme.world;
    writeSounds(folder, sound::renderWorldSounds(theme));
    for (const std::string& world : music::musicWorlds())
        if (world == theme.world)
            writeModule(folder, "music", music::renderWorldModule(world), true);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: soundpreview OUTPUT_FOLDER [WORLD]\n";
        return 2;
    }
    try {
        const fs::path out = argv[1];
        if (argc == 3) {
            previewWorld(out, sound::soundTheme(argv[2]));
            return 0;
        }
        for (const sound::SoundTheme& theme : sound::soundThemes())
            previewWorld(out, theme);
        std::printf("data\n");
        writeSounds(out / "data", sound::renderGameSounds());
        writeModule(out / "data", "music", music::renderTitleModule(), false);
        writeModule(out / "data", "endmusic", music::renderEndingModule(), false);
    } catch (const std::exception& e) {
        std::cerr << "soundpreview: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
