#pragma once
// The sound list in the media editor: "Add", "Import Wave", "Export Wave" and playing an entry,
// on top of the list operations every media list has.

#include "mediasmith/listeditor.h"
#include "worlddata/medialist.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mediasmith {

inline constexpr const char* kNewSoundName = "-New Entry-";

class SoundsEditor : public ListEditor<worlddata::SoundList> {
public:
    // Appends "-New Entry-" holding the built-in silence and selects it.
    void add();
    // Replaces the selected entry by the wave of `file` under the same name; the entry moves to
    // the end of the list. An unreadable or unsupported file throws FileError naming it, and the
    // list stays as it was.
    void importWave(const std::filesystem::path& file);
    // The file name offered for "Export Wave": the entry's name + ".wav".
    std::string proposedExportName() const;
    // Writes the selected entry's wave as a wave file. Throws FileError.
    void exportWave(const std::filesystem::path& file) const;
    // The selected entry's wave (empty when nothing is selected or the entry has none).
    const std::vector<std::uint8_t>& selectedWave() const;
};

} // namespace mediasmith
