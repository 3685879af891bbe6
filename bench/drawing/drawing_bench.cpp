// bench_drawing: one full drawn frame of an 80 x 60 cave on the 800 x 600 RGB565 display
// (background, 21 x 16 keyed cells, effects, HUD, score text), and the load of a world with
// 300 pictures and 150 sounds through the game's loading sequence, without its waits.

#include "benchworld.h"

#include "gemtrove/engine/cavedrawing.h"
#include "gemtrove/engine/random.h"
#include "gemtrove/gameaudio.h"
#include "gemtrove/surfacecanvas.h"
#include "gemtrove/worldloader.h"
#include "platform/soundoutput.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The game's window without a window: no waits, no gates, the level's pictures resolved.
class NoScreen : public game::LoadingHost {
public:
    explicit NoScreen(engine::CaveDrawing& cave) : cave_(cave) {}
    void wait(int) override {}
    void showStatus(const std::string&) override {}
    void showSprites() override {}
    void closeGate() override {}
    void openGate() override {}
    void levelLoaded(engine::Level& level) override { cave_.levelLoaded(level); }

private:
    engine::CaveDrawing& cave_;
};

struct Game {
    fs::path folder = fs::temp_directory_path() / ("gemtrove-bench-drawing-" + std::to_string(::getpid()));
    platform::SoundOutput output;
    game::GameAudio audio{output};
    engine::AudioSetup sound;
    game::GameMedia media;
    platform::Surface display{800, 600};
    game::SurfaceCanvas canvas{display, media};
    engine::CaveDrawing cave{canvas};
    game::PlayScene scene;
    NoScreen screen{cave};
    game::WorldLoader loader{folder, media, audio, sound, scene, screen};
    std::unique_ptr<engine::Level> level = std::make_unique<engine::Level>();
    engine::Random random;

    Game() {
        benchworld::writeBenchWorld(folder, "BenchA");
        benchworld::writeBenchWorld(folder, "BenchB");
        sound.library = &audio;
    }
    ~Game() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void load(const std::string& world) {
        game::LoadRequest request;
        request.world = world;
        request.level = 1;
        loader.load(request, *level, random);
    }
};

Game& game() {
    static Game instance;
    return instance;
}

void BM_DrawFrame(benchmark::State& state) {
    Game& g = game();
    g.load("BenchA");
    engine::Level& level = *g.level;
    engine::PlayState& s = level.state;
    s.gameState = engine::GameState::ingame;
    s.cameraX = 30;
    s.cameraY = 23;
    s.cameraPixelX = -12;
    s.cameraPixelY = -7;
    s.curtainOffset = 0;
    s.hudY = 0;
    s.displayedScore = 4711;
    s.timeRemaining = 321;
    s.diamondsCollected = 42;
    s.lives = 3;
    // Effects over a third of the visible cells.
    for (int x = 30; x <= 50; ++x)
        for (int y = 23; y <= 38; y += 3) {
            engine::EffectCell& effect = level.effectCells.at(x, y);
            effect.active = true;
            effect.effect = 2;
            effect.frame = static_cast<std::int8_t>(1 + (x + y) % 6);
        }
    g.cave.setTextColour(0xFFDC78);
    for (auto _ : state) {
        g.cave.drawCave(level);
        g.cave.drawScoreAndFlip(level);
        benchmark::DoNotOptimize(g.display.data());
    }
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMicrosecond);

// Alternates between two worlds, so that every load reads the media lists and prepares them.
void BM_LoadWorld(benchmark::State& state) {
    Game& g = game();
    bool second = false;
    for (auto _ : state) {
        g.load(second ? "BenchB" : "BenchA");
        second = !second;
    }
    state.counters["pictures"] = g.media.images.count();
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Text needs a Qt GUI application; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
