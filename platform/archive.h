#pragma once
// The game's password-protected zip archives: extracting named files or everything into a
// folder, and writing archives (AES-256) for the content build. Extraction never writes outside
// its target folder, whatever names an archive holds.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The password the game's archives are built with; a build setting.
const std::string& archivePassword();

// Extracts the named entries (names as stored, compared exactly) into `target`. Names missing
// from the archive are skipped. Returns the names that were extracted. Throws ArchiveError when
// the archive cannot be opened or read, or an entry's name would leave `target`.
std::vector<std::string> extractFiles(const std::filesystem::path& archive, const std::string& password,
                                      const std::filesystem::path& target, const std::vector<std::string>& names);

// Extracts every file entry into `target` (folders inside the archive are created).
std::vector<std::string> extractAll(const std::filesystem::path& archive, const std::string& password,
                                    const std::filesystem::path& target);

// The relative path an entry name would be written to, or empty when the name is absolute,
// climbs out with "..", or is otherwise unsafe.
std::filesystem::path safeEntryPath(const std::string& entryName);

// Builds an archive in memory and writes it whole. Entries are encrypted with AES-256 when a
// password is given.
class ArchiveWriter {
public:
    explicit ArchiveWriter(std::string password = {}) : password_(std::move(password)) {}
    void add(const std::string& name, std::vector<std::uint8_t> bytes);
    void addFile(const std::string& name, const std::filesystem::path& file);
    void write(const std::filesystem::path& archive) const; // throws ArchiveError

private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    std::string password_;
    std::vector<Entry> entries_;
};

} // namespace platform
