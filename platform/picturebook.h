#pragma once
// Named pictures prepared for drawing: a world's graphics list converted once to RGB565 with
// its colour keys, looked up by name ignoring letter case (Windows-1252), the entry whose name
// was set last winning among equal names. Only frame 0 of a picture is ever drawn.

#include "platform/rect.h"
#include "platform/surfacepicture.h"
#include "worlddata/medialist.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class PictureBook {
public:
    static constexpr int kMissing = -1;

    void clear();
    // Prepares every entry of the list, in list order (a later entry wins a shared name).
    void addList(const worlddata::GraphicsList& list);
    // Adds one picture under `name`, drawn whole; returns its index.
    int add(const std::string& name, SurfacePicture picture);

    int count() const { return static_cast<int>(pictures_.size()); }
    // Index of the picture of that name, or kMissing.
    int find(std::string_view name) const;
    const SurfacePicture& picture(int index) const { return pictures_[index].picture; }
    // Frame 0: the pattern at the top left, or the whole picture.
    const Rect& frame(int index) const { return pictures_[index].frame; }

private:
    struct Entry {
        SurfacePicture picture;
        Rect frame;
    };
    std::vector<Entry> pictures_;
    std::unordered_map<std::string, int> byName_; // folded name -> index
};

// A name folded to lower case in the Windows-1252 code page, as the media lists compare names.
std::string foldName(std::string_view name);

} // namespace platform
