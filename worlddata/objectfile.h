#pragma once
// Reading and writing a world's object definition file "main.cfg".

#include "worlddata/objectdef.h"

#include <filesystem>
#include <string>

namespace worlddata {

// Reads the file into a table that starts from the defaults. A missing file is not an error:
// the defaults stand. Throws FileError for a malformed file.
WorldObjects loadObjectFile(const std::filesystem::path& file);

// Same, from text already in memory (`name` is used in error messages).
WorldObjects parseObjectFile(const std::filesystem::path& name, const std::string& text);

// The complete file text, CR LF line ends, exactly as saved.
std::string objectFileText(const WorldObjects& world);

// Replaces the file whole once the new text is complete. Throws FileError.
void saveObjectFile(const std::filesystem::path& file, const WorldObjects& world);

class LineReader;

// Reads the next line as a numbered section header "[N]" (the effects file uses the same
// headers) and returns N; throws FileError unless it is such a header with N <= `highest`.
int readSectionHeader(LineReader& in, int highest);

} // namespace worlddata
