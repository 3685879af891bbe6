#pragma once
// The playing field of a route (routeplayer.h): a level in play that can be copied, so a move
// can be tried on a copy before it is made, and the way-finding the walking commands use.

#include "gemtrove/engine/caveplay.h"
#include "gemtrove/engine/input.h"
#include "gemtrove/engine/random.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content::route {

// A route that cannot go on in play (the player died, is stuck, a goal cannot be reached).
struct Failure {
    std::string what;
};

// A level in play, set up exactly as the headless replay player sets it up, so the ticks
// recorded from it replay the same game.
class Sim {
public:
    Sim(const std::filesystem::path& gameFolder, const std::string& world, int level, std::uint64_t seed, int lives);
    Sim(const Sim& other);
    Sim& operator=(const Sim&) = delete;

    void tick(const engine::InputState& input);
    bool over() const { return over_; }
    engine::Level& level() { return *level_; }
    const engine::PlayState& state() const { return level_->state; }
    engine::ObjectKind kindAt(int x, int y) { return play_->context().kindAt(x, y); }
    bool inPlay() const { return !over_ && state().gameState == engine::GameState::ingame; }
    bool stepDue() const { return inPlay() && state().phase == 0; }

    // Cells the route forbids the walking commands to enter.
    std::vector<std::pair<int, int>> avoided;

private:
    void start();

    std::unique_ptr<engine::Level> level_;
    engine::Random random_;
    engine::SilentAudio silence_;
    engine::AudioSetup audio_;
    std::unique_ptr<engine::CavePlay> play_;
    bool over_ = false;
};

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

enum class Dir { up, down, left, right };
inline constexpr Dir kDirs[4] = {Dir::up, Dir::down, Dir::left, Dir::right};

Cell moved(Cell c, Dir d);
engine::InputState inputFor(Dir d, bool fire = false);

// The player's cell; throws Failure when the player is not in the cave.
Cell playerCell(Sim& sim);
// Whether the walking commands may step into the cell: space, earth, a pickup or the open
// exit, not forbidden by the route, and out of every enemy's reach.
bool enterable(Sim& sim, Cell c);
bool gemAt(Sim& sim, Cell c);
bool exitAt(Sim& sim, Cell c);

// What a walking command heads for: a test of a cell in a given game.
using Goal = std::function<bool(Sim&, Cell)>;

struct Ways {
    std::vector<Dir> firstSteps;
    std::vector<Cell> goals; // the nearest cells the goal accepts
};

// The first steps of the shortest ways to the nearest cells that `goal` accepts; on the way
// only enterable cells count.
Ways shortestWays(Sim& sim, const Goal& goal);

// Plays one step (the input held for the step's ticks).
void playStep(Sim& sim, const engine::InputState& in);
// Alive and in one piece: an explosion ordered on the player's cell counts as death already.
bool aliveAndWhole(Sim& sim);

} // namespace content::route
