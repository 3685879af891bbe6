/*
 * Implements the sound list's own actions on top of ListEditor's list, selection and changed flag:
 * adding a silent entry, replacing the selected entry's wave from a file, and exporting that wave.
 */
#include "mediasmith/soundseditor.h"

#include "mediasmith/exportname.h"
#include "mediasmith/placeholders.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"
#include "worlddata/wavefile.h"

namespace mediasmith {

void SoundsEditor::add() {
    worlddata::SoundEntry entry;
    entry.name = kNewSoundName;
    entry.wave = silentWave();
    list_.add(std::move(entry));
    markChanged();
    refresh();
}

void SoundsEditor::importWave(const std::filesystem::path& file) {
    if (!hasSelection())
        return;
    // Read and checked before anything changes, so a bad file leaves the list as it was.
    std::vector<std::uint8_t> wave = worlddata::readImportedWave(file);
    worlddata::SoundEntry entry;
    entry.name = list_.entry(selected_).name;
    entry.wave = std::move(wave);
    // The old entry is removed and a new one is added under the same name, which is why an
    // imported entry moves to the end of the list.
    list_.remove(selected_);
    list_.add(std::move(entry));
    refresh();
    markChanged();
}

std::string SoundsEditor::proposedExportName() const {
    return hasSelection() ? exportFileName(list_.entry(selected_).name, ".wav") : std::string();
}

void SoundsEditor::exportWave(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t>& wave = selectedWave();
    if (wave.empty())
        throw worlddata::FileError(file, "the entry holds no wave to write");
    worlddata::writeFileAtomically(file, std::string(wave.begin(), wave.end()));
}

const std::vector<std::uint8_t>& SoundsEditor::selectedWave() const {
    // A static empty vector lets the function return a reference even when nothing is selected.
    static const std::vector<std::uint8_t> none;
    return hasSelection() ? list_.entry(selected_).wave : none;
}

} // namespace mediasmith
