#pragma once
// The one error type every reader and writer of world files throws. Its text names the file,
// where in it the problem is (line or byte, when known) and what is wrong.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace worlddata {

class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.filename().string() + ": " + problem), file_(file) {}

    // `line` counts from 1.
    FileError(const std::filesystem::path& file, int line, const std::string& problem)
        : std::runtime_error(file.filename().string() + ", line " + std::to_string(line) + ": " + problem),
          file_(file) {}

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace worlddata
