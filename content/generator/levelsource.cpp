/*
 * Reads and writes the text form of levels, together with the legend that turns map characters
 * into object numbers. Header values come through headerValue, which skips note lines and expects
 * the keys in a fixed order. Numbers are checked by toNumber and numberInRange, and every error is
 * raised through the LineReader so it names the file and line. levelSourceText writes the same
 * layout back, and contentRuleProblems checks a parsed level against the rules of the default
 * content.
 */
#include "content/generator/levelsource.h"

#include "content/generator/objectset.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <charconv>
#include <cstdio>
#include <regex>

namespace content {

namespace fs = std::filesystem;
using worlddata::FileError;

namespace {

std::string readText(const fs::path& file)
{
    const auto bytes = worlddata::readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

// Blank lines count as notes too, so headers may be separated by empty lines.
bool isNote(const std::string& line) { return line.empty() || line[0] == ';'; }

int toNumber(const worlddata::LineReader& in, const std::string& text, const char* what)
{
    int value = 0;
    // from_chars accepts an optional minus sign but no plus sign or spaces, and the whole text
    // must be used. So "12a" and " 12" are rejected.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        in.fail(std::string(what) + " must be a whole number, not \"" + text + "\"");
    return value;
}

// The next header line, which must carry `key`; returns its value.
std::string headerValue(worlddata::LineReader& in, const std::string& key)
{
    std::string line;
    do
        line = in.next(key.c_str());
    while (isNote(line));
    const std::string prefix = key + " :";
    if (line.compare(0, prefix.size(), prefix) != 0)
        in.fail("expected the line \"" + key + " : ...\"");
    // Drops a single space after the colon and all trailing spaces. For "Gems :  12 " this leaves
    // " 12", which toNumber then rejects.
    std::string value = line.substr(prefix.size());
    if (!value.empty() && value[0] == ' ')
        value.erase(0, 1);
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    return value;
}

int numberInRange(worlddata::LineReader& in, const std::string& key, int low, int high)
{
    const int value = toNumber(in, headerValue(in, key), key.c_str());
    if (value < low || value > high)
        in.fail(key + " must lie in " + std::to_string(low) + ".." + std::to_string(high));
    return value;
}

} // namespace

char Legend::character(int object) const
{
    // Scans the characters in ascending code order. When several characters map to one object, the
    // one with the lowest code wins, whatever the order of the legend lines.
    for (int c = 0; c < 256; ++c)
        if (objectOf[c] == object)
            return static_cast<char>(c);
    return '?';
}

Legend parseLegend(const fs::path& name, const std::string& text)
{
    Legend legend;
    worlddata::LineReader in(name, text);
    // The pattern is a quoted single character, " = ", one to three digits, and then optionally
    // whitespace and a free description.
    static const std::regex entry(R"('(.)' = (\d{1,3})(\s.*)?)");
    while (!in.atEnd()) {
        const std::string& line = in.next("a legend line");
        if (isNote(line))
            continue;
        std::smatch m;
        if (!std::regex_match(line, m, entry))
            in.fail("expected 'c' = number description");
        const int object = std::stoi(m[2]);
        if (object > worlddata::kMaxObjectNumber)
            in.fail("object " + std::to_string(object) + " lies above " + std::to_string(worlddata::kMaxObjectNumber));
        const unsigned char c = static_cast<unsigned char>(m[1].str()[0]);
        // A character given twice is an error, but two characters may share one object number.
        if (legend.objectOf[c] != -1)
            in.fail(std::string("the character '") + char(c) + "' is given twice");
        legend.objectOf[c] = object;
    }
    return legend;
}

Legend loadLegend(const fs::path& file) { return parseLegend(file, readText(file)); }

LevelSource parseLevelSource(const fs::path& name, const std::string& text, const Legend& legend)
{
    LevelSource source;
    worlddata::leveldata& level = source.level;
    worlddata::LineReader in(name, text);
    level.name = headerValue(in, "Name");
    {
        const std::string size = headerValue(in, "Size");
        static const std::regex pattern(R"((\d{1,3}) x (\d{1,3}))");
        std::smatch m;
        if (!std::regex_match(size, m, pattern))
            in.fail("Size must read \"width x height\"");
        // The pattern allows at most three digits, so stoi cannot overflow here. The range is
        // checked on the next line.
        level.mapsizeX = std::stoi(m[1]);
        level.mapsizeY = std::stoi(m[2]);
        if (level.mapsizeX < worlddata::kMinMapWidth || level.mapsizeX > worlddata::kMaxMapWidth ||
            level.mapsizeY < worlddata::kMinMapHeight || level.mapsizeY > worlddata::kMaxMapHeight)
            in.fail("Size must lie in 20..80 x 15..60");
    }
    worlddata::setPace(level, numberInRange(in, "Pace", 4, 20));
    level.diamondsToWin = numberInRange(in, "Gems", 1, 999);
    level.timeLeft = numberInRange(in, "Time", 1, 999);
    source.author = headerValue(in, "Author");
    {
        const std::string mark = headerValue(in, "Intermission");
        if (mark != "yes" && mark != "no")
            in.fail("Intermission must be yes or no");
        level.intermission = mark == "yes";
    }
    // The "Map :" header must have nothing after it, because the rows begin on the following line.
    if (!headerValue(in, "Map").empty())
        in.fail("the map starts on the line after \"Map :\"");
    for (int y = 1; y <= level.mapsizeY; ++y) {
        // Map rows are read directly, without headerValue, so blank and ";" lines are not skipped
        // here and count as rows.
        const std::string& row = in.next("a map row");
        if (static_cast<int>(row.size()) != level.mapsizeX)
            in.fail("the row has " + std::to_string(row.size()) + " characters, not " +
                    std::to_string(level.mapsizeX));
        for (int x = 1; x <= level.mapsizeX; ++x) {
            const int object = legend.object(row[x - 1]);
            if (object < 0)
                in.fail(std::string("the character '") + row[x - 1] + "' in column " + std::to_string(x) +
                        " is not in the legend");
            // The map is indexed from 1 in both directions, so column x is row[x − 1].
            source.map.at(x, y) = object;
        }
    }
    // After the last row, only empty lines are allowed. A ";" note line also counts as an extra
    // row.
    while (!in.atEnd())
        if (!in.next("the end").empty())
            in.fail("the map has more rows than its size");
    return source;
}

LevelSource loadLevelSource(const fs::path& file, const Legend& legend)
{
    return parseLevelSource(file, readText(file), legend);
}

std::string levelSourceText(const LevelSource& source, const Legend& legend)
{
    const worlddata::leveldata& l = source.level;
    std::string text;
    text += "Name : " + l.name + "\n";
    text += "Size : " + std::to_string(l.mapsizeX) + " x " + std::to_string(l.mapsizeY) + "\n";
    text += "Pace : " + std::to_string(worlddata::paceOf(l)) + "\n";
    text += "Gems : " + std::to_string(l.diamondsToWin) + "\n";
    text += "Time : " + std::to_string(l.timeLeft) + "\n";
    text += "Author : " + source.author + "\n";
    text += std::string("Intermission : ") + (l.intermission ? "yes" : "no") + "\n";
    text += "Map :\n";
    for (int y = 1; y <= l.mapsizeY; ++y) {
        for (int x = 1; x <= l.mapsizeX; ++x)
            text += legend.character(source.map.at(x, y));
        text += "\n";
    }
    return text;
}

std::string levelSourceName(int number)
{
    return worlddata::levelBaseName(number) + ".txt";
}

std::vector<int> listLevelSources(const fs::path& folder)
{
    std::vector<int> numbers;
    // Checks every number from 1 to kMaxLevel in turn, so the result is ascending and files with
    // other names are ignored.
    for (int n = 1; n <= worlddata::kMaxLevel; ++n)
        if (fs::is_regular_file(folder / levelSourceName(n)))
            numbers.push_back(n);
    return numbers;
}

std::vector<std::string> contentRuleProblems(const LevelSource& source, int border)
{
    std::vector<std::string> problems;
    const int w = source.level.mapsizeX, h = source.level.mapsizeY;
    int starts = 0, exits = 0;
    bool ringBroken = false;
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            const int object = source.map.at(x, y);
            // The ring is the first and last row and column. Every cell there must equal `border`,
            // so a start or exit on the ring also breaks this rule.
            const bool ring = x == 1 || y == 1 || x == w || y == h;
            if (ring && object != border)
                ringBroken = true;
            // Starts and exits are counted over the whole map in the same pass, ring included.
            if (object == kStart)
                ++starts;
            if (object == kExit)
                ++exits;
        }
    if (ringBroken)
        problems.push_back("the outer ring is not all border");
    if (starts != 1)
        problems.push_back("the map holds " + std::to_string(starts) + " starts, not one");
    if (exits < 1)
        problems.push_back("the map holds no exit");
    return problems;
}

} // namespace content
