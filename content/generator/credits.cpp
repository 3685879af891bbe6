/*
 * Checks the credits source line by line and copies it into the file text, requiring at least nine
 * lines and only printable ASCII.
 */
#include "content/generator/credits.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

namespace content {

std::string creditsFileText(const std::filesystem::path& source)
{
    worlddata::LineReader in(source);
    constexpr std::size_t kShownLines = 8; // the ending shows eight lines at a time
    // At least nine lines, one more than the ending shows at once.
    if (in.lineCount() < kShownLines + 1)
        throw worlddata::FileError(source, "the credits need more than eight lines");
    worlddata::LineWriter out;
    while (!in.atEnd()) {
        const std::string& line = in.next("a credits line");
        for (char c : line)
            if (c < 0x20 || c > 0x7E)
                in.fail("only printable ASCII characters may appear in the credits");
        out.line(line);
    }
    return out.text();
}

} // namespace content
