#include "mediasmith/exportname.h"

namespace mediasmith {

// Swaps '/', '\\' and NUL for '_', then appends the extension: "a/b" with ".bmp" gives "a_b.bmp".
std::string exportFileName(std::string name, const char* extension) {
    for (char& c : name)
        if (c == '/' || c == '\\' || c == '\0')
            c = '_';
    return name + extension;
}

} // namespace mediasmith
