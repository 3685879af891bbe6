/*
 * Opens a world by checking, in a fixed order, that its files exist, then loading its graphics
 * list and reading its object summary. The first failed check sets error and returns at once,
 * leaving the later fields at their defaults. The media folder differs from the world folder only
 * when linked.dat is present. Any std::exception thrown on the way becomes the error text.
 */
#include "cavesmith/worldopening.h"

#include "worlddata/worldfolder.h"

#include <exception>
#include <system_error>

namespace cavesmith {

namespace fs = std::filesystem;

namespace {

bool fileThere(const fs::path& file) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path give false instead of throwing.
    return fs::is_regular_file(file, ec);
}

std::string missing(const char* file) { return std::string("File ") + file + " not found."; }

} // namespace

OpenedWorld openWorld(const fs::path& gameFolder, const std::string& world) {
    OpenedWorld opened;
    try {
        if (!worlddata::isWorldName(world)) {
            // Nothing outside "worlds" is ever opened; such a name has none of the world's files.
            opened.error = missing("graphics.dat");
            return opened;
        }
        opened.worldFolder = worlddata::worldFolder(gameFolder, world);
        // linked.dat only has to exist here; its contents are not read.
        opened.mediaFolder = fileThere(opened.worldFolder / "linked.dat")
                                 ? worlddata::mediaFolder(gameFolder, world)
                                 : opened.worldFolder;
        for (const char* file : {"graphics.dat", "sounds.dat"})
            if (!fileThere(opened.mediaFolder / file)) {
                opened.error = missing(file);
                return opened;
            }
        // The colour file is not read; the world only has to have one.
        for (const char* file : {"color.cfg", "main.cfg"})
            if (!fileThere(opened.worldFolder / file)) {
                opened.error = missing(file);
                return opened;
            }
        opened.graphics.load(opened.mediaFolder / "graphics.dat");
        opened.summary = readObjectSummary(opened.worldFolder / "main.cfg");
    } catch (const std::exception& problem) {
        opened.error = problem.what();
        return opened;
    }
    // Reached only after loading succeeded, so a world without a border object still comes back
    // with its data filled in, plus this error.
    if (!opened.summary.hasBorder())
        opened.error = "No Object as border set!";
    return opened;
}

} // namespace cavesmith
