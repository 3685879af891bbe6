// One simulation step of a busy 80 x 60 cave (boulders and diamonds falling and rolling off
// round pegs, the player walking back and forth), and whole ticks of a headless game. The
// cave is put back to its start every few steps so it stays busy; that copy is not timed.
// The counter "allocations" counts heap allocations inside the timed steps: it must be 0.

#include "gemtrove/engine/audio.h"
#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/caveplay.h"
#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/random.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

std::atomic<bool> countAllocations = false;
std::atomic<long> allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    if (countAllocations.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr int kSteel = 3, kPeg = 4, kEarth = 5, kBoulder = 6, kDiamond = 7;

worlddata::EventSlot slot(const char* effect, const char* sound, int variants) {
    worlddata::EventSlot s;
    s.effect = effect;
    s.sound = sound;
    s.variants = static_cast<std::int8_t>(variants);
    return s;
}

// A world of steel, round pegs, earth, boulders and diamonds, and a busy 80 x 60 cave of it.
std::unique_ptr<Level> busyCave() {
    auto level = std::make_unique<Level>();
    auto define = [&](int n, const char* type, bool falls, bool round) -> RuntimeObject& {
        RuntimeObject& o = level->objects[n];
        o.exists = true;
        o.type = type;
        o.canFall = falls;
        o.sideFall = round;
        o.fallType = round ? "round" : "edge";
        o.aniSteps = 4;
        o.aniSpeed = 3;
        return o;
    };
    level->objects[0].type = worlddata::type::empty;
    define(kSteel, worlddata::type::block, false, false);
    define(kPeg, worlddata::type::block, false, true);
    define(kEarth, worlddata::type::earth, false, false).onDig = slot("dust", "dig", 3);
    define(kBoulder, worlddata::type::block, true, true).onFallhit = slot("dust", "rock", 3);
    define(kDiamond, worlddata::type::pickup, true, true).onFallhit = slot("sparkle", "ding", 2);
    level->objects[kPlayer].type = worlddata::type::player;
    level->player.onWalk = slot("nothing", "step", 2);
    for (int i = 2; i <= 3; ++i) {
        worlddata::specialfx& fx = level->effects.entries[i];
        fx.exists = true;
        fx.name = i == 2 ? "dust" : "sparkle";
        fx.aniSteps = 4;
        fx.aniSpeed = 2;
    }

    level->properties.mapsizeX = 80;
    level->properties.mapsizeY = 60;
    level->properties.speed = 1;
    level->properties.timeLeft = 999;
    level->properties.diamondsToWin = 999;
    Random random(2024);
    for (int y = 1; y <= 60; ++y) {
        for (int x = 1; x <= 80; ++x) {
            int n = 0;
            const int r = random.below(100);
            if (x == 1 || y == 1 || x == 80 || y == 60 || y == 59)
                n = kSteel;
            else if (y <= 30)
                n = r < 45 ? kBoulder : r < 60 ? kDiamond : r < 70 ? kEarth : 0;
            else if (y <= 50)
                n = (x + y) % 4 == 0 ? kPeg : 0;
            else if (y == 57)
                n = kEarth;
            level->startGrid.at(x, y).objectNumber = n;
        }
    }
    level->startGrid.at(40, 58).objectNumber = kPlayer;
    setPaceValues(*level);
    restartLevel(*level);
    level->state.gameState = GameState::ingame;
    level->state.curtainOffset = 0;
    level->state.lives = 4;
    return level;
}

// The player walks right and left along its corridor, turning every 30 steps.
InputState walking(long step) { return (step / 30) % 2 == 0 ? InputState{.right = true} : InputState{.left = true}; }

constexpr int kStepsBeforeReset = 24;

void BM_SimulationStep(benchmark::State& state) {
    std::unique_ptr<Level> level = busyCave();
    Random random(7);
    SilentAudio silence;
    AudioSetup audio;
    audio.library = &silence;
    CavePlay play(*level, random, audio);
    long step = 0;
    allocations = 0;
    for (auto _ : state) {
        if (step % kStepsBeforeReset == 0) {
            state.PauseTiming();
            level->cave = level->startGrid;
            play.soundQueue().clear();
            state.ResumeTiming();
        }
        play.context().input = walking(step);
        countAllocations = true;
        play.simulationStep();
        countAllocations = false;
        play.soundQueue().clear();
        ++step;
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations));
}
BENCHMARK(BM_SimulationStep)->Unit(benchmark::kMicrosecond);

void BM_HeadlessTicks(benchmark::State& state) {
    std::unique_ptr<Level> level = busyCave();
    Random random(7);
    SilentAudio silence;
    AudioSetup audio;
    audio.library = &silence;
    CavePlay play(*level, random, audio);
    long tick = 0;
    allocations = 0;
    for (auto _ : state) {
        if (tick % (kStepsBeforeReset * 4) == 0) {
            state.PauseTiming();
            level->cave = level->startGrid;
            state.ResumeTiming();
        }
        countAllocations = true;
        play.DXTimerTimer(walking(tick / 4));
        countAllocations = false;
        ++tick;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations));
}
BENCHMARK(BM_HeadlessTicks)->Unit(benchmark::kMicrosecond);

} // namespace
