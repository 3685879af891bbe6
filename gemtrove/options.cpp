/*
 * Reads and writes the player's options as six text lines in one fixed order: the four check boxes
 * as "1" or "0", then the sound and music volumes as decimal numbers. readOptions and writeOptions
 * must stay in step, since a line's meaning comes only from its position.
 */
#include "gemtrove/options.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"
#include "worlddata/valueline.h"

#include <string>

namespace game {

namespace {

int readVolume(worlddata::LineReader& in, const char* what) {
    const std::string& line = in.next(what);
    // A line that parseDecimal rejects goes to in.fail, and the dereference below relies on fail
    // not returning.
    auto value = worlddata::parseDecimal(line);
    if (!value)
        in.fail(std::string(what) + ": '" + line + "' is not a whole number");
    return *value;
}

} // namespace

Options readOptions(const std::filesystem::path& file) {
    Options options;
    std::error_code ec;
    // A missing file yields the defaults. So does one whose existence cannot be checked, because
    // the error code is taken and not raised.
    if (!std::filesystem::exists(file, ec))
        return options;
    worlddata::LineReader in(file);
    // Any text other than exactly "0" counts as on, so "1", "yes" or "0 " all read as checked.
    options.sound = in.next("Sound") != "0";
    options.stereo = in.next("Stereo") != "0";
    options.fullscreen = in.next("Fullscreen") != "0";
    options.music = in.next("Music") != "0";
    options.soundVolume = readVolume(in, "sound volume");
    options.musicVolume = readVolume(in, "music volume");
    return options;
}

void writeOptions(const std::filesystem::path& file, const Options& options) {
    worlddata::LineWriter out;
    out.line(options.sound ? "1" : "0");
    out.line(options.stereo ? "1" : "0");
    out.line(options.fullscreen ? "1" : "0");
    out.line(options.music ? "1" : "0");
    out.line(std::to_string(options.soundVolume));
    out.line(std::to_string(options.musicVolume));
    out.commit(file);
}

} // namespace game
