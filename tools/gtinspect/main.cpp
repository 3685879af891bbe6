// gtinspect: prints a world's objects and one of its levels as loaded for play, cell by cell.
//
//   gtinspect GAMEFOLDER WORLD LEVEL [--numbers]
//
// LEVEL is a level number (1..99) or "test" for the test pair of the game folder.

#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/random.h"
#include "tools/gtinspect/cavelegend.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: gtinspect GAMEFOLDER WORLD LEVEL [--numbers]\n"
                 "  LEVEL is 1..99, or \"test\" for test.cfg/test.dat in the game folder\n";
    return 2;
}

std::optional<int> parseLevel(const std::string& text) {
    if (text == "test")
        return std::nullopt;
    int number = std::stoi(text);
    if (number < 1 || number > 99)
        throw std::invalid_argument("level must be 1..99 or test");
    return number;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5 || (argc == 5 && std::strcmp(argv[4], "--numbers") != 0))
        return usage();
    const bool numbers = argc == 5;
    try {
        engine::LevelSource source{argv[1], argv[2], parseLevel(argv[3])};
        auto level = std::make_unique<engine::Level>();
        engine::Random random(1);
        engine::loadLevel(*level, random, source);
        engine::findPlayer(*level);
        printObjects(std::cout, *level);
        std::cout << '\n';
        printLevelSummary(std::cout, *level);
        if (numbers)
            printCaveNumbers(std::cout, *level);
        else
            printCaveGrid(std::cout, *level);
        return 0;
    } catch (const std::invalid_argument&) {
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "gtinspect: " << e.what() << '\n';
        return 1;
    }
}
