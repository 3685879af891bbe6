// gtsampleworld GAMEFOLDER: writes the small sample world into GAMEFOLDER/worlds/Sample-World.

#include "tools/sampleworld/sampleworld.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gtsampleworld GAMEFOLDER\n";
        return 2;
    }
    try {
        writeSampleWorld(argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "gtsampleworld: " << e.what() << '\n';
        return 1;
    }
}
