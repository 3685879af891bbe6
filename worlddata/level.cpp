/*
 * Reads and writes a level as a pair of files: a .cfg of "key : value" lines whose first seven are
 * read by position, and a .dat of one byte per cell, row by row. Readers check sizes against the
 * fixed grid and object numbers against kHighestMapObject before filling a LevelMap, and throw
 * FileError naming the file and the place. writeLevel checks the size, builds both texts in memory
 * and gives them to replacePair, which swaps them in together. levelExists and listLevels go by
 * the levelNN names and count a level only when both files are regular files.
 */
#include "worlddata/level.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"
#include "worlddata/valueline.h"

#include <cstdio>
#include <system_error>

namespace worlddata {

namespace fs = std::filesystem;

namespace {

// The author reported when the properties file ends before its author line.
const char* const kDefaultAuthor = "Pim Pimsen";

// An empty string means both sizes are in range; the width is checked first, so only the first
// problem is named.
std::string sizeRangeProblem(const leveldata& level) {
    if (level.mapsizeX < kMinMapWidth || level.mapsizeX > kMaxMapWidth)
        return "map width " + std::to_string(level.mapsizeX) + " is outside " +
               std::to_string(kMinMapWidth) + ".." + std::to_string(kMaxMapWidth);
    if (level.mapsizeY < kMinMapHeight || level.mapsizeY > kMaxMapHeight)
        return "map height " + std::to_string(level.mapsizeY) + " is outside " +
               std::to_string(kMinMapHeight) + ".." + std::to_string(kMaxMapHeight);
    return {};
}

// A size line must fit the fixed grid; anything else would make the map reader overrun it.
std::int32_t readSize(LineReader& in, const char* what, int lowest, int highest) {
    std::int32_t size = readInt(in, what);
    if (size < lowest || size > highest)
        in.fail(std::string(what) + ": " + std::to_string(size) + " is outside " + std::to_string(lowest) +
                ".." + std::to_string(highest));
    return size;
}

// Lines 1 to 7, by position; the keys are never compared.
leveldata readFirstSevenLines(LineReader& in) {
    leveldata level;
    level.name = valueOf(in.next("Name"));
    level.mapsizeX = readSize(in, "Mapsize X", kMinMapWidth, kMaxMapWidth);
    level.mapsizeY = readSize(in, "Mapsize Y", kMinMapHeight, kMaxMapHeight);
    level.speed = readInt(in, "Speed");
    level.finetuning = readInt(in, "Finetuning");
    level.diamondsToWin = readInt(in, "Diamonds to Win");
    level.timeLeft = readInt(in, "Time Left");
    return level;
}

// The line after the author marks an intermission when it reads "intermission" in any case;
// in "test.cfg" of an ordinary level the "World : " line stands there and simply does not match.
bool readIntermissionMark(LineReader& in) {
    // A file that ends after the author line is an ordinary level.
    if (in.atEnd())
        return false;
    return toLower(in.next("intermission")) == "intermission";
}

// Appends to the whole name, so level01.cfg becomes level01.cfg.new rather than having its
// extension replaced.
fs::path withSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

void removeQuietly(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

// Replaces a level's two files as one: both new files are written completely beside their
// final names first; only then are they moved into place, and should a move fail, the old
// properties file is put back, so the folder holds either the old pair or the new one.
void replacePair(const fs::path& cfgFile, const std::string& cfgText, const fs::path& datFile,
                 const std::string& datBytes) {
    const fs::path cfgNew = withSuffix(cfgFile, ".new"), datNew = withSuffix(datFile, ".new");
    const fs::path cfgOld = withSuffix(cfgFile, ".old");
    // If writing the .dat fails, the finished .cfg.new is removed and the existing pair is left
    // untouched.
    writeFileAtomically(cfgNew, cfgText);
    try {
        writeFileAtomically(datNew, datBytes);
    } catch (...) {
        removeQuietly(cfgNew);
        throw;
    }
    // Removes both new files and throws; callers put the old .cfg back first wherever they had
    // moved it aside.
    auto giveUp = [&](const fs::path& file, const std::error_code& ec) {
        removeQuietly(cfgNew);
        removeQuietly(datNew);
        throw FileError(file, "cannot replace file: " + ec.message() + "; the level was not written");
    };
    std::error_code ec;
    const bool hadCfg = fs::exists(cfgFile, ec);
    if (hadCfg) {
        // The old .cfg is moved aside, not overwritten, so it can be restored if either later move
        // fails.
        fs::rename(cfgFile, cfgOld, ec);
        if (ec)
            giveUp(cfgFile, ec);
    }
    if (fs::rename(cfgNew, cfgFile, ec); ec) {
        std::error_code ignored;
        if (hadCfg)
            fs::rename(cfgOld, cfgFile, ignored);
        giveUp(cfgFile, ec);
    }
    // A failed .dat move also undoes the .cfg: the old one returns, or the new one is removed when
    // there was none before.
    if (fs::rename(datNew, datFile, ec); ec) {
        std::error_code ignored;
        if (hadCfg)
            fs::rename(cfgOld, cfgFile, ignored);
        else
            fs::remove(cfgFile, ignored);
        giveUp(datFile, ec);
    }
    // Only after both moves succeed is the old .cfg deleted.
    removeQuietly(cfgOld);
}

} // namespace

// Zero-padded to two digits: 1 gives level01 and 99 gives level99.
std::string levelBaseName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d", number);
    return name;
}

bool levelExists(const fs::path& folder, int number) {
    // Numbers outside 1..kMaxLevel are never looked up on disk.
    if (number < 1 || number > kMaxLevel)
        return false;
    const std::string base = levelBaseName(number);
    std::error_code ec;
    // With ec, a failing check returns false instead of throwing, so an unreadable file counts as
    // missing.
    return fs::is_regular_file(folder / (base + ".cfg"), ec) && fs::is_regular_file(folder / (base + ".dat"), ec);
}

std::vector<int> listLevels(const fs::path& folder) {
    std::vector<int> levels;
    for (int number = 1; number <= kMaxLevel; ++number)
        if (levelExists(folder, number))
            levels.push_back(number);
    return levels;
}

leveldata readLevelProperties(const fs::path& cfgFile) {
    LineReader in(cfgFile);
    leveldata level = readFirstSevenLines(in);
    // The author line is read and dropped so the intermission mark is looked for on the line after
    // it.
    if (!in.atEnd())
        in.next("Author"); // the game keeps no author
    level.intermission = readIntermissionMark(in);
    return level;
}

LevelProperties readLevelPropertiesWithAuthor(const fs::path& cfgFile) {
    LineReader in(cfgFile);
    LevelProperties properties;
    properties.level = readFirstSevenLines(in);
    properties.author = in.atEnd() ? kDefaultAuthor : valueOf(in.next("Author"));
    properties.level.intermission = readIntermissionMark(in);
    return properties;
}

LevelMap readLevelMap(const fs::path& datFile, const leveldata& level) {
    if (std::string problem = sizeRangeProblem(level); !problem.empty())
        throw FileError(datFile, problem);
    const std::vector<std::uint8_t> bytes = readBytes(datFile);
    // For example 20 x 15 needs 300 bytes; bytes past that are ignored.
    const std::size_t needed = static_cast<std::size_t>(level.mapsizeX) * level.mapsizeY;
    if (bytes.size() < needed) {
        // The first missing byte's index gives its cell: with width 20 and a 250-byte file, byte
        // 250 is cell (11, 13).
        const int firstMissing = static_cast<int>(bytes.size());
        throw FileError(datFile, "file ends at byte " + std::to_string(bytes.size()) + ", but a " +
                                     std::to_string(level.mapsizeX) + " x " + std::to_string(level.mapsizeY) +
                                     " map needs " + std::to_string(needed) + " bytes (cell (" +
                                     std::to_string(firstMissing % level.mapsizeX + 1) + ", " +
                                     std::to_string(firstMissing / level.mapsizeX + 1) + ") is missing)");
    }
    LevelMap map;
    std::size_t k = 0;
    for (int y = 1; y <= level.mapsizeY; ++y) {
        for (int x = 1; x <= level.mapsizeX; ++x, ++k) {
            const int object = bytes[k];
            // A byte is 0..255, so only the upper bound needs checking.
            if (object > kHighestMapObject)
                throw FileError(datFile, "byte " + std::to_string(k) + " (cell (" + std::to_string(x) + ", " +
                                             std::to_string(y) + ")): object number " + std::to_string(object) +
                                             " is above " + std::to_string(kHighestMapObject));
            map.at(x, y) = object;
        }
    }
    return map;
}

void writeLevel(const fs::path& folder, const std::string& baseName, const leveldata& level,
                const std::string& author, const LevelMap& map, const std::optional<std::string>& worldName) {
    const fs::path cfgFile = folder / (baseName + ".cfg");
    const fs::path datFile = folder / (baseName + ".dat");
    // The grid holds at most 80 x 60 cells; a larger size would read past it.
    if (std::string problem = sizeRangeProblem(level); !problem.empty())
        throw FileError(cfgFile, problem + "; level not written");

    LineWriter cfg;
    cfg.line("Name : " + level.name);
    cfg.line("Mapsize X : " + std::to_string(level.mapsizeX));
    cfg.line("Mapsize Y : " + std::to_string(level.mapsizeY));
    cfg.line("Speed : " + std::to_string(level.speed));
    cfg.line("Finetuning : " + std::to_string(level.finetuning));
    cfg.line("Diamonds to Win : " + std::to_string(level.diamondsToWin));
    cfg.line("Time Left : " + std::to_string(level.timeLeft));
    cfg.line("Author : " + author);
    // Written after the author line, where readIntermissionMark looks for it, and before the
    // optional World line.
    if (level.intermission)
        cfg.line("intermission");
    if (worldName)
        cfg.line("World : " + *worldName);

    std::string dat;
    dat.reserve(static_cast<std::size_t>(level.mapsizeX) * level.mapsizeY);
    for (int y = 1; y <= level.mapsizeY; ++y)
        for (int x = 1; x <= level.mapsizeX; ++x)
            dat.push_back(static_cast<char>(map.at(x, y) & 0xFF));

    replacePair(cfgFile, cfg.text(), datFile, dat);
}

} // namespace worlddata
