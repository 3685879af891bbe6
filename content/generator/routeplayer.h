#pragma once
// Plays a level from a route and records what it played as a replay. A route is a short text
// of commands that a level designer writes beside the level ("levelNN.route"):
//
//   R 3        walk (or dig, or push) three cells to the right; also L, U, D; the count is 1
//              when left out. A step is repeated until the player has moved (a push may take
//              several tries), so a route does not depend on luck.
//   snap L     fire and a direction for one step: dig or take the next cell without moving
//   wait 5     five steps without input
//   waitfor 9 4  stand still until an enemy is in cell (9, 4)
//   waitgem 9 4  stand still until a gem lies in cell (9, 4)
//   goto 12 7  walk the shortest way over earth, space and pickups to cell (12, 7)
//   gems 4     take the 4 nearest gems one after another
//   exit       walk to the exit (waiting for it to open)
//   auto       take gems until enough are collected, then walk to the exit
//   avoid 9 4  never walk into cell (9, 4) with the walking commands (goto, gems, exit, auto)
//   show       draw the cave on the error output (for designing a route)
//
// Lines may hold several commands; ";" starts a note. The walking commands look one step ahead
// and avoid a move that would get the player killed right after it.

#include "gemtrove/engine/replay.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace content {

class RouteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RouteOutcome {
    engine::Replay replay;
    bool exitReached = false;
    int steps = 0;          // simulation steps the route played
    int timeUsed = 0;       // time units gone when the player reached the exit
    int diamonds = 0;
    std::string failure;    // empty when the exit was reached
    std::string finalCave;  // the cave when the route ended, as engine::caveText draws it
};

// Plays `route` on a level of a game folder. Never throws for a route that fails in play (the
// outcome says why); throws RouteError for a route that cannot be read and
// worlddata::FileError for a level that cannot be loaded.
RouteOutcome playRoute(const std::filesystem::path& gameFolder, const std::string& world, int level,
                       const std::string& route, std::uint64_t seed = 1);

} // namespace content
