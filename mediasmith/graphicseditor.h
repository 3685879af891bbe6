#pragma once
// The graphics list in the media editor: "Add" with its numbered names, "Import Bitmap" into the
// selected entry and "Export Bitmap", on top of the list operations every media list has.

#include "mediasmith/listeditor.h"
#include "worlddata/medialist.h"

#include <filesystem>
#include <string>

namespace mediasmith {

inline constexpr const char* kNewPicturePrefix = "-new entry- ";

class GraphicsEditor : public ListEditor<worlddata::GraphicsList> {
public:
    // Appends "-new entry- " + the smallest number no entry carries (compared exactly), holding
    // the built-in "blank" picture, see-through in magenta, and selects it.
    void add();
    // Loads a BMP (or PNG) file into the selected entry's picture; name, place and the other
    // fields stay. An unreadable file throws FileError naming it, and the entry stays as it was.
    void importBitmap(const std::filesystem::path& file);
    std::string proposedExportName() const; // the entry's name + ".bmp"
    void exportBitmap(const std::filesystem::path& file) const; // throws FileError
    // The entry selected, or none.
    const worlddata::GraphicsEntry* selectedEntry() const;
};

} // namespace mediasmith
