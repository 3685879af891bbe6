#pragma once
// What the level editor knows of a world's objects: for each object number 0..200 its type,
// name, picture, border mark and diamond value, read from "main.cfg" by the editor's own rules.
// The editor finds its way through the file by keys, so it reads only what the palette needs
// and tolerates sections the game's reader would take differently.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace cavesmith {

constexpr int kHighestSummaryObject = 200;
constexpr int kExplodingPlaceholder = 149; // the game's own object number; its section is skipped
constexpr int kStartObject = 1;
constexpr int kFinishObject = 2;

// One object as the editor sees it.
struct blamich {
    std::string type;             // lower case
    std::string name;             // "Space" for the empty object
    bool defined = false;         // "main.cfg" has a section for this number
    std::string picture;          // the first picture of the first variant
    bool border = false;          // its name line has the key "BorName"
    std::int32_t upDiamonds = 0;  // diamonds one such pickup is worth; 0 for everything else
};

struct ObjectSummary {
    std::array<blamich, kHighestSummaryObject + 1> objectList{};
    int definedCount = 0;
    int borderObject = 0; // the last section in the file whose border flag is set

    // The world can be edited only with a border object among 2..149.
    bool hasBorder() const;
    const std::string& nameOf(int object) const;
};

// Throws worlddata::FileError for a file without its "On Walk" line, a section header where
// none can be, a section number above 200, a file that ends inside a section's first lines, or
// an "upDiamonds" value that is no number.
ObjectSummary readObjectSummary(const std::filesystem::path& mainCfg);
ObjectSummary parseObjectSummary(const std::filesystem::path& name, const std::string& text);

} // namespace cavesmith
