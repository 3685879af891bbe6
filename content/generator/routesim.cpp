/*
 * Runs a level without a screen for the route player and finds ways through its cave. Sim owns the
 * level, its random generator and a silent audio setup, and builds a CavePlay over them. Copying a
 * Sim copies the level and the generator and builds a fresh CavePlay, so a move can be tried on
 * the copy while the original stays untouched. The cell tests read the current cave, shortestWays
 * searches over the cells enterable accepts, and playStep and aliveAndWhole play a step and judge
 * its result.
 */
#include "content/generator/routesim.h"

#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/objectkind.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

namespace content::route {

using engine::GameState;
using engine::InputState;

Sim::Sim(const std::filesystem::path& gameFolder, const std::string& world, int level, std::uint64_t seed, int lives)
    : level_(std::make_unique<engine::Level>()), random_(seed)
{
    engine::loadLevel(*level_, random_, engine::LevelSource{gameFolder, world, level});
    level_->state.lives = lives;
    level_->state.currentScore = level_->state.displayedScore = level_->state.extraLifePoints = 0;
    start();
}

Sim::Sim(const Sim& other)
    : avoided(other.avoided), level_(std::make_unique<engine::Level>(*other.level_)), random_(other.random_),
      over_(other.over_)
{
    // The CavePlay is built anew rather than copied, so it plays on this object's own level,
    // generator and audio setup.
    start();
}

void Sim::start()
{
    audio_.library = &silence_;
    play_ = std::make_unique<engine::CavePlay>(*level_, random_, audio_);
}

void Sim::tick(const InputState& input)
{
    // Once the level is won or lost, further ticks do nothing.
    if (over_)
        return;
    const engine::TickOutcome outcome = play_->DXTimerTimer(input, engine::kNominalFrameRate);
    over_ = outcome == engine::TickOutcome::nextLevel || outcome == engine::TickOutcome::gameOver;
}

Cell moved(Cell c, Dir d)
{
    switch (d) {
    case Dir::up: return {c.x, c.y - 1};
    case Dir::down: return {c.x, c.y + 1};
    case Dir::left: return {c.x - 1, c.y};
    case Dir::right: return {c.x + 1, c.y};
    }
    return c;
}

InputState inputFor(Dir d, bool fire)
{
    InputState in;
    in.up = d == Dir::up;
    in.down = d == Dir::down;
    in.left = d == Dir::left;
    in.right = d == Dir::right;
    in.fire = fire;
    return in;
}

Cell playerCell(Sim& sim)
{
    engine::Level& l = sim.level();
    // Scans row by row from (1, 1) and returns the first cell that holds the player.
    for (int y = 1; y <= l.height(); ++y)
        for (int x = 1; x <= l.width(); ++x)
            if (l.cave.at(x, y).objectNumber == engine::kPlayer)
                return {x, y};
    throw Failure{"the player is not in the cave"};
}

bool enterable(Sim& sim, Cell c)
{
    engine::Level& l = sim.level();
    // Only cells 2..width−1 and 2..height−1 pass, so the outer ring is never entered and
    // shortestWays never indexes outside its grid.
    if (c.x < 2 || c.y < 2 || c.x >= l.width() || c.y >= l.height())
        return false;
    if (l.explosions.at(c.x, c.y).pending || l.explosions.at(c.x, c.y).exploding)
        return false;
    if (std::find(sim.avoided.begin(), sim.avoided.end(), std::pair{c.x, c.y}) != sim.avoided.end())
        return false;
    // Keep out of an enemy's reach: it bursts when the player comes next to it.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = c.x + dx, y = c.y + dy;
            // The cells with |dx| + |dy| ≤ 2 form a diamond of 13 cells around c, c included. An
            // enemy at (c.x+1, c.y+1) rules c out; one at (c.x+2, c.y+1) does not.
            if (std::abs(dx) + std::abs(dy) <= 2 && x >= 1 && y >= 1 && x <= l.width() && y <= l.height() &&
                sim.kindAt(x, y) == engine::ObjectKind::enemy)
                return false;
        }
    switch (sim.kindAt(c.x, c.y)) {
    case engine::ObjectKind::empty:
    case engine::ObjectKind::earth:
    case engine::ObjectKind::pickup: return true;
    // A closed exit is not enterable, so shortestWays cannot reach it until it opens.
    case engine::ObjectKind::finish: return sim.state().exitOpen;
    default: return false;
    }
}

bool gemAt(Sim& sim, Cell c)
{
    engine::Level& l = sim.level();
    const int n = l.cave.at(c.x, c.y).objectNumber;
    return sim.kindAt(c.x, c.y) == engine::ObjectKind::pickup && l.objects[n].upDiamonds > 0;
}

bool exitAt(Sim& sim, Cell c) { return sim.kindAt(c.x, c.y) == engine::ObjectKind::finish; }

Ways shortestWays(Sim& sim, const Goal& goal)
{
    engine::Level& l = sim.level();
    const Cell start = playerCell(sim);
    // The grid has a spare ring on each side, and index maps (x, y) to y·(width+2)+x. A value of
    // −1 marks cells not yet reached.
    std::vector<int> distance(static_cast<std::size_t>((l.width() + 2) * (l.height() + 2)), -1);
    // via[i][k] is true when some shortest way to cell i starts with kDirs[k].
    std::vector<std::array<bool, 4>> via(distance.size(), {false, false, false, false});
    auto index = [&](Cell c) { return static_cast<std::size_t>(c.y * (l.width() + 2) + c.x); };
    std::deque<Cell> queue{start};
    distance[index(start)] = 0;
    int found = -1;
    Ways ways;
    std::array<bool, 4> first{false, false, false, false};
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        // The queue holds cells in order of distance, so every goal at the nearest distance is
        // collected before this stops the search.
        if (found >= 0 && distance[index(c)] > found)
            break;
        // The player's own cell never counts as a goal, and a goal cell is not expanded, so no way
        // runs through it.
        if (!(c == start) && goal(sim, c)) {
            found = distance[index(c)];
            ways.goals.push_back(c);
            for (int k = 0; k < 4; ++k)
                first[k] = first[k] || via[index(c)][k];
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            const Cell n = moved(c, kDirs[k]);
            if (!enterable(sim, n))
                continue;
            const std::size_t ni = index(n);
            if (distance[ni] < 0) {
                distance[ni] = distance[index(c)] + 1;
                queue.push_back(n);
            }
            // Every neighbour one step nearer adds its first steps, and all of them leave the
            // queue before this cell does. For example, from (5, 5) with gems at (7, 5) and (5,
            // 7), the first steps are down and right.
            if (distance[ni] == distance[index(c)] + 1) {
                if (c == start)
                    via[ni][k] = true;
                else
                    for (int j = 0; j < 4; ++j)
                        via[ni][j] = via[ni][j] || via[index(c)][j];
            }
        }
    }
    // Both lists are empty when no goal can be reached.
    for (int k = 0; k < 4; ++k)
        if (first[k])
            ways.firstSteps.push_back(kDirs[k]);
    return ways;
}

void playStep(Sim& sim, const InputState& in)
{
    // The same input is held for each tick of the step, and the loop stops early once the player
    // has finished.
    const int length = sim.level().stepLength();
    for (int i = 0; i < length && !sim.state().playerFinished; ++i)
        sim.tick(in);
}

bool aliveAndWhole(Sim& trial)
{
    // A finished player counts as whole before the cave is looked at.
    if (trial.state().playerFinished)
        return true;
    if (!trial.state().playerAlive || trial.state().gameState != GameState::ingame)
        return false;
    engine::Level& l = trial.level();
    for (int y = 1; y <= l.height(); ++y)
        for (int x = 1; x <= l.width(); ++x)
            if (l.cave.at(x, y).objectNumber == engine::kPlayer)
                return !l.explosions.at(x, y).pending && !l.explosions.at(x, y).exploding;
    return false;
}

} // namespace content::route
