#pragma once
// Line-positional text files: reading them line by line with CR LF or LF ends, and writing
// them with CR LF. Text stays in its 8-bit code page (bytes in std::string).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace worlddata {

// Whole-file byte access. readBytes throws FileError when the file cannot be read.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);

// Writes to a temporary file beside `file` and renames it over `file` only once complete,
// so a failed write never leaves a half-written file behind. Throws FileError on failure.
void writeFileAtomically(const std::filesystem::path& file, const std::string& bytes);

// A text file read whole, handed out one line at a time. Errors name the file and line.
class LineReader {
public:
    explicit LineReader(const std::filesystem::path& file); // throws FileError if unreadable
    LineReader(std::filesystem::path name, const std::string& content); // for in-memory text

    bool atEnd() const { return next_ >= lines_.size(); }
    std::size_t lineCount() const { return lines_.size(); }
    // Number (from 1) of the line the last next() returned.
    int lineNumber() const { return static_cast<int>(next_); }
    // Next line; throws FileError "file ends early (expected <what>)" at the end.
    const std::string& next(const char* what);
    const std::filesystem::path& file() const { return file_; }

    [[noreturn]] void fail(const std::string& problem) const; // at the current line

private:
    void split(const std::string& content);

    std::filesystem::path file_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Collects lines and writes them with CR LF ends.
class LineWriter {
public:
    void line(const std::string& text) { text_ += text; text_ += "\r\n"; }
    const std::string& text() const { return text_; }
    void commit(const std::filesystem::path& file) const { writeFileAtomically(file, text_); }

private:
    std::string text_;
};

} // namespace worlddata
