// One simulation step of a busy 80 x 60 cave (boulders and diamonds falling and rolling off
// round pegs, the player walking back and forth), and whole ticks of a headless game. A second
// cave is full of creatures: bombs raining onto pegs and exploding, wall-following enemies
// killed by falling boulders and explosions, spreading amoeba, growing walls, slime,
// transformers and converters. Each cave is put back to its start every few steps so it stays
// busy; that copy is not timed. The counter "allocations" counts heap allocations inside the
// timed work: it must be 0.

#include "gemtrove/engine/audio.h"
#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/caveplay.h"
#include "gemtrove/engine/explosion.h"
#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

// The creature world: the busy cave's objects and bombs, walkers of both kinds, amoeba,
// growing walls, slime, transformers and converters.
constexpr int kBomb = 8, kLeftWalker = 9, kRightWalker = 10, kAmoeba = 11, kGrowwall = 12, kSlime = 13,
              kTransformer = 14, kConverter = 15;

std::unique_ptr<Level> creatureCave() {
    std::unique_ptr<Level> level = busyCave();
    auto define = [&](int n, const char* type) -> RuntimeObject& {
        RuntimeObject& o = level->objects[n];
        o.exists = true;
        o.type = type;
        o.canFall = false;
        o.sideFall = false;
        o.fallType = "edge";
        o.aniSteps = 4;
        o.aniSpeed = 3;
        o.destroyableExp1 = o.destroyableExp2 = o.destroyableExp3 = true;
        return o;
    };
    for (int n : {0, kEarth}) {
        RuntimeObject& o = level->objects[n];
        o.destroyableExp1 = o.destroyableExp2 = o.destroyableExp3 = true;
    }
    level->objects[kBoulder].deathOnHeadbut = true;
    level->objects[kBoulder].transform = kDiamond;
    level->objects[kDiamond].destroyableExp1 = true;
    RuntimeObject& bomb = define(kBomb, worlddata::type::block);
    bomb.canFall = bomb.onFall = bomb.deathOnHeadbut = true;
    bomb.radius = 1;
    bomb.spawn = 0;
    for (int n : {kLeftWalker, kRightWalker}) {
        RuntimeObject& walker = define(n, worlddata::type::enemy);
        walker.movingType = n == kLeftWalker ? "left" : "right";
        walker.radius = 1;
        walker.spawn = kDiamond;
        walker.transform = kBoulder;
    }
    RuntimeObject& amoeba = define(kAmoeba, worlddata::type::amoeba);
    amoeba.growingRatio = 8;
    amoeba.fullNumber = 999;
    amoeba.closedSpawn = kDiamond;
    amoeba.onGrow = slot("sparkle", "grow", 2);
    amoeba.onExist = slot("nothing", "blob", 1);
    define(kGrowwall, worlddata::type::growwallAll).onGrow = slot("dust", "wall", 1);
    RuntimeObject& slime = define(kSlime, worlddata::type::slime);
    slime.permanibility = 1;
    slime.onThroughAbove = slot("dust", "seep", 1);
    RuntimeObject& transformer = define(kTransformer, worlddata::type::transformer);
    transformer.activeOnFall = true;
    transformer.transformDelay = 999;
    transformer.onOn = slot("nothing", "hum", 1);
    define(kConverter, worlddata::type::umwandler).onSpawn = slot("sparkle", "convert", 1);
    level->explosion.sounds = {"", "boom", "boom", "boom"};

    Random random(99);
    Cave& grid = level->startGrid;
    for (int y = 2; y <= 57; ++y) {
        for (int x = 2; x <= 79; ++x) {
            const int r = random.below(100);
            int n = 0;
            if (y <= 12) // bombs and boulders raining onto pegs
                n = r < 12 ? kBomb : r < 22 ? kBoulder : (x + y) % 5 == 0 ? kPeg : 0;
            else if (y <= 32) // walkers between steel pillars, boulders dropping in
                n = x % 4 == 0 && y % 4 == 0 ? kSteel : r < 14 ? kLeftWalker : r < 28 ? kRightWalker : r < 33 ? kBoulder : 0;
            else if (y <= 46) // earth with amoeba seeds and pockets
                n = r < 3 ? kAmoeba : r < 75 ? kEarth : 0;
            else if (y <= 51) // slime under boulders and diamonds, growing walls in the open
                n = y == 48 ? (r < 50 ? kBoulder : kDiamond) : y == 49 ? kSlime : r < 4 ? kGrowwall : 0;
            else // boulders dropping into transformers, converters among walkers
                n = y == 52 ? kBoulder : y == 54 ? (x % 3 == 0 ? kTransformer : kSteel)
                  : y == 56 ? (x % 5 == 0 ? kConverter : r < 30 ? kLeftWalker : 0) : 0;
            maps& cell = grid.at(x, y);
            cell.objectNumber = n;
            const std::string& moving = level->objects[n].movingType;
            cell.motion = n == kLeftWalker || n == kRightWalker ? (moving == "left" ? Motion::left : Motion::down)
                                                                : Motion::none;
        }
    }
    level->cave = grid;
    return level;
}

// Steps of the creature cave with the tick's explosion and effect pass in between, so the
// explosions ordered in a step run their course. Only the steps are timed (by hand, as pausing
// the benchmark's clock twice a step would cost more than a step).
void BM_CreatureStep(benchmark::State& state) {
    std::unique_ptr<Level> level = creatureCave();
    Random random(7);
    SilentAudio silence;
    AudioSetup audio;
    audio.library = &silence;
    CavePlay play(*level, random, audio);
    long step = 0;
    long explosions = 0;
    allocations = 0;
    for (auto _ : state) {
        if (step % kStepsBeforeReset == 0) {
            level->cave = level->startGrid;
            for (int n = kFirstWorldObject; n <= kLastWorldObject; ++n)
                level->objects[n].resetRuntime();
        }
        play.context().input = walking(step);
        countAllocations = true;
        const auto start = std::chrono::steady_clock::now();
        play.simulationStep();
        const auto end = std::chrono::steady_clock::now();
        for (int y = 1; y <= 60; ++y)
            for (int x = 1; x <= 80; ++x)
                explosions += level->explosions.at(x, y).pending;
        for (int tick = 0; tick < level->stepLength(); ++tick)
            explosionAndEffectPass(play.context());
        countAllocations = false;
        play.soundQueue().clear();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++step;
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations));
    state.counters["exploded_cells_per_step"] =
        benchmark::Counter(static_cast<double>(explosions) / static_cast<double>(std::max(step, 1L)));
}
BENCHMARK(BM_CreatureStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Whole ticks of the creature cave.
void BM_CreatureTicks(benchmark::State& state) {
    std::unique_ptr<Level> level = creatureCave();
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
            for (int n = kFirstWorldObject; n <= kLastWorldObject; ++n)
                level->objects[n].resetRuntime();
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
BENCHMARK(BM_CreatureTicks)->Unit(benchmark::kMicrosecond);

} // namespace
