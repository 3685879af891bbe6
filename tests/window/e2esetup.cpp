// Prepares the end-to-end run of "gemtrove -test": writes the art world and its test level into
// a game folder, records the level's solution as a replay, and writes the script that takes the
// screenshots: one while the player walks through the cave, one after the exit was reached.
//
//   gtwindowe2e GAMEFOLDER SCREENSHOTFOLDER

#include "artworld.h"
#include "tests/window/replaymoments.h"

#include "gemtrove/engine/headless.h"
#include "gemtrove/engine/replay.h"
#include "worlddata/textfile.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorld = "Art-World";
constexpr std::uint64_t kSeed = 4711;

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gtwindowe2e GAMEFOLDER SCREENSHOTFOLDER\n");
        return 2;
    }
    try {
        const fs::path gameFolder = fs::absolute(argv[1]);
        const fs::path shots = fs::absolute(argv[2]);
        fs::remove_all(gameFolder);
        fs::create_directories(shots);
        windowtest::writeArtWorld(gameFolder, kWorld);

        const auto steps = engine::parseScript("solution", windowtest::kArtWorldSolution);
        const engine::Replay replay = engine::recordScript(gameFolder, kWorld, std::nullopt, kSeed, 4, steps);
        engine::writeReplay(gameFolder / "solution.replay", replay);
        const windowtest::Moments m = windowtest::findMoments(gameFolder, replay);
        if (m.walking < 0 || m.exitReached < 0) {
            std::fprintf(stderr, "the solution does not reach the exit\n");
            return 1;
        }

        // The script runs after each tick; a "wait N" lets N ticks pass before the next command.
        std::string script;
        script += "wait " + std::to_string(m.walking - 2) + "\n";
        script += "expect-state ingame\n";
        script += "screenshot " + (shots / "gemtrove-play.png").string() + "\n";
        script += "wait " + std::to_string(m.exitReached - m.walking - 1) + "\n";
        script += "expect-exit-reached\n";
        script += "screenshot " + (shots / "gemtrove-exit.png").string() + "\n";
        // The level is over soon after; in test mode that closes the window and ends the game.
        script += "wait 3000\n";
        worlddata::writeFileAtomically(gameFolder / "e2e.script", script);
        std::printf("walking at tick %ld, exit reached by tick %ld, %zu ticks in the replay\n", m.walking,
                    m.exitReached, replay.ticks.size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
