/*
 * Implements the graphics list's own actions on the shared ListEditor state. Add finds the first
 * free numbered name, import replaces the selected picture, and export writes it out as a bitmap.
 */
#include "mediasmith/graphicseditor.h"

#include "mediasmith/exportname.h"
#include "mediasmith/picturefile.h"
#include "mediasmith/placeholders.h"

namespace mediasmith {

void GraphicsEditor::add() {
    const auto taken = [this](const std::string& name) {
        for (int i = 0; i < list_.count(); ++i)
            if (list_.entry(i).name == name)
                return true;
        return false;
    };
    int number = 1;
    // Counts up from 1 until no entry's name equals the candidate exactly. With "-new entry- 1"
    // and "-new entry- 3" present, the new entry gets 2.
    while (taken(kNewPicturePrefix + std::to_string(number)))
        ++number;
    worlddata::GraphicsEntry entry;
    entry.name = kNewPicturePrefix + std::to_string(number);
    entry.picture = blankPicture();
    entry.transparent = true;
    entry.transparentColor = worlddata::kMagenta;
    list_.add(std::move(entry));
    markChanged();
    // refresh selects and shows the last line, so the appended entry ends up selected.
    refresh();
}

void GraphicsEditor::importBitmap(const std::filesystem::path& file) {
    if (!hasSelection())
        return;
    worlddata::GraphicsEntry& entry = list_.entry(selected_);
    // Only a see-through entry hands its colour key to the reader; an opaque entry passes none.
    const std::optional<std::uint32_t> key =
        entry.transparent ? std::optional<std::uint32_t>(entry.transparentColor) : std::nullopt;
    // The picture is assigned only after readPictureFile returns, so a throwing read leaves the
    // entry untouched.
    entry.picture = readPictureFile(file, key);
    show(selected_);
    markChanged();
}

std::string GraphicsEditor::proposedExportName() const {
    return hasSelection() ? exportFileName(list_.entry(selected_).name, ".bmp") : std::string();
}

void GraphicsEditor::exportBitmap(const std::filesystem::path& file) const {
    if (const worlddata::GraphicsEntry* entry = selectedEntry())
        writeBitmapFile(file, entry->picture);
}

const worlddata::GraphicsEntry* GraphicsEditor::selectedEntry() const {
    return hasSelection() ? &list_.entry(selected_) : nullptr;
}

} // namespace mediasmith
