/*
 * Maps world names to folders under the game folder's "worlds" directory, lists that directory,
 * and reads and writes the two small text files a world folder may hold: the media link and the
 * text colour. mediaFolder combines worldFolder, readLink and isWorldName, so a linked name is
 * checked before it is joined into a path.
 */
#include "worlddata/worldfolder.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"
#include "worlddata/valueline.h"

#include <algorithm>
#include <system_error>

namespace worlddata {

namespace fs = std::filesystem;

namespace {

const char* const kLinkFile = "linked.dat";
const char* const kColourFile = "color.cfg";

} // namespace

bool isWorldName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // The view is built with an explicit length of 3 so the NUL stays in the set; a plain "/\\\0"
    // literal would end at the NUL, and only the two slashes would be searched for.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path worldFolder(const fs::path& gameFolder, const std::string& name) {
    return gameFolder / "worlds" / name;
}

std::vector<std::string> listWorlds(const fs::path& gameFolder) {
    std::vector<std::string> names;
    // Errors go into ec instead of being thrown, and an error on opening or stepping ends the
    // loop, so a missing or unreadable "worlds" folder gives an empty or shorter list.
    std::error_code ec;
    // Every entry counts, plain files too: the programs list whatever lies in "worlds".
    for (fs::directory_iterator it(gameFolder / "worlds", ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Case is ignored first, and exact comparison breaks ties: "Mine" and "mine" have equal
    // lowered forms, so byte order puts "Mine" first and the order stays fixed.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string lowerA = toLower(a), lowerB = toLower(b);
        return lowerA != lowerB ? lowerA < lowerB : a < b;
    });
    return names;
}

std::optional<std::string> readLink(const fs::path& worldFolder) {
    const fs::path file = worldFolder / kLinkFile;
    std::error_code ec;
    // A missing file means no link (nullopt), while an existing empty file gives an empty string
    // that mediaFolder rejects, so the two cases stay apart.
    if (!fs::exists(file, ec))
        return std::nullopt;
    LineReader in(file);
    // The first line whole, blanks included: it is a folder name.
    return in.atEnd() ? std::string() : in.next("media world name");
}

void writeLink(const fs::path& worldFolder, const std::string& mediaWorld) {
    LineWriter out;
    out.line(mediaWorld);
    out.commit(worldFolder / kLinkFile);
}

fs::path mediaFolder(const fs::path& gameFolder, const std::string& world) {
    const fs::path own = worldFolder(gameFolder, world);
    const std::optional<std::string> link = readLink(own);
    if (!link)
        return own;
    // One step only: the media world's own "linked.dat" is never read.
    const fs::path linkFile = own / kLinkFile;
    if (link->empty())
        throw FileError(linkFile, 1, "names no media world (the line is empty)");
    if (!isWorldName(*link))
        throw FileError(linkFile, 1, "'" + *link + "' is not the name of a world");
    const fs::path media = worldFolder(gameFolder, *link);
    std::error_code ec;
    // Any error while checking counts as "does not exist".
    if (!fs::is_directory(media, ec))
        throw FileError(linkFile, 1, "the media world '" + *link + "' does not exist");
    return media;
}

TextColour readTextColour(const fs::path& folder) {
    LineReader in(folder / kColourFile);
    TextColour colour;
    colour.red = readInt(in, "Textcolor1");
    colour.green = readInt(in, "Textcolor2");
    colour.blue = readInt(in, "Textcolor3");
    return colour;
}

void writeTextColour(const fs::path& folder, const TextColour& colour) {
    LineWriter out;
    out.line("Textcolor1 : " + std::to_string(colour.red));
    out.line("Textcolor2 : " + std::to_string(colour.green));
    out.line("Textcolor3 : " + std::to_string(colour.blue));
    out.commit(folder / kColourFile);
}

} // namespace worlddata
