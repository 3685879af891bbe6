#pragma once
// The credits of the ending ("cred.dat"): written from the text source credits.txt, one line a
// credits line, "#" starting a heading.

#include <filesystem>
#include <string>

namespace content {

// The file's bytes: the source's lines with CR LF ends. Throws worlddata::FileError when the
// source is missing, holds fewer than the ending's eight lines, or a character outside
// printable ASCII.
std::string creditsFileText(const std::filesystem::path& source);

} // namespace content
