// bench_obsmith: the object editor's preview, one tick of each page (the check for the world's
// own files included), and opening a world of 300 pictures and 150 sounds with its pictures
// prepared for drawing.

#include "benchworld.h"

#include "obsmith/model/editorworld.h"
#include "obsmith/model/previewpainter.h"
#include "platform/editorkit/picturelookup.h"
#include "platform/picturebook.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using obsmith::Page;

// The world is written once, on the first call, and the same path is returned after that; the
// process id in the folder name keeps two runs at the same time apart.
const fs::path& gameFolder() {
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / ("obsmith-bench-" + std::to_string(::getpid()));
        benchworld::writeBenchWorld(path, "Bench");
        return path;
    }();
    return folder;
}

// Every world-wide slot the preview draws gets a picture of its own, so no page draws blanks.
void fillWorldWideSlots(worlddata::WorldObjects& objects) {
    // Names run pic130, pic131 and upward, first across the player rows (steps 1 to 8 of each) and
    // then explosion types 1 to 3 (steps 1 to 6); index 0 of each row is left as it was.
    int next = 130;
    auto picture = [&next] { return "pic" + std::to_string(next++); };
    for (auto& row : objects.player.pictures)
        for (int step = 1; step <= 8; ++step)
            row[static_cast<std::size_t>(step)] = picture();
    for (int type = 1; type <= 3; ++type)
        for (int step = 1; step <= 6; ++step)
            objects.explosion.pictures[static_cast<std::size_t>(type)][static_cast<std::size_t>(step)] = picture();
}

// Built once: the world is opened, its graphics put in the book and the world-wide slots filled
// before any tick is timed; the lookup and painter are handed the book and surface declared above
// them.
struct Preview {
    std::unique_ptr<obsmith::EditorWorld> world = obsmith::EditorWorld::open(gameFolder(), "Bench");
    platform::PictureBook book;
    editorkit::PictureLookup lookup{book, {}};
    platform::Surface surface{obsmith::kPreviewSize, obsmith::kPreviewSize};
    obsmith::PreviewPainter painter{surface, book, lookup};
    obsmith::PreviewCounters counters;

    Preview() {
        book.addList(world->graphics());
        fillWorldWideSlots(world->objects());
    }
};

void BM_PreviewTick(benchmark::State& state) {
    // Static, so all six page runs share one opened world and the counters carry over between
    // iterations and pages.
    static Preview preview;
    const obsmith::PreviewSubject subject{static_cast<Page>(state.range(0)), "sparkle", 3, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(preview.world->ownFilesMissing());
        preview.painter.tick(*preview.world, subject, preview.counters);
        benchmark::DoNotOptimize(preview.surface.data());
    }
}
BENCHMARK(BM_PreviewTick)
    ->ArgName("page")
    ->Arg(static_cast<int>(Page::Sfx))
    ->Arg(static_cast<int>(Page::Objects))
    ->Arg(static_cast<int>(Page::Hud))
    ->Arg(static_cast<int>(Page::Player))
    ->Arg(static_cast<int>(Page::Background))
    ->Arg(static_cast<int>(Page::Explosions))
    ->Unit(benchmark::kMicrosecond);

void BM_OpenWorld(benchmark::State& state) {
    // Called before the loop so writing the world is not counted in the first timed iteration.
    gameFolder();
    for (auto _ : state) {
        auto world = obsmith::EditorWorld::open(gameFolder(), "Bench");
        platform::PictureBook book;
        book.addList(world->graphics());
        benchmark::DoNotOptimize(book.count());
    }
}
BENCHMARK(BM_OpenWorld)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The folder is removed after all runs, and the error_code overload keeps a failed removal
    // from throwing; if no benchmark touched gameFolder, this call writes the world first.
    std::error_code ignored;
    fs::remove_all(gameFolder(), ignored);
    return 0;
}
