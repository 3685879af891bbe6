#pragma once
// The running game's model of one level: the object table with its runtime fields, the cave
// grid and its explosion and effect grids, and the play state. Fixed-size tables, filled by the
// level loader and changed only by the tick; nothing here is allocated while a level runs.

#include "gemtrove/engine/statetext.h"
#include "worlddata/effects.h"
#include "worlddata/level.h"
#include "worlddata/objectdef.h"

#include <array>
#include <cstdint>

namespace engine {

class Random;

constexpr int kCaveWidth = worlddata::kGridWidth;   // 80
constexpr int kCaveHeight = worlddata::kGridHeight; // 60
constexpr int kFirstWorldObject = 3;
constexpr int kLastWorldObject = 148;
constexpr int kSpaceHolder = 149; // occupies a cell while it explodes
constexpr int kPlayer = 150;
constexpr int kObjectTableSize = 151;

// An object definition with the fields the engine keeps per object number.
struct RuntimeObject : worlddata::ObjectDef {
    bool timerStarted = false;
    std::int32_t deadline = 0;
    bool overdue = false;
    bool enclosed = false;
    bool canGrow = true;
    bool expired = false;
    bool isOn = false;
    bool activated = false;
    bool stepSoundDone = false;

    void resetRuntime() {
        timerStarted = false;
        deadline = 0;
        overdue = false;
        enclosed = false;
        canGrow = true;
        expired = false;
        isOn = false;
        activated = false;
    }
};

using ObjectTable = std::array<RuntimeObject, kObjectTableSize>;

// One cell of the cave.
struct maps {
    std::int32_t objectNumber = 0;
    std::int32_t aniVariant = 1;
    std::int32_t aniFrame = 1;
    std::int32_t aniDelay = 0;
    std::int8_t offsetX = 0;
    std::int8_t offsetY = 0;
    Motion motion = Motion::none;
    MoveDir moveDir = MoveDir::none;
    bool arrived = false;
    bool vacatedByEnemy = false;
    bool vacatedByPlayer = false;
    bool grown = false;
    bool rolledLeft = false;
    bool rolledRight = false;

    bool operator==(const maps&) const = default;
};

struct ExplosionCell {
    bool pending = false;
    bool exploding = false;
    std::int32_t spawnObject = 0;
    std::int32_t frame = 1;
    std::int32_t delay = 0;
    std::int8_t explosionType = 1;
};

// An effect animation playing over a cell. The effect is kept as its entry in the effect
// table (found by name when it starts), so nothing is copied per tick.
struct EffectCell {
    bool active = false;
    std::int16_t effect = -1;
    std::int32_t delay = 0;
    std::int8_t frame = 1;
};

// A grid of 80 x 60 cells addressed (x, y) from 1; index 0 is unused.
template <typename Cell>
struct CellGrid {
    std::array<std::array<Cell, kCaveHeight + 1>, kCaveWidth + 1> cells{};
    Cell& at(int x, int y) { return cells[x][y]; }
    const Cell& at(int x, int y) const { return cells[x][y]; }
    bool operator==(const CellGrid&) const = default;
};

using Cave = CellGrid<maps>;

// The drawing offsets of the current quarter of a step (pixels), set at each quarter point.
struct SmoothOffsets {
    std::int8_t straight = 0;
    std::int8_t rollX = 0;
    std::int8_t rollY = 0;
    std::int8_t diagonalX = 0;
    std::int8_t diagonalY = 0;
};

struct earthdig {
    bool digging = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t digFrame = 1;
    std::int32_t earthObject = 0;
    Facing digDir = Facing::left;
};

// The play state of the running level and game.
struct PlayState {
    GameState gameState = GameState::aufbau;
    std::int8_t phase = 0;
    std::int8_t stepBase = 0;
    std::array<std::int8_t, 2> quarterOffsets{};
    std::int8_t scrollStep = 0;
    std::int32_t finetuning = 0; // the level's finetuning after the "above 3 means 0" rule
    std::int32_t timeRemaining = 0;
    std::int32_t timeTickCounter = 0;
    std::int32_t diamondsCollected = 0;
    std::int32_t lives = 0;
    std::int32_t currentScore = 0;
    std::int32_t displayedScore = 0;
    std::int32_t extraLifePoints = 0;
    bool exitOpen = false;
    bool playerFinished = false;
    bool playerAlive = false;
    std::int8_t playerX = 0;
    std::int8_t playerY = 0;
    bool startExplosionRequest = false;
    bool killRequest = false;
    bool escapeArmed = false;
    std::int32_t escapeTicksLeft = 0; // ticks of time counting the armed Escape still waits
    std::int32_t prestartCounter = 0;
    std::int32_t finishCounter = 0;
    std::int32_t curtainOffset = 930;
    std::int32_t curtainTicks = 1;
    Facing facing = Facing::right;
    bool paused = false;

    // Camera
    std::int8_t cameraX = 1;
    std::int8_t cameraY = 1;
    std::int32_t cameraPixelX = 0;
    std::int32_t cameraPixelY = 0;
    Scroll hScroll = Scroll::none;
    Scroll vScroll = Scroll::none;
    Scroll hScrollPrev = Scroll::none;
    Scroll vScrollPrev = Scroll::none;

    // Background, HUD and shake
    std::int32_t bgFrame = 1;
    std::int32_t bgDelay = 0;
    std::int32_t hudY = -60;
    std::int32_t shakeX = 0;
    std::int32_t shakeY = 0;

    // Frame-rate adaptation
    std::int32_t frameSkip = 0;
    std::int32_t skipCounter = 0;
    std::int32_t rateTicks = 0;
    std::int32_t rateSum = 0;
    bool firstRateDone = false;
    bool secondRateRunning = false;

    // The drawing offsets of the current quarter (set at the quarter points)
    SmoothOffsets smooth;

    // The player's input requests, the direction states of the previous step, and the
    // animation counters
    bool requestLeft = false, requestRight = false, requestUp = false, requestDown = false;
    bool heldUp = false, heldDown = false, heldLeft = false, heldRight = false;
    std::int32_t pushSoundCounter = 1;
    std::int32_t boredCounter = 1;
    std::int32_t boredTicker = 1;
    std::int32_t runTicker = 1;
    std::int32_t pushTicker = 1;
    bool boredRepeat = false;
    bool snapCooldown = false;
    std::int32_t snapCooldownCount = 0;
    bool converterWait = false;
};

// Everything one running level consists of.
struct Level {
    ObjectTable objects;
    worlddata::ExplosionTable explosion;
    worlddata::hud hudSection;
    worlddata::backgrund background;
    worlddata::spieler player;
    worlddata::EffectTable effects;
    worlddata::leveldata properties;
    Cave startGrid;
    Cave cave;
    CellGrid<ExplosionCell> explosions;
    CellGrid<EffectCell> effectCells;
    earthdig dig;
    PlayState state;

    // Inner (simulated) cells are x = 2..mapsizeX-1, y = 2..mapsizeY-1.
    int width() const { return properties.mapsizeX; }
    int height() const { return properties.mapsizeY; }
    // Ticks of one simulation step: speed * 4 + finetuning.
    int stepLength() const { return state.stepBase + state.finetuning; }
};

// A deadline `span` time units below `time` (amoeba and transformer timers). World files may
// give any span; the difference wraps around instead of overflowing.
constexpr std::int32_t timeMinus(std::int32_t time, std::int32_t span) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(time) - static_cast<std::uint32_t>(span));
}

// Cells of the 80 x 60 grid; anything outside holds nothing and is never touched.
constexpr bool isInGrid(int x, int y) { return x >= 1 && x <= kCaveWidth && y >= 1 && y <= kCaveHeight; }
// Numbers a cell may hold: 0..150. Other numbers (from 8-bit spawn fields, say) name no object.
constexpr bool isObjectNumber(int n) { return n >= 0 && n < kObjectTableSize; }

// Cell operations used by every behaviour.
void resetCell(maps& cell);
void moveObject(Cave& cave, int fromX, int fromY, int toX, int toY);
void placeObject(Level& level, Random& random, int x, int y, int object);
void findPlayer(Level& level);

// The restart of a level after a lost life: the cave as loaded, the start values of the play
// state; lives and score stay.
void restartLevel(Level& level);

// Camera start cell for a map size: the middle, or 1 for small maps.
int startCameraColumn(int mapsizeX);
int startCameraRow(int mapsizeY);

} // namespace engine
