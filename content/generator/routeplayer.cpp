#include "content/generator/routeplayer.h"

#include "content/generator/routesim.h"
#include "gemtrove/engine/headless.h"
#include "gemtrove/engine/objectkind.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace content {

namespace fs = std::filesystem;
using engine::GameState;
using engine::InputState;
using namespace route;

namespace {

constexpr int kCommandStepBudget = 3000; // a command that takes longer is stuck
constexpr int kPushTries = 60;           // steps a push may take before the player gives up
constexpr int kLookaheadSteps = 5;       // steps a move is tried ahead on a copy
constexpr int kSettleSteps = 20;         // steps to wait for a way to open before giving up
constexpr int kAvoidSteps = 15;          // steps a dangerous goal stays avoided
constexpr int kPatience = 25;            // steps of waiting before the player steps aside
constexpr long kDecideTicks = 60'000;    // ticks allowed after the route for the level to end

// GT_ROUTE_TRACE set: every step's cell and every wait is written to the error output.
bool tracing()
{
    static const bool on = std::getenv("GT_ROUTE_TRACE") != nullptr;
    return on;
}

class RoutePlayer {
public:
    RoutePlayer(Sim& sim, engine::Replay& replay) : sim_(sim), replay_(replay) {}

    // Ticks with no input until the player is in the cave and a step is due.
    void enter()
    {
        long guard = 0;
        while (!sim_.over() && !sim_.stepDue() && ++guard < 100'000)
            tick({});
        if (!sim_.stepDue())
            throw Failure{"the player never entered the cave"};
    }

    void run(const std::string& route)
    {
        std::istringstream words(stripNotes(route));
        std::string word;
        while (words >> word) {
            if (word == "R" || word == "L" || word == "U" || word == "D") {
                walk(dirOf(word), optionalCount(words));
            } else if (word == "snap") {
                std::string d;
                words >> d;
                snap(dirOf(d));
            } else if (word == "wait") {
                const int n = count(words, word);
                for (int i = 0; i < n; ++i)
                    step({});
            } else if (word == "waitfor") {
                const int x = count(words, word), y = count(words, word);
                waitFor({x, y});
            } else if (word == "avoid") {
                const int x = count(words, word), y = count(words, word);
                sim_.avoided.push_back({x, y});
            } else if (word == "waitgem") {
                const int x = count(words, word), y = count(words, word);
                waitGem({x, y});
            } else if (word == "show") {
                std::fprintf(stderr, "after step %d:\n%s", steps_, engine::caveText(sim_.level()).c_str());
            } else if (word == "goto") {
                const int x = count(words, word), y = count(words, word);
                goTo({x, y});
            } else if (word == "gems") {
                takeGems(count(words, word));
            } else if (word == "exit") {
                toExit();
            } else if (word == "auto") {
                const engine::PlayState& s = sim_.state();
                const int missing = sim_.level().properties.diamondsToWin - s.diamondsCollected;
                if (missing > 0)
                    takeGems(missing);
                toExit();
            } else {
                throw RouteError("unknown route command \"" + word + "\"");
            }
            if (sim_.state().playerFinished)
                return;
        }
    }

    // No input until the level is decided.
    void finish()
    {
        long ticks = 0;
        while (!sim_.over() && ticks++ < kDecideTicks) {
            const GameState g = sim_.state().gameState;
            if (g == GameState::death || g == GameState::timeup)
                break;
            tick({});
        }
    }

    int steps() const { return steps_; }
    int timeSpentAtExit() const { return timeAtExit_; }

private:
    static std::string stripNotes(const std::string& text)
    {
        std::string out;
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line))
            out += line.substr(0, line.find(';')) + "\n";
        return out;
    }

    static Dir dirOf(const std::string& word)
    {
        if (word == "U")
            return Dir::up;
        if (word == "D")
            return Dir::down;
        if (word == "L")
            return Dir::left;
        if (word == "R")
            return Dir::right;
        throw RouteError("expected a direction U, D, L or R, not \"" + word + "\"");
    }

    static int count(std::istringstream& words, const std::string& command)
    {
        std::string w;
        if (!(words >> w))
            throw RouteError(command + " needs a number");
        try {
            std::size_t used = 0;
            const int n = std::stoi(w, &used);
            if (used != w.size() || n < 0)
                throw RouteError(command + " needs a number, not \"" + w + "\"");
            return n;
        } catch (const std::logic_error&) {
            throw RouteError(command + " needs a number, not \"" + w + "\"");
        }
    }

    // A count after a direction, or 1 when the next word is no number.
    static int optionalCount(std::istringstream& words)
    {
        const auto mark = words.tellg();
        std::string w;
        if (words >> w && !w.empty() && std::isdigit(static_cast<unsigned char>(w[0])))
            return std::stoi(w);
        words.clear();
        words.seekg(mark);
        return 1;
    }

    void tick(const InputState& in)
    {
        const int before = sim_.state().timeRemaining;
        sim_.tick(in);
        replay_.ticks.push_back(in);
        // Time spent, not counting what pickups add.
        if (!sim_.state().playerFinished && sim_.state().timeRemaining < before)
            timeSpent_ += before - sim_.state().timeRemaining;
        if (sim_.state().playerFinished && !finished_) {
            finished_ = true;
            timeAtExit_ = timeSpent_;
        }
    }

    // Holds an input for one whole simulation step.
    void step(const InputState& in)
    {
        if (!sim_.inPlay())
            throw Failure{sim_.state().playerFinished ? "the route goes on after the exit" : "the player is no longer in play"};
        const int length = sim_.level().stepLength();
        for (int i = 0; i < length; ++i)
            tick(in);
        ++steps_;
        ++commandSteps_;
        if (tracing() && sim_.inPlay()) {
            const Cell p = player();
            std::fprintf(stderr, "step %d: (%d, %d), %d gems\n", steps_, p.x, p.y, sim_.state().diamondsCollected);
        }
        if (commandSteps_ > kCommandStepBudget)
            throw Failure{"a command takes too long"};
        if (!sim_.state().playerFinished && (!sim_.state().playerAlive || sim_.state().gameState != GameState::ingame))
            throw Failure{"the player died at step " + std::to_string(steps_)};
    }

    void walk(Dir d, int cells)
    {
        commandSteps_ = 0;
        for (int i = 0; i < cells; ++i) {
            const Cell from = player();
            int tries = 0;
            while (player() == from) {
                if (++tries > kPushTries)
                    throw Failure{"the player cannot move from (" + std::to_string(from.x) + ", " +
                                  std::to_string(from.y) + ")"};
                step(inputFor(d));
                if (sim_.state().playerFinished)
                    return;
            }
        }
    }

    // Stands still until an enemy is in the cell (to drop something on it, or to slip past).
    void waitFor(Cell c)
    {
        commandSteps_ = 0;
        engine::Level& l = sim_.level();
        if (c.x < 1 || c.y < 1 || c.x > l.width() || c.y > l.height())
            throw RouteError("waitfor names a cell outside the cave");
        while (sim_.kindAt(c.x, c.y) != engine::ObjectKind::enemy) {
            if (commandSteps_ > 400)
                throw Failure{"no enemy came to (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"};
            step({});
        }
    }

    // Stands still until a gem lies in the cell (a culture has turned to gems, a gem has
    // fallen into place).
    void waitGem(Cell c)
    {
        commandSteps_ = 0;
        engine::Level& l = sim_.level();
        if (c.x < 1 || c.y < 1 || c.x > l.width() || c.y > l.height())
            throw RouteError("waitgem names a cell outside the cave");
        while (!gemAt(sim_, c)) {
            if (commandSteps_ > 1500)
                throw Failure{"no gem came to (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"};
            step({});
        }
    }

    void snap(Dir d)
    {
        commandSteps_ = 0;
        step(inputFor(d, true));
    }

    Cell player() { return playerCell(sim_); }

    // Would this step leave the player alive a while: standing still after it, or going on
    // towards the goal?
    bool safe(const InputState& in, const Goal* goal = nullptr)
    {
        {
            Sim trial(sim_);
            playStep(trial, in);
            for (int s = 0; s < kLookaheadSteps && aliveAndWhole(trial); ++s)
                playStep(trial, {});
            if (aliveAndWhole(trial))
                return true;
        }
        if (!goal)
            return false;
        Sim trial(sim_);
        playStep(trial, in);
        for (int s = 0; s < kLookaheadSteps && aliveAndWhole(trial) && !trial.state().playerFinished; ++s) {
            const Ways ways = shortestWays(trial, *goal);
            playStep(trial, ways.firstSteps.empty() ? InputState{} : inputFor(ways.firstSteps.front()));
        }
        // Having gone on, standing still must be safe again.
        for (int s = 0; s < 2 && aliveAndWhole(trial); ++s)
            playStep(trial, {});
        return aliveAndWhole(trial);
    }

    // Walks one step towards a goal; returns false when no way leads there. When every first
    // step towards the nearest goals is dangerous, farther goals are tried; when none is safe the
    // player waits for the danger to pass, and after waiting long takes any safe step aside.
    // `pursuit`: the step may count on going on towards the goal afterwards (false when the
    // goal is about to change, e.g. for the last gem wanted).
    bool stepTowards(const Goal& goal, bool pursuit = true)
    {
        // Goals found dangerous stay avoided for a while, so the player does not swing between
        // two goals, stepping towards one and back towards the other.
        std::vector<Cell> avoided;
        for (const auto& [cell, until] : avoidedUntil_)
            if (until > steps_)
                avoided.push_back(cell);
        const Goal notAvoided = [&](Sim& sim, Cell c) {
            return goal(sim, c) && std::find(avoided.begin(), avoided.end(), c) == avoided.end();
        };
        if (shortestWays(sim_, goal).firstSteps.empty())
            return false;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const Ways ways = shortestWays(sim_, notAvoided);
            if (ways.firstSteps.empty())
                break;
            for (Dir d : ways.firstSteps)
                if (safe(inputFor(d), pursuit ? &goal : nullptr)) {
                    step(inputFor(d));
                    waited_ = 0;
                    return true;
                }
            avoided.insert(avoided.end(), ways.goals.begin(), ways.goals.end());
            for (const Cell& g : ways.goals)
                avoidedUntil_.push_back({g, steps_ + kAvoidSteps});
        }
        if (tracing())
            std::fprintf(stderr, "step %d: no safe way, waiting\n", steps_);
        if (waited_ > kPatience) {
            for (Dir d : kDirs)
                if (enterable(sim_, moved(player(), d)) && safe(inputFor(d))) {
                    step(inputFor(d));
                    waited_ = 0;
                    return true;
                }
        }
        ++waited_;
        step({}); // wait for the danger to pass
        return true;
    }

    void goTo(Cell target)
    {
        commandSteps_ = 0;
        int blocked = 0;
        while (!(player() == target)) {
            if (!stepTowards([target](Sim&, Cell c) { return c == target; })) {
                // Things may still be falling out of the way.
                if (++blocked > kSettleSteps)
                    throw Failure{"no way leads to (" + std::to_string(target.x) + ", " + std::to_string(target.y) + ")"};
                step({});
            }
            if (sim_.state().playerFinished)
                return;
        }
    }

    void takeGems(int wanted)
    {
        commandSteps_ = 0;
        const int target = sim_.state().diamondsCollected + wanted;
        while (sim_.state().diamondsCollected < target) {
            if (!stepTowards(gemAt, target - sim_.state().diamondsCollected > 1)) {
                if (!safe({}))
                    throw Failure{"no gem can be reached"};
                step({}); // gems may still be falling into reach
                if (commandSteps_ > kSettleSteps * 10)
                    throw Failure{"no gem can be reached"};
            }
        }
    }

    void toExit()
    {
        commandSteps_ = 0;
        int blocked = 0;
        while (!sim_.state().playerFinished) {
            if (!sim_.state().exitOpen)
                throw Failure{"the exit is still closed: " + std::to_string(sim_.state().diamondsCollected) + " of " +
                              std::to_string(sim_.level().properties.diamondsToWin) + " gems"};
            if (!stepTowards(exitAt)) {
                if (++blocked > kSettleSteps)
                    throw Failure{"no way leads to the exit"};
                step({});
            }
        }
    }

    Sim& sim_;
    engine::Replay& replay_;
    int steps_ = 0;
    int commandSteps_ = 0;
    int timeAtExit_ = -1; // time units spent until the exit
    int timeSpent_ = 0;
    bool finished_ = false;
    int waited_ = 0;
    std::vector<std::pair<Cell, int>> avoidedUntil_;
};

} // namespace

RouteOutcome playRoute(const fs::path& gameFolder, const std::string& world, int level, const std::string& route,
                       std::uint64_t seed)
{
    constexpr int kLives = 4;
    RouteOutcome outcome;
    outcome.replay = engine::Replay{world, level, seed, kLives, {}};
    Sim sim(gameFolder, world, level, seed, kLives);
    RoutePlayer player(sim, outcome.replay);
    try {
        player.enter();
        player.run(route);
        if (!sim.state().playerFinished)
            throw Failure{"the route ends before the exit"};
        player.finish();
    } catch (const Failure& f) {
        outcome.failure = f.what;
    }
    outcome.exitReached = sim.state().playerFinished;
    outcome.finalCave = engine::caveText(sim.level());
    outcome.steps = player.steps();
    outcome.diamonds = sim.state().diamondsCollected;
    outcome.timeUsed = player.timeSpentAtExit();
    return outcome;
}

} // namespace content
