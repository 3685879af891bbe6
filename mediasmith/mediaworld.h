#pragma once
// The world open in the media editor: its own sound list, graphics list and text colour, with
// the saving and reloading of each. A linked world is never opened: its lists belong to its
// media world.

#include "mediasmith/graphicseditor.h"
#include "mediasmith/soundseditor.h"
#include "worlddata/worldfolder.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace mediasmith {

// Why a chosen world cannot be opened, as the text the user sees.
class WorldRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr worlddata::TextColour kWhite{255, 255, 255};

class MediaWorld {
public:
    // Opens the lists and the text colour of the world's own folder. A missing list starts empty
    // and a missing "color.cfg" leaves the colour white. Throws WorldRefused for a linked world,
    // a name that is not one folder name and a world without a folder; FileError for a damaged
    // file (then nothing is opened).
    static MediaWorld open(const std::filesystem::path& gameFolder, const std::string& world);

    const std::filesystem::path& folder() const { return folder_; }
    SoundsEditor& sounds() { return sounds_; }
    const SoundsEditor& sounds() const { return sounds_; }
    GraphicsEditor& graphics() { return graphics_; }
    const GraphicsEditor& graphics() const { return graphics_; }

    // The three sliders; each part is kept within 0..255.
    const worlddata::TextColour& colour() const { return colour_; }
    void setColour(const worlddata::TextColour& colour);

    // The editor window became active: both lists are shown afresh. The first activation, right
    // after opening, also clears the changed flags; later ones (after a message box or a file
    // dialog closed) keep them, so a change is never left unsaved without the closing question.
    void activate();

    bool listsChanged() const { return sounds_.changed() || graphics_.changed(); }
    std::filesystem::path soundsFile() const { return folder_ / "sounds.dat"; }
    std::filesystem::path graphicsFile() const { return folder_ / "graphics.dat"; }
    void saveSounds() { sounds_.save(soundsFile()); }
    void saveGraphics() { graphics_.save(graphicsFile()); }
    void reloadSounds() { sounds_.reload(soundsFile()); }
    void reloadGraphics() { graphics_.reload(graphicsFile()); }
    // Writes "color.cfg" from the sliders, replacing the file only once the new one is complete.
    void saveColour() const;

private:
    explicit MediaWorld(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path folder_;
    SoundsEditor sounds_;
    GraphicsEditor graphics_;
    worlddata::TextColour colour_ = kWhite;
    bool activated_ = false;
};

// The text of the refusal of a linked world.
std::string linkedWorldMessage(const std::string& mediaWorld);

} // namespace mediasmith
