#pragma once
// The file name an export offers for an entry.

#include <string>

namespace mediasmith {

// The entry's name + `extension`; a path separator in the name becomes '_', so the offered name
// stays one file name in the folder the user chose.
std::string exportFileName(std::string name, const char* extension);

} // namespace mediasmith
