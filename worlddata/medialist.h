#pragma once
// A world's named media lists: the graphics list "graphics.dat" and the sound list "sounds.dat".
// Names are looked up ignoring letter case; among equal names the one whose name was set last wins.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace worlddata {

// A picture as 24-bit colour, rows top to bottom; each pixel 0x00RRGGBB.
struct Picture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

constexpr std::uint32_t kMagenta = 0xFF00FF;

struct GraphicsEntry {
    std::string name;
    Picture picture;
    std::int32_t patternWidth = 0;   // 0: the whole picture width
    std::int32_t patternHeight = 0;  // 0: the whole picture height
    bool transparent = true;
    std::uint32_t transparentColor = 0; // 0x00RRGGBB
    bool systemMemory = false;
    int width() const { return patternWidth > 0 ? patternWidth : picture.width; }
    int height() const { return patternHeight > 0 ? patternHeight : picture.height; }
};

// A wave kept as the bytes of a RIFF WAVE file.
struct SoundEntry {
    std::string name;
    std::vector<std::uint8_t> wave;
    bool looped = false;
    std::int32_t maxPlayingCount = 0;
};

// The name in small letters of the Windows-1252 code page, as lookups compare names.
std::string lowerCaseName(std::string_view name);

// Thrown by a lookup of a name that is not in the list: "Image 'x' not found" / "Wave 'x' not found".
class MediaNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename Entry>
class MediaList {
public:
    int count() const { return static_cast<int>(entries_.size()); }
    const Entry& entry(int position) const { return entries_.at(position); }
    Entry& entry(int position) { return entries_.at(position); }
    // Position of the entry with this name (case-insensitive, last set wins), or none.
    std::optional<int> find(const std::string& name) const;
    void setName(int position, const std::string& name);
    int add(Entry entry = {}); // appends; the new name counts as set now
    void remove(int position);
    void clear();

protected:
    std::vector<Entry> entries_;
    std::vector<std::uint64_t> nameSetAt_;
    std::uint64_t clock_ = 0;
};

class GraphicsList : public MediaList<GraphicsEntry> {
public:
    const GraphicsEntry& byName(const std::string& name) const; // throws MediaNotFound
    // Replaces the whole list; throws FileError for a missing or damaged file (list unchanged).
    void load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;
};

class SoundList : public MediaList<SoundEntry> {
public:
    const SoundEntry& byName(const std::string& name) const; // throws MediaNotFound
    void load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;
};

} // namespace worlddata
