// gtroute: records the solution replays of the level sources. For every "levelNN.route" under
// the levels folder (or of one world, or one level) it plays the route on the game folder's
// copy of the level and writes "levelNN.replay" beside the route, and beside it the outcome
// the replay comes to ("levelNN.outcome"), then prints how the level went: steps, time used
// against the time given, and gems taken against gems needed.

#include "content/generator/levelsource.h"
#include "content/generator/objectset.h"
#include "content/generator/routeplayer.h"
#include "content/generator/worldwriter.h"
#include "gemtrove/engine/outcome.h"
#include "gemtrove/progress.h"
#include "gemtrove/rewards.h"
#include "platform/archive.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Printed for --help (exit 0), for any other word starting with a dash or an option missing its
// value (exit 2), and when --game is absent.
constexpr const char* kUsage = R"(usage: gtroute --game GAMEFOLDER [--levels DIR] [--update] [--dry-run] [--verbose] [WORLD [LEVEL]]
  Plays every level's route ("levelNN.route" in DIR/WORLD, default: the content's levels) on the
  game folder and records "levelNN.replay" beside it, with the outcome it comes to in
  "levelNN.outcome" (the content tests compare every replay's play with it). Bonus worlds and
  the Beta World missing from the game folder are first unpacked from its archives. --dry-run
  only plays and reports; --verbose draws the cave where a route failed; --update first writes
  each level from its source into the game folder, so a changed level can be tried without
  building the game folder again. With GT_ROUTE_TRACE
  set, every step's cell and every wait for danger to pass is written to the error output.
)";

int countGems(const content::LevelSource& source)
{
    // Counts the gem cells over the 1-based map, shown in the report beside the gems the level
    // needs.
    int gems = 0;
    for (int y = 1; y <= source.level.mapsizeY; ++y)
        for (int x = 1; x <= source.level.mapsizeX; ++x)
            gems += source.map.at(x, y) == content::kGem;
    return gems;
}

// Bonus worlds and the Beta World ship inside the archives: unpack them as the game does when
// the game folder does not hold them yet.
void unpackIfArchived(const fs::path& game, const std::string& world)
{
    // A world already in the game folder is left as it is.
    if (fs::exists(game / "worlds" / world))
        return;
    const auto& bonus = game::bonusWorlds();
    game::UnpackResult r;
    // Listed bonus worlds are unpacked as bonus worlds and the Beta World as reward 16; other
    // worlds are not unpacked.
    if (std::find(bonus.begin(), bonus.end(), world) != bonus.end())
        r = game::unpackBonusWorld(game, world, platform::archivePassword());
    else if (world == "BetaWorld")
        r = game::unpackReward(game, game::rewardFor(16), platform::archivePassword());
    for (const std::string& problem : r.problems)
        std::fprintf(stderr, "gtroute: unpacking %s: %s\n", world.c_str(), problem.c_str());
}

std::string readText(const fs::path& file)
{
    const auto bytes = worlddata::readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

int main(int argc, char** argv)
{
    // The default levels folder comes from the GT_CONTENT_SOURCES build definition.
    fs::path game, levels = fs::path(GT_CONTENT_SOURCES) / "levels";
    std::optional<std::string> onlyWorld;
    std::optional<int> onlyLevel;
    bool dryRun = false, verbose = false, update = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option needing a value with none left falls through to the dash check below and ends
        // with the usage and exit 2.
        if (arg == "--game" && i + 1 < argc)
            game = argv[++i];
        else if (arg == "--levels" && i + 1 < argc)
            levels = argv[++i];
        else if (arg == "--dry-run")
            dryRun = true;
        else if (arg == "--verbose")
            verbose = true;
        else if (arg == "--update")
            update = true;
        else if (arg == "--help" || (!arg.empty() && arg[0] == '-')) {
            std::cout << kUsage;
            return arg == "--help" ? 0 : 2;
        } else if (!onlyWorld)
            onlyWorld = arg;
        else if (!onlyLevel)
            onlyLevel = std::stoi(arg);
    }
    if (game.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const content::Legend legend = content::loadLegend(levels / "legend.txt");
        std::vector<std::string> worlds;
        if (onlyWorld)
            worlds.push_back(*onlyWorld);
        else
            for (const fs::directory_entry& e : fs::directory_iterator(levels))
                if (e.is_directory())
                    worlds.push_back(e.path().filename().string());
        // Sorted so the report comes out in the same order on every run, even when worlds are read
        // from the folder.
        std::sort(worlds.begin(), worlds.end());
        int failures = 0;
        for (const std::string& world : worlds) {
            unpackIfArchived(game, world);
            for (int n : content::listLevelSources(levels / world)) {
                if (onlyLevel && n != *onlyLevel)
                    continue;
                const fs::path base = levels / world / worlddata::levelBaseName(n);
                const fs::path routeFile = fs::path(base).concat(".route");
                const fs::path sourceFile = fs::path(base).concat(".txt");
                const content::LevelSource source = content::loadLevelSource(sourceFile, legend);
                if (update) {
                    // With --update a level is written only if it passes the content rules; its
                    // first problem ends the whole run with exit 2.
                    const std::vector<std::string> problems = content::contentRuleProblems(source, content::kBorder);
                    if (!problems.empty())
                        throw worlddata::FileError(sourceFile, problems.front());
                    worlddata::writeLevel(game / "worlds" / world, worlddata::levelBaseName(n), source.level,
                                          source.author, source.map);
                }
                // A level without a route counts as a failure and is not played.
                if (!fs::exists(routeFile)) {
                    std::printf("%-20s %2d  no route\n", world.c_str(), n);
                    ++failures;
                    continue;
                }
                const content::RouteOutcome o = content::playRoute(game, world, n, readText(routeFile));
                const int time = source.level.timeLeft;
                // The ratio is time given over time used, 0 when no time was used: 150 given and
                // 100 used prints x1.50.
                std::printf("%-20s %2d  %-4s steps %4d  time %3d of %3d (x%.2f)  gems %3d of %3d, %3d in map  %s\n",
                            world.c_str(), n, o.exitReached ? "ok" : "FAIL", o.steps, o.timeUsed, time,
                            o.timeUsed > 0 ? double(time) / o.timeUsed : 0.0, o.diamonds, source.level.diamondsToWin,
                            countGems(source), o.failure.c_str());
                if (!o.exitReached) {
                    ++failures;
                    if (verbose)
                        std::printf("%s", o.finalCave.c_str());
                }
                else if (!dryRun) {
                    engine::writeReplay(fs::path(base).concat(".replay"), o.replay);
                    const engine::HeadlessResult played = engine::playReplay(game, o.replay);
                    engine::writeOutcome(fs::path(base).concat(".outcome"), engine::outcomeOf(played));
                }
            }
        }
        // Exit 0 when every level passed, 1 when any failed or lacked a route, 2 for usage or file
        // errors.
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "gtroute: " << e.what() << "\n";
        return 2;
    }
}
