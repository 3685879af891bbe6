/*
 * Opens a world for the object editor by checking its files in a fixed order and turning every
 * failure into an OpenError carrying the message to show. It then loads the graphics and sound
 * lists and the object and effect files. Right after loading, it takes the text both files would
 * be written as; changedSinceSave regenerates those texts and compares, and save refreshes them as
 * each file is written.
 */
#include "obsmith/model/editorworld.h"

#include "worlddata/fileerror.h"
#include "worlddata/objectfile.h"
#include "worlddata/textfile.h"
#include "worlddata/wavefile.h"
#include "worlddata/worldfolder.h"

#include <array>
#include <system_error>

namespace obsmith {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes an unreadable path count as missing instead of throwing.
bool fileExists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

// A tenth of a second of silence.
std::vector<std::uint8_t> silentWave() {
    // 4410 zero samples at 44100 Hz last 0.1 s; the static array is zero-filled once and reused on
    // every call.
    static const std::array<std::int16_t, 4410> silence{};
    return worlddata::buildPcm16Wave(silence, 44100);
}

} // namespace

std::unique_ptr<EditorWorld> EditorWorld::open(const fs::path& gameFolder, const std::string& name) {
    if (!worlddata::isWorldName(name))
        throw OpenError("'" + name + "' is not the name of a world.");
    // Built with new because the constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<EditorWorld> world(new EditorWorld);
    world->name_ = name;
    world->folder_ = worlddata::worldFolder(gameFolder, name);
    if (!fileExists(world->folder_ / "color.cfg"))
        throw OpenError("File color.cfg not found.");
    try {
        world->mediaFolder_ = worlddata::mediaFolder(gameFolder, name);
    } catch (const worlddata::FileError& error) {
        throw OpenError(error.what());
    }
    if (!fileExists(world->mediaFolder_ / "sounds.dat"))
        throw OpenError("File sounds.dat not found.");
    if (!fileExists(world->mediaFolder_ / "graphics.dat"))
        throw OpenError("File graphics.dat not found.");
    try {
        world->graphics_.load(world->mediaFolder_ / "graphics.dat");
        world->sounds_.load(world->mediaFolder_ / "sounds.dat");
    } catch (const worlddata::FileError& error) {
        throw OpenError(error.what());
    }
    // Taken before addSilentSamples can append anything, so this count leaves out the silent
    // samples.
    world->listedSounds_ = world->sounds_.count();
    if (!world->graphics_.find("blank"))
        throw OpenError("There HAS to be an Blank Item in the Graphicslist.");
    try {
        world->effects_ = std::make_unique<worlddata::EffectTable>(
            worlddata::loadEffectsFile(world->folder_ / kEffectsFileName));
        world->objects_ = std::make_unique<worlddata::WorldObjects>(
            worlddata::loadObjectFile(world->folder_ / kObjectFileName));
    } catch (const worlddata::FileError& error) {
        throw OpenError(error.what());
    }
    // Snapshots of the loaded state, so a world just opened reports no changes.
    world->savedObjectText_ = world->objectText();
    world->savedEffectsText_ = world->effectsText();
    return world;
}

void EditorWorld::addSilentSamples() {
    if (silentSamplesAdded_)
        return;
    // The flag is set before adding, so any later call returns at once.
    silentSamplesAdded_ = true;
    for (const char* name : {"nothing", "nothing1"})
        sounds_.add(worlddata::SoundEntry{name, silentWave(), false, 0});
}

bool EditorWorld::ownFilesMissing() const {
    return !fileExists(folder_ / kEffectsFileName) || !fileExists(folder_ / kObjectFileName);
}

std::string EditorWorld::objectText() const { return worlddata::objectFileText(*objects_); }
std::string EditorWorld::effectsText() const { return worlddata::effectsFileText(*effects_); }

void EditorWorld::save() {
    // Both texts first: a record the writers refuse stops the save before any file changes.
    const std::string objectText = this->objectText();
    const std::string effectsText = this->effectsText();
    // Each saved text is updated only after its own file is written. If the effects write throws,
    // the object file is already new and the effects snapshot stays old, so changedSinceSave still
    // reports a change.
    worlddata::writeFileAtomically(folder_ / kObjectFileName, objectText);
    savedObjectText_ = objectText;
    worlddata::writeFileAtomically(folder_ / kEffectsFileName, effectsText);
    savedEffectsText_ = effectsText;
}

bool EditorWorld::changedSinceSave() const {
    try {
        return objectText() != savedObjectText_ || effectsText() != savedEffectsText_;
    } catch (const worlddata::FileError&) {
        return true; // a record the writer refuses cannot be the saved one
    }
}

} // namespace obsmith
