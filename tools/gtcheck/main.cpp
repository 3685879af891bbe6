// gtcheck GAMEFOLDER [WORLD]: checks every world of a game folder and the game's own files (or
// one world) and prints each finding. Exit status 0 without findings, 1 with, 2 for bad use.

#include "tools/gtcheck/worldcheck.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || std::string(argv[1]) == "--help") {
        std::cout << "usage: gtcheck GAMEFOLDER [WORLD]\n"
                     "  Checks that every picture and sound a world names is in its lists, every sound\n"
                     "  family has all its variants, every level has a start, an exit and enough gems,\n"
                     "  and every module loads with the five orders the game jumps to. Without WORLD it\n"
                     "  checks all worlds and the game's files in \"data\", archives included.\n";
        return argc == 2 ? 0 : 2;
    }
    try {
        const std::filesystem::path game = argv[1];
        const std::vector<check::Finding> findings =
            argc == 3 ? check::checkWorld(game, argv[2]) : check::checkGameFolder(game);
        for (const check::Finding& f : findings)
            std::cout << check::describe(f) << "\n";
        std::cout << (findings.empty() ? "no findings" : std::to_string(findings.size()) + " findings") << "\n";
        return findings.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "gtcheck: " << e.what() << "\n";
        return 2;
    }
}
