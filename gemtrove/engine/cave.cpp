/*
 * Holds the cell operations every behaviour uses (clearing, moving and placing an object, finding
 * the player) and puts a level back to its loaded state on restart.
 */
#include "gemtrove/engine/cave.h"

#include "gemtrove/engine/random.h"

namespace engine {

// Clears the object and its animation and motion fields; aniDelay, arrived, the vacated flags and
// grown keep their values.
void resetCell(maps& cell) {
    cell.objectNumber = 0;
    cell.aniVariant = 1;
    cell.aniFrame = 1;
    cell.motion = Motion::none;
    cell.moveDir = MoveDir::none;
    cell.offsetX = 0;
    cell.offsetY = 0;
    cell.rolledLeft = false;
    cell.rolledRight = false;
}

void moveObject(Cave& cave, int fromX, int fromY, int toX, int toY) {
    // The whole cell, delay and flags included, goes to the target before the source is cleared.
    cave.at(toX, toY) = cave.at(fromX, fromY);
    resetCell(cave.at(fromX, fromY));
}

void placeObject(Level& level, Random& random, int x, int y, int object) {
    maps& cell = level.cave.at(x, y);
    cell.objectNumber = object;
    cell.aniVariant = random.from1(level.objects[object].aniVar);
}

void findPlayer(Level& level) {
    // The last start object or player in row order (rows top to bottom, columns left to right)
    // gives the position; any player makes it alive. The grid is walked column by column, as
    // it is stored.
    PlayState& s = level.state;
    s.playerAlive = false;
    int lastX = 0, lastY = 0;
    for (int x = 1; x <= level.width(); ++x) {
        for (int y = 1; y <= level.height(); ++y) {
            const int object = level.cave.at(x, y).objectNumber;
            if (object != worlddata::kObjectStart && object != kPlayer)
                continue;
            if (object == kPlayer)
                s.playerAlive = true;
            // lastY starts at 0, so the first match always replaces it.
            if (y > lastY || (y == lastY && x > lastX)) {
                lastX = x;
                lastY = y;
            }
        }
    }
    // With no start and no player, the previous position stays.
    if (lastY > 0) {
        s.playerX = static_cast<std::int8_t>(lastX);
        s.playerY = static_cast<std::int8_t>(lastY);
    }
}

// An 80-column map starts at column 30 and a 60-row map at row 23; widths below 23 start at 1.
int startCameraColumn(int mapsizeX) { return mapsizeX < 23 ? 1 : mapsizeX / 2 - 10; }
int startCameraRow(int mapsizeY) { return mapsizeY < 18 ? 1 : mapsizeY / 2 - 7; }

void restartLevel(Level& level) {
    PlayState& s = level.state;
    // Equals stepLength() once stepBase is set below; speed 2 and finetuning 1 give a pace of 9, a
    // timeTickCounter of 90 and a prestartCounter of 360.
    const int pace = level.properties.speed * 4 + s.finetuning;
    s.playerAlive = false;
    s.gameState = GameState::aufbau;
    s.diamondsCollected = 0;
    s.timeRemaining = level.properties.timeLeft;
    level.cave = level.startGrid;
    s.startExplosionRequest = false;
    s.cameraX = static_cast<std::int8_t>(startCameraColumn(level.width()));
    s.cameraY = static_cast<std::int8_t>(startCameraRow(level.height()));
    s.cameraPixelX = 0;
    s.cameraPixelY = 0;
    s.exitOpen = false;
    s.playerFinished = false;
    s.bgFrame = 1;
    s.escapeArmed = false;
    s.requestLeft = s.requestRight = s.requestUp = s.requestDown = false;
    s.killRequest = false;
    s.curtainOffset = 930;
    s.finishCounter = 0;
    s.curtainTicks = 1;
    s.hScroll = s.vScroll = Scroll::none;
    s.phase = 0;
    s.frameSkip = 0;
    s.skipCounter = 0;
    s.rateTicks = 0;
    s.rateSum = 0;
    s.firstRateDone = false;
    s.secondRateRunning = false;
    s.paused = false;
    s.stepBase = static_cast<std::int8_t>(level.properties.speed * 4);
    s.timeTickCounter = pace * 10;
    s.prestartCounter = pace * 40;
    // stepSoundDone is not in resetRuntime and keeps its value; explosions, effects and the dig
    // state are not touched here.
    for (int n = kFirstWorldObject; n <= kLastWorldObject; ++n)
        level.objects[n].resetRuntime();
}

} // namespace engine
