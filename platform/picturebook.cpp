/*
 * Holds prepared pictures in a vector and maps case-folded names to their indexes. addList and add
 * append to pictures_ and update byName_. find folds the query the same way, so lookups ignore
 * case as foldCase defines it. clear empties both containers together, so no mapping is left
 * pointing at a removed index.
 */
#include "platform/picturebook.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

unsigned char foldCase(unsigned char c) {
    // ASCII capitals and the bytes 0xC0 to 0xDE, except 0xD7, move up by 0x20: 'A' (0x41) becomes
    // 'a' (0x61), and 0xC0 becomes 0xE0.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A; // S with caron
    case 0x8C: return 0x9C; // OE
    case 0x8E: return 0x9E; // Z with caron
    case 0x9F: return 0xFF; // Y with diaeresis
    default: return c;
    }
}

} // namespace

std::string foldName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = static_cast<char>(foldCase(static_cast<unsigned char>(c)));
    return folded;
}

void PictureBook::clear() {
    pictures_.clear();
    byName_.clear();
}

void PictureBook::addList(const worlddata::GraphicsList& list) {
    pictures_.reserve(pictures_.size() + static_cast<std::size_t>(list.count()));
    // The list knows which of several equal names was set last; that entry must win here too.
    for (int i = 0; i < list.count(); ++i) {
        const worlddata::GraphicsEntry& entry = list.entry(i);
        const std::optional<std::uint32_t> key =
            entry.transparent ? std::optional<std::uint32_t>(entry.transparentColor) : std::nullopt;
        Entry prepared{SurfacePicture(entry.picture, key), {}};
        // The frame is clipped to the picture, so an entry that reports a larger size never
        // reaches past its pixels.
        prepared.frame = {0, 0, std::min(entry.width(), entry.picture.width),
                          std::min(entry.height(), entry.picture.height)};
        pictures_.push_back(std::move(prepared));
        const int index = count() - 1;
        const std::optional<int> winner = list.find(entry.name);
        // Only the entry that list.find returns overwrites a name. Any other entry claims the name
        // only while it is still unused, because try_emplace keeps an existing mapping.
        if (winner && *winner == i)
            byName_[foldName(entry.name)] = index;
        else
            byName_.try_emplace(foldName(entry.name), index);
    }
}

int PictureBook::add(const std::string& name, SurfacePicture picture) {
    const Rect frame{0, 0, picture.width(), picture.height()};
    pictures_.push_back({std::move(picture), frame});
    // A later add with an equal folded name replaces the mapping. The older picture stays in
    // pictures_ at its index.
    byName_[foldName(name)] = count() - 1;
    return count() - 1;
}

int PictureBook::find(std::string_view name) const {
    auto it = byName_.find(foldName(name));
    return it == byName_.end() ? kMissing : it->second;
}

} // namespace platform
