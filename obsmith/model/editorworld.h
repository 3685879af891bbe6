#pragma once
// The world the object editor has open: its folders, the media lists it shows and plays from,
// and the two files it owns, "main.cfg" and "sfx.cfg", held whole in memory until saved.

#include "worlddata/effects.h"
#include "worlddata/medialist.h"
#include "worlddata/objectdef.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace obsmith {

// A world that cannot be opened; the text is the message to show.
class OpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kObjectFileName = "main.cfg";
inline constexpr const char* kEffectsFileName = "sfx.cfg";

class EditorWorld {
public:
    // Opens the world as the chooser's "Go" does, checking in this order: the colour file, the
    // link to a media world, the sound list, the graphics list, the picture "blank"; then reads
    // "sfx.cfg" and "main.cfg" from the world's own folder (missing ones give the defaults).
    // Throws OpenError with the message to show.
    static std::unique_ptr<EditorWorld> open(const std::filesystem::path& gameFolder, const std::string& name);

    const std::string& name() const { return name_; }
    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& mediaFolder() const { return mediaFolder_; }

    worlddata::WorldObjects& objects() { return *objects_; }
    const worlddata::WorldObjects& objects() const { return *objects_; }
    worlddata::EffectTable& effects() { return *effects_; }
    const worlddata::EffectTable& effects() const { return *effects_; }
    const worlddata::GraphicsList& graphics() const { return graphics_; }
    const worlddata::SoundList& sounds() const { return sounds_; }

    // The samples of the world's sound list; the silent ones added below are not among them.
    int listedSoundCount() const { return listedSounds_; }

    // Appends the silent samples "nothing" and "nothing1" to the wave list, so that the name
    // "nothing" passes the variant checks and plays silence. Only the first call adds them.
    void addSilentSamples();
    // A sample of that name is in the wave list (letter case ignored).
    bool hasSample(const std::string& name) const { return sounds_.find(name).has_value(); }

    // "main.cfg" or "sfx.cfg" is missing from the world's folder.
    bool ownFilesMissing() const;
    // Writes both files into the world's own folder, never into a linked media world. Both texts
    // are made first; each file is replaced only once its new text is completely written, so a
    // failed write leaves the previous file. Throws worlddata::FileError.
    void save();
    // Something differs from what was last loaded or saved (compared as the saved file texts).
    bool changedSinceSave() const;

private:
    EditorWorld() = default;
    std::string objectText() const;
    std::string effectsText() const;

    std::string name_;
    std::filesystem::path folder_;
    std::filesystem::path mediaFolder_;
    worlddata::GraphicsList graphics_;
    worlddata::SoundList sounds_;
    int listedSounds_ = 0;
    bool silentSamplesAdded_ = false;
    std::unique_ptr<worlddata::WorldObjects> objects_;
    std::unique_ptr<worlddata::EffectTable> effects_;
    std::string savedObjectText_;
    std::string savedEffectsText_;
};

} // namespace obsmith
