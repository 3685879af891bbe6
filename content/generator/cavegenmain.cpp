// gtcavegen: designs a generated cave for a bonus world or the Beta World. It tries seeds until
// the route "auto" wins the cave on the game folder, gives the level a fair time (about 1.8
// times what the route needed), and writes the level source, its route, its solution replay and
// the replay's outcome into the content's levels. The world's folder in the game folder gets the
// level too.

#include "content/generator/cavegenerator.h"
#include "content/generator/objectset.h"
#include "content/generator/routeplayer.h"
#include "content/generator/worldprofile.h"
#include "content/generator/worldwriter.h"
#include "gemtrove/engine/outcome.h"
#include "worlddata/textfile.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Printed after any error message, including failed number conversions.
constexpr const char* kUsage = R"(usage: gtcavegen --game GAMEFOLDER WORLD LEVEL --seed S [--size WxH] [--pace P]
                 [--boulders F] [--gems F] [--space F] [--walls N] [--steel N] [--enemies N]
                 [--share F] [--name TEXT] [--tries N]
)";

// Counts the gem cells of the finished map, border included, for the final report line.
int gemsIn(const content::LevelSource& s)
{
    int n = 0;
    for (int y = 1; y <= s.level.mapsizeY; ++y)
        for (int x = 1; x <= s.level.mapsizeX; ++x)
            n += s.map.at(x, y) == content::kGem;
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path game;
    std::string world;
    int level = 0, tries = 30;
    std::uint32_t seed = 1;
    content::CaveRecipe recipe;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            // Consumes the following argument as this option's value; throws when the option comes
            // last, which ends the program with exit code 2.
            auto next = [&]() -> std::string {
                if (i + 1 >= argc)
                    throw std::runtime_error(a + " needs a value");
                return argv[++i];
            };
            if (a == "--game") game = next();
            else if (a == "--seed") seed = static_cast<std::uint32_t>(std::stoul(next()));
            else if (a == "--size") {
                const std::string v = next();
                // "40x22" gives width 40 and height 22; with no 'x', both substrings are the whole
                // text, so "30" gives 30 x 30.
                recipe.width = std::stoi(v.substr(0, v.find('x')));
                recipe.height = std::stoi(v.substr(v.find('x') + 1));
            } else if (a == "--pace") recipe.pace = std::stoi(next());
            else if (a == "--boulders") recipe.boulders = std::stod(next());
            else if (a == "--gems") recipe.gems = std::stod(next());
            else if (a == "--space") recipe.space = std::stod(next());
            else if (a == "--walls") recipe.wallRuns = std::stoi(next());
            else if (a == "--steel") recipe.steelBlocks = std::stoi(next());
            else if (a == "--enemies") recipe.enemies = std::stoi(next());
            else if (a == "--share") recipe.gemShare = std::stod(next());
            else if (a == "--name") recipe.name = next();
            else if (a == "--tries") tries = std::stoi(next());
            else if (world.empty()) world = a;
            else level = std::stoi(a);
        }
        if (game.empty() || world.empty() || level < 1 || level > 99)
            throw std::runtime_error("give --game, a world and a level");

        const content::WorldProfile& profile = content::profileFor(world);
        const fs::path sources = fs::path(GT_CONTENT_SOURCES) / "levels";
        const content::Legend legend = content::loadLegend(sources / "legend.txt");
        const fs::path folder = game / "worlds" / world;
        // Writes the world's files only when its main.cfg is missing, reusing the world's profile
        // with the folder set to the world's name.
        if (!fs::exists(folder / "main.cfg")) {
            content::WorldProfile own = profile;
            own.folder = world;
            content::writeWorldFiles(folder, own);
        }
        const std::string base = worlddata::levelBaseName(level);
        for (int t = 0; t < tries; ++t) {
            // Each try uses the next seed, so 30 tries from seed S cover S to S + 29; the first
            // write keeps the generator's time of 999, so the route is judged without time
            // pressure.
            content::LevelSource cave = content::generateCave(recipe, seed + t);
            worlddata::writeLevel(folder, base, cave.level, cave.author, cave.map);
            content::RouteOutcome o = content::playRoute(game, world, level, "auto");
            std::printf("seed %u: %s %s\n", seed + t, o.exitReached ? "won" : "lost", o.failure.c_str());
            if (!o.exitReached)
                continue;
            // Allows the larger of 1.8 times the time used and 20 more than it, rounded up to a
            // multiple of 5: 100 used gives 180; 13 used gives max(23.4, 33) = 33, which becomes
            // 35.
            const int time = static_cast<int>(std::ceil(std::max(o.timeUsed * 1.8, o.timeUsed + 20.0) / 5.0)) * 5;
            // Capped at 999; the level is then rewritten and the route played again, because the
            // tighter time may make it lose, and a loss moves on to the next seed.
            cave.level.timeLeft = std::min(999, time);
            worlddata::writeLevel(folder, base, cave.level, cave.author, cave.map);
            o = content::playRoute(game, world, level, "auto");
            if (!o.exitReached)
                continue;
            const fs::path out = sources / world;
            fs::create_directories(out);
            // Only a cave won under its final time reaches the content sources: its level text,
            // the route name, the replay, and the outcome obtained by playing that replay back.
            worlddata::writeFileAtomically(out / (base + ".txt"), content::levelSourceText(cave, legend));
            worlddata::writeFileAtomically(out / (base + ".route"), "auto\n");
            engine::writeReplay(out / (base + ".replay"), o.replay);
            engine::writeOutcome(out / (base + ".outcome"), engine::outcomeOf(engine::playReplay(game, o.replay)));
            std::printf("%s %s \"%s\": seed %u, %dx%d, gems %d of %d, time %d (used %d), steps %d\n", world.c_str(),
                        base.c_str(), cave.level.name.c_str(), seed + t, cave.level.mapsizeX, cave.level.mapsizeY,
                        cave.level.diamondsToWin, gemsIn(cave), cave.level.timeLeft, o.timeUsed, o.steps);
            return 0;
        }
        // Exit code 1 means every seed lost; success returns 0 and bad arguments or thrown errors
        // return 2.
        std::cerr << "gtcavegen: no seed won\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "gtcavegen: " << e.what() << "\n" << kUsage;
        return 2;
    }
}
