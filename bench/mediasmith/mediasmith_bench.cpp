// bench_mediasmith: opening a world in the media editor, as "Go" does: the graphics list, the
// sound list and the text colour read from the world folder and both lists shown. The world
// holds 300 pictures (290 cells of 40 x 40, 10 backgrounds of 160 x 160) and 150 sounds of half a
// second (16-bit mono, 44100 Hz): about 1.8 MB of pictures and 6.6 MB of waves.
//
//   BM_OpenWorld        the window-free part: reading, checking and listing
//   BM_OpenWorldWindow  the same and the editor window built, filled and shown (offscreen)

#include "mediasmith/mediawindow.h"
#include "worlddata/wavefile.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 300;
constexpr int kBackgrounds = 10;
constexpr int kSounds = 150;

struct BenchFolder {
    fs::path root = fs::temp_directory_path() / ("mediasmith-bench-" + std::to_string(::getpid()));

    BenchFolder() {
        const fs::path world = root / "worlds" / "Bench";
        fs::create_directories(world);
        worlddata::GraphicsList graphics;
        for (int i = 0; i < kPictures; ++i) {
            const int side = i < kBackgrounds ? 160 : 40;
            worlddata::GraphicsEntry entry;
            entry.name = "picture" + std::to_string(i);
            entry.picture.width = entry.picture.height = side;
            for (int p = 0; p < side * side; ++p)
                entry.picture.pixels.push_back(static_cast<std::uint32_t>(p * 2654435761u + i) & 0xFFFFFF);
            entry.transparentColor = worlddata::kMagenta;
            graphics.add(std::move(entry));
        }
        graphics.save(world / "graphics.dat");
        worlddata::SoundList sounds;
        std::vector<std::int16_t> samples(22050);
        for (int i = 0; i < kSounds; ++i) {
            for (std::size_t s = 0; s < samples.size(); ++s)
                samples[s] = static_cast<std::int16_t>(9000 * std::sin(0.002 * (i + 10) * static_cast<double>(s)));
            worlddata::SoundEntry entry;
            entry.name = "sound" + std::to_string(i);
            entry.wave = worlddata::buildPcm16Wave(samples, 44100);
            sounds.add(std::move(entry));
        }
        sounds.save(world / "sounds.dat");
        worlddata::writeTextColour(world, {255, 220, 120});
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

const BenchFolder& folder() {
    static BenchFolder instance;
    return instance;
}

void BM_OpenWorld(benchmark::State& state) {
    const fs::path& root = folder().root;
    for (auto _ : state) {
        mediasmith::MediaWorld world = mediasmith::MediaWorld::open(root, "Bench");
        world.activate();
        benchmark::DoNotOptimize(world.graphics().lines().data());
    }
}
BENCHMARK(BM_OpenWorld)->Unit(benchmark::kMillisecond);

void BM_OpenWorldWindow(benchmark::State& state) {
    const fs::path& root = folder().root;
    for (auto _ : state) {
        mediasmith::MediaEditorWindow window(mediasmith::MediaWorld::open(root, "Bench"));
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.world().sounds().lines().data());
    }
}
BENCHMARK(BM_OpenWorldWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
