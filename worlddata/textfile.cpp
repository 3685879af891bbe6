/*
 * Supplies the raw file input and output for line-positional world files. writeFileAtomically
 * stages output in a sibling file and renames it into place. LineReader splits its text into lines
 * once, at construction; next() then hands them out in order, and fail() reports errors against
 * the last line handed out.
 */
#include "worlddata/textfile.h"

#include "worlddata/fileerror.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace worlddata {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readBytes(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec))
        throw FileError(file, "is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FileError(file, std::string("cannot open: ") + std::strerror(errno));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw FileError(file, "read error");
    return bytes;
}

// The temporary name is the full file name plus ".tmp-write", so it sits in the same folder, and
// any existing file of that name is truncated.
void writeFileAtomically(const fs::path& file, const std::string& bytes) {
    fs::path temp = file;
    temp += ".tmp-write";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw FileError(file, std::string("cannot write: ") + std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            throw FileError(file, "write failed (disk full?)");
        }
    }
    // The stream's scope has ended by here, so the temporary is closed before it is renamed over
    // the target.
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw FileError(file, "cannot replace file: " + ec.message());
    }
}

LineReader::LineReader(const fs::path& file) : file_(file) {
    auto bytes = readBytes(file);
    split(std::string(bytes.begin(), bytes.end()));
}

LineReader::LineReader(fs::path name, const std::string& content) : file_(std::move(name)) {
    split(content);
}

// Splits on LF and drops one CR before it, so "a\r\nb\n" gives "a" and "b". A final line end adds
// no empty line, and empty content gives no lines.
void LineReader::split(const std::string& content) {
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        std::size_t stop = end == std::string::npos ? content.size() : end;
        std::size_t len = stop - start;
        if (len > 0 && content[stop - 1] == '\r')
            --len;
        lines_.emplace_back(content, start, len);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// next_ moves past the line returned, so lineNumber() afterwards equals that line's 1-based
// number. At the end of the text the error names the line one past the last.
const std::string& LineReader::next(const char* what) {
    if (atEnd())
        throw FileError(file_, static_cast<int>(lines_.size()) + 1,
                        std::string("file ends early (expected ") + what + ")");
    return lines_[next_++];
}

void LineReader::fail(const std::string& problem) const {
    throw FileError(file_, lineNumber(), problem);
}

} // namespace worlddata
