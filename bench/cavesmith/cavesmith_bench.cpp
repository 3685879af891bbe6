// bench_cavesmith: the level editor's view tick (the tick's rules and the drawing of 15 x 10
// cells with the cursor and the level caption), the complete view of an 80 x 60 level, and
// opening a world of 300 pictures (the checks, the graphics list, the object summary and the
// pictures prepared for drawing).

#include "cavesmith/levelpainter.h"
#include "cavesmith/worldopening.h"
#include "worlddata/medialist.h"
#include "worlddata/objectfile.h"
#include "worlddata/worldfolder.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 300;
constexpr int kObjects = 148;
const char* const kWorld = "Bench-World";

// A picture of 40 x 40 with a keyed-out corner, like a world's cells.
worlddata::Picture cellPicture(std::uint32_t colour) {
    worlddata::Picture picture;
    picture.width = picture.height = 40;
    picture.pixels.resize(40 * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            picture.pixels[y * 40 + x] = x + y < 12 ? worlddata::kMagenta : colour + ((x ^ y) & 15);
    return picture;
}

// 300 pictures and 148 objects, object 5 the border.
void writeWorld(const fs::path& gameFolder) {
    const fs::path folder = worlddata::worldFolder(gameFolder, kWorld);
    fs::create_directories(folder);
    worlddata::GraphicsList graphics;
    for (int i = 0; i < kPictures; ++i) {
        worlddata::GraphicsEntry entry;
        entry.name = i == 0 ? "blank" : "pic" + std::to_string(i);
        entry.picture = cellPicture(0x204060u + static_cast<std::uint32_t>(i) * 0x010203u);
        entry.transparentColor = worlddata::kMagenta;
        graphics.add(std::move(entry));
    }
    graphics.save(folder / "graphics.dat");
    worlddata::SoundList().save(folder / "sounds.dat");
    worlddata::writeTextColour(folder, {255, 255, 255});
    worlddata::WorldObjects objects;
    for (int n = 1; n <= kObjects; ++n) {
        worlddata::ObjectDef& object = objects.objects[n];
        object.exists = true;
        if (n > 2) {
            object.type = n % 7 == 0 ? "pickup" : "block";
            object.name = "Object " + std::to_string(n);
        }
        object.border = n == 5;
        object.aniPic[1][1] = "pic" + std::to_string(n * 2);
    }
    worlddata::saveObjectFile(folder / "main.cfg", objects);
}

struct BenchWorld {
    fs::path game = fs::temp_directory_path() / ("cavesmith-bench-" + std::to_string(::getpid()));
    BenchWorld() { writeWorld(game); }
    ~BenchWorld() { fs::remove_all(game); }
};

BenchWorld& benchWorld() {
    static BenchWorld world;
    return world;
}

// The editor over the bench world with an 80 x 60 level of many objects.
struct Editing {
    cavesmith::OpenedWorld world = cavesmith::openWorld(benchWorld().game, kWorld);
    platform::PictureBook book;
    editorkit::PictureLookup lookup{book, {}};
    struct FixedRandom : platform::RandomSource {
        int below(int) override { return 0; }
    } random;
    cavesmith::LevelEditor editor{world.summary, random};
    platform::Surface surface{cavesmith::kViewWidth, cavesmith::kViewHeight};
    cavesmith::LevelPainter painter{surface, book, lookup};

    Editing() {
        if (!world.error.empty())
            throw std::runtime_error(world.error);
        book.addList(world.graphics);
        editor.createLevel(80, 60, 3);
        worlddata::LevelProperties properties;
        properties.level.name = "Bench";
        properties.level.mapsizeX = 80;
        properties.level.mapsizeY = 60;
        properties.author = "Bench";
        worlddata::LevelMap map;
        for (int x = 1; x <= 80; ++x)
            for (int y = 1; y <= 60; ++y)
                map.at(x, y) = 1 + (x * 7 + y * 3) % kObjects;
        editor.takeLevel(properties, map, "07", false);
        editor.mouseMoved(300, 200, false);
    }
};

void BM_ViewTick(benchmark::State& state) {
    Editing e;
    platform::Steering right;
    int tick = 0;
    for (auto _ : state) {
        // Scrolls to and fro so the cells under the camera change.
        right.right = (tick++ / 60) % 2 == 0;
        right.left = !right.right;
        e.editor.tick(right);
        e.painter.drawView(e.editor);
        benchmark::DoNotOptimize(e.surface.data());
    }
}
BENCHMARK(BM_ViewTick)->Unit(benchmark::kMicrosecond);

void BM_CompleteView(benchmark::State& state) {
    Editing e;
    for (auto _ : state) {
        e.painter.drawComplete(e.editor);
        benchmark::DoNotOptimize(e.surface.data());
    }
}
BENCHMARK(BM_CompleteView)->Unit(benchmark::kMicrosecond);

void BM_OpenWorld(benchmark::State& state) {
    const fs::path game = benchWorld().game;
    for (auto _ : state) {
        cavesmith::OpenedWorld world = cavesmith::openWorld(game, kWorld);
        platform::PictureBook book;
        book.addList(world.graphics);
        if (!world.error.empty() || book.count() != kPictures)
            state.SkipWithError("the world did not open");
        benchmark::DoNotOptimize(book.count());
    }
}
BENCHMARK(BM_OpenWorld)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The text of the view is drawn through Qt's font engine.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
