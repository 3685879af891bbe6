/*
 * Tests reading and writing level sources: a header of "Key : value" lines, then map rows whose
 * characters a legend maps to object numbers. Parsing fills the level's fields and a map grid
 * addressed from (1, 1), and writing it back then parsing again gives the same name and cells.
 * Broken sources throw FileError naming the file and line, and contentRuleProblems lists broken
 * map rules. The shipped sources are loaded once and checked for every standard object, ten levels
 * per main world, five per bonus world, unique names and the project as author.
 */
#include "content/generator/levelsource.h"
#include "content/generator/objectset.h"
#include "worlddata/fileerror.h"

#include "content/generator/worldprofile.h"
#include "gemtrove/progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using content::Legend;
using content::LevelSource;

// Each line maps a quoted character to an object number and a name; a line starting with ';' is a
// note.
const char* kLegend = "; a note\n' ' = 0 empty\n'S' = 1 start\n'E' = 2 exit\n'.' = 3 earth\n'#' = 6 border\n'*' = 8 gem\n";

std::string mapRows(int width, int height, char fill = '.')
{
    std::string rows;
    for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
            // The outer ring is border, with start and exit in opposite inner corners, e.g. for 20
            // x 15 the exit is at (19, 14).
            char c = (x == 1 || y == 1 || x == width || y == height) ? '#' : fill;
            if (x == 2 && y == 2)
                c = 'S';
            if (x == width - 1 && y == height - 1)
                c = 'E';
            // (3, 2) holds the one gem the header's "Gems : 1" asks for.
            c = (x == 3 && y == 2) ? '*' : c;
            rows += c;
        }
        rows += "\n";
    }
    return rows;
}

std::string header(const std::string& size = "20 x 15", const std::string& pace = "9")
{
    return "Name : A : B\nSize : " + size + "\nPace : " + pace +
           "\nGems : 1\nTime : 120\nAuthor : Gemtrove\n; a designer's note\nIntermission : yes\nMap :\n";
}

TEST(LevelSource, ReadsHeaderAndMapAndWritesTheSameText)
{
    const Legend legend = content::parseLegend("legend.txt", kLegend);
    const LevelSource s = content::parseLevelSource("level01.txt", header() + mapRows(20, 15), legend);
    EXPECT_EQ(s.level.name, "A : B");
    EXPECT_EQ(s.level.mapsizeX, 20);
    EXPECT_EQ(s.level.mapsizeY, 15);
    EXPECT_EQ(worlddata::paceOf(s.level), 9);
    EXPECT_EQ(s.level.diamondsToWin, 1);
    EXPECT_EQ(s.level.timeLeft, 120);
    EXPECT_TRUE(s.level.intermission);
    EXPECT_EQ(s.author, "Gemtrove");
    EXPECT_EQ(s.map.at(1, 1), content::kBorder);
    EXPECT_EQ(s.map.at(2, 2), content::kStart);
    EXPECT_EQ(s.map.at(3, 2), content::kGem);
    EXPECT_EQ(s.map.at(19, 14), content::kExit);
    EXPECT_TRUE(content::contentRuleProblems(s, content::kBorder).empty());

    const LevelSource again = content::parseLevelSource("again.txt", content::levelSourceText(s, legend), legend);
    EXPECT_EQ(again.level.name, s.level.name);
    EXPECT_EQ(again.map.cells, s.map.cells);
}

TEST(LevelSource, RejectsBrokenSourcesNamingFileAndLine)
{
    const Legend legend = content::parseLegend("legend.txt", kLegend);
    struct Case {
        std::string text;
        std::string message;
    };
    std::string shortRow = mapRows(20, 15);
    shortRow.erase(shortRow.find('\n', 30) - 1, 1); // row 2 loses a character
    const Case cases[] = {
        {"Size : 20 x 15\n", "line 1: expected the line \"Name : ...\""},
        {header("90 x 15") + mapRows(20, 15), "Size must lie in 20..80 x 15..60"},
        {header("20 by 15") + mapRows(20, 15), "Size must read"},
        {header("20 x 15", "21") + mapRows(20, 15), "Pace must lie in 4..20"},
        {header("20 x 15", "fast") + mapRows(20, 15), "Pace must be a whole number"},
        {header() + shortRow, "line 11: the row has 19 characters, not 20"},
        {header() + mapRows(20, 14), "file ends early"},
        {header() + mapRows(20, 16), "more rows than its size"},
        {header() + mapRows(20, 15, 'x'), "line 11: the character 'x' in column 4 is not in the legend"},
    };
    for (const Case& c : cases) {
        try {
            content::parseLevelSource("level07.txt", c.text, legend);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const worlddata::FileError& e) {
            const std::string what = e.what();
            // Each message must name the file as well as the fault.
            EXPECT_NE(what.find("level07.txt"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST(LevelSource, ContentRulesNeedBorderOneStartAndAnExit)
{
    const Legend legend = content::parseLegend("legend.txt", kLegend);
    LevelSource s = content::parseLevelSource("level01.txt", header() + mapRows(20, 15), legend);
    // Three separate faults: earth in the top border row, a second start at (5, 5) and the only
    // exit replaced; the problems come back in that order.
    s.map.at(5, 1) = content::kEarth;
    s.map.at(5, 5) = content::kStart;
    s.map.at(19, 14) = content::kEarth;
    const auto problems = content::contentRuleProblems(s, content::kBorder);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "the outer ring is not all border");
    EXPECT_EQ(problems[1], "the map holds 2 starts, not one");
    EXPECT_EQ(problems[2], "the map holds no exit");
}

TEST(Legend, RejectsTwiceGivenCharactersAndUnknownLines)
{
    EXPECT_THROW(content::parseLegend("legend.txt", "'a' = 3 x\n'a' = 4 y\n"), worlddata::FileError);
    EXPECT_THROW(content::parseLegend("legend.txt", "a = 3\n"), worlddata::FileError);
    // Object 149 is refused too, so object numbers have an upper limit.
    EXPECT_THROW(content::parseLegend("legend.txt", "'a' = 149\n"), worlddata::FileError);
}

TEST(Legend, TheContentLegendWritesEveryObjectOfTheStandardSet)
{
    const Legend legend = content::loadLegend(std::string(GT_CONTENT_SOURCES) + "/levels/legend.txt");
    for (int object = 0; object <= content::kHighestStandardObject; ++object)
        EXPECT_NE(legend.character(object), '?') << "object " << object;
}

namespace fs = std::filesystem;

// The shipped level sources, read once.
struct ShippedSources {
    // Keyed by the world's folder name, each list in the order listLevelSources gives.
    std::map<std::string, std::vector<LevelSource>> byWorld;
    ShippedSources()
    {
        const fs::path levels = fs::path(GT_CONTENT_SOURCES) / "levels";
        const Legend legend = content::loadLegend(levels / "legend.txt");
        // Only subdirectories count as worlds; the legend file beside them is skipped.
        for (const fs::directory_entry& e : fs::directory_iterator(levels))
            if (e.is_directory())
                for (int n : content::listLevelSources(e.path()))
                    byWorld[e.path().filename().string()].push_back(
                        content::loadLevelSource(e.path() / content::levelSourceName(n), legend));
    }
};

const ShippedSources& shipped()
{
    // A function-local static, so every test shares one load, made on first use.
    static const ShippedSources sources;
    return sources;
}

TEST(ShippedLevels, EveryObjectOfTheStandardSetAppearsInSomeLevel)
{
    std::set<int> seen;
    for (const auto& [world, levels] : shipped().byWorld)
        for (const LevelSource& s : levels)
            for (int y = 1; y <= s.level.mapsizeY; ++y)
                for (int x = 1; x <= s.level.mapsizeX; ++x)
                    seen.insert(s.map.at(x, y));
    for (int object = 0; object <= content::kHighestStandardObject; ++object)
        EXPECT_TRUE(seen.count(object)) << "no level holds object " << object;
}

TEST(ShippedLevels, MainWorldsHaveTenLevelsWithAnIntermissionFromTheSecondOn)
{
    const auto& worlds = content::mainWorldProfiles();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const auto found = shipped().byWorld.find(worlds[i].folder);
        ASSERT_NE(found, shipped().byWorld.end()) << worlds[i].folder;
        EXPECT_EQ(found->second.size(), 10u) << worlds[i].folder;
        const bool intermission = std::any_of(found->second.begin(), found->second.end(),
                                              [](const LevelSource& s) { return s.level.intermission; });
        // The first main world holds no intermission, and every later one holds at least one.
        EXPECT_EQ(intermission, i > 0) << worlds[i].folder;
        for (const LevelSource& s : found->second)
            EXPECT_TRUE(content::contentRuleProblems(s, content::kBorder).empty()) << s.level.name;
    }
    for (const std::string& world : content::bonusWorldNames())
        EXPECT_EQ(shipped().byWorld.count(world) ? shipped().byWorld.at(world).size() : 0u, 5u) << world;
}

TEST(ShippedLevels, NamesAreUniqueAndTheProjectIsTheAuthor)
{
    std::set<std::string> names;
    for (const auto& [world, levels] : shipped().byWorld)
        for (const LevelSource& s : levels) {
            // insert().second is false when the name was already in the set.
            EXPECT_TRUE(names.insert(s.level.name).second) << "the name \"" << s.level.name << "\" is used twice";
            EXPECT_EQ(s.author, "Gemtrove") << s.level.name;
        }
}

TEST(WorldProfiles, TheMainWorldsAreTheGamesMainWorldsInPlayingOrder)
{
    const auto& profiles = content::mainWorldProfiles();
    // The profiles must match game::mainWorlds() one for one, in the same order.
    ASSERT_EQ(profiles.size(), game::mainWorlds().size());
    for (std::size_t i = 0; i < profiles.size(); ++i)
        EXPECT_EQ(profiles[i].folder, game::mainWorlds()[i]);
}

} // namespace
