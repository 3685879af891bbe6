/*
 * Checks the gtinspect output functions. It writes a sample world, loads its level 1 with a fixed
 * seed, and compares the first two printed grid rows and parts of the object listing. It then
 * checks that cellCharacters gives each of 149 object slots a character no other slot shares, with
 * '?' used once printable characters run out.
 */
#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/random.h"
#include "tools/gtinspect/cavelegend.h"
#include "tools/sampleworld/sampleworld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

TEST(Gtinspect, PrintsTheSampleLevelCellByCell) {
    fs::path game = fs::temp_directory_path() / "gt-inspect-test";
    // Clears any folder left by an earlier run so writeSampleWorld starts empty.
    fs::remove_all(game);
    writeSampleWorld(game);
    auto level = std::make_unique<engine::Level>();
    engine::Random random(1);
    engine::loadLevel(*level, random, {game, "Sample-World", 1});

    std::ostringstream grid;
    printCaveGrid(grid, *level);
    std::istringstream lines(grid.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    // The first row is all border; the second shows the start, the map's objects and the border
    // again at its right end.
    EXPECT_EQ(first, "####################");
    EXPECT_EQ(second, "#S...o....*....o...#");

    std::ostringstream objects;
    printObjects(objects, *level);
    EXPECT_NE(objects.str().find("Boulder  [block]"), std::string::npos) << objects.str();
    EXPECT_NE(objects.str().find("border"), std::string::npos);
    fs::remove_all(game);
}

TEST(Gtinspect, EveryObjectGetsItsOwnCharacter) {
    engine::ObjectTable objects;
    // Fills slots 1 to 148 with alternating types; slot 0 keeps the table's own contents.
    for (int n = 1; n <= 148; ++n) {
        objects[n].exists = true;
        objects[n].type = n % 2 ? "block" : "pickup";
    }
    auto chars = cellCharacters(objects);
    std::set<char> seen;
    int distinct = 0;
    // Counts distinct characters over slots 0 to 148; all the '?' fallbacks together count only
    // once.
    for (int n = 0; n <= 148; ++n)
        distinct += seen.insert(chars[n]).second;
    // More objects than printable characters: the pool runs out into '?', never a duplicate.
    EXPECT_GT(distinct, 70);
    for (int n = 0; n <= 148; ++n) {
        if (chars[n] != '?') {
            // Any character other than '?' must occur exactly once among the 149 slots.
            EXPECT_EQ(std::count(chars.begin(), chars.begin() + 149, chars[n]), 1) << n;
        }
    }
}
