/*
 * Opens one world's media. It checks the name and the folder, refuses a world linked to another
 * world's media, then loads the graphics list, the sound list and the text colour from whichever
 * of their files exist. A throwing load leaves nothing opened. The lists reach their lines and
 * have their changed flags cleared only at the first activate.
 */
#include "mediasmith/mediaworld.h"

#include <algorithm>
#include <system_error>

namespace mediasmith {

namespace fs = std::filesystem;

namespace {

// Filesystem errors count as a missing file instead of throwing.
bool fileExists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

} // namespace

std::string linkedWorldMessage(const std::string& mediaWorld) {
    return "This World uses the Media from " + mediaWorld + " and has no own stuff.";
}

MediaWorld MediaWorld::open(const fs::path& gameFolder, const std::string& world) {
    if (!worlddata::isWorldName(world))
        throw WorldRefused("\"" + world + "\" is not the name of a world.");
    const fs::path folder = worlddata::worldFolder(gameFolder, world);
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw WorldRefused("World folder worlds/" + world + " not found.");
    if (const std::optional<std::string> mediaWorld = worlddata::readLink(folder))
        throw WorldRefused(linkedWorldMessage(*mediaWorld));

    MediaWorld opened(folder);
    // A missing file leaves that list empty; a damaged one throws from load.
    if (fileExists(opened.graphicsFile())) {
        worlddata::GraphicsList graphics;
        graphics.load(opened.graphicsFile());
        opened.graphics_.setList(std::move(graphics));
    }
    if (fileExists(opened.soundsFile())) {
        worlddata::SoundList sounds;
        sounds.load(opened.soundsFile());
        opened.sounds_.setList(std::move(sounds));
    }
    // Without color.cfg, the colour keeps the member's initial value.
    if (fileExists(folder / "color.cfg"))
        opened.setColour(worlddata::readTextColour(folder));
    return opened;
}

void MediaWorld::setColour(const worlddata::TextColour& colour) {
    // Each channel is clamped into 0–255, so (300, -5, 128) becomes (255, 0, 128).
    colour_ = {std::clamp(colour.red, 0, 255), std::clamp(colour.green, 0, 255), std::clamp(colour.blue, 0, 255)};
}

void MediaWorld::activate() {
    sounds_.refresh();
    graphics_.refresh();
    // Only the first activation clears the flags, so later refreshes keep unsaved changes marked.
    if (!activated_) {
        sounds_.clearChanged();
        graphics_.clearChanged();
        activated_ = true;
    }
}

void MediaWorld::saveColour() const { worlddata::writeTextColour(folder_, colour_); }

} // namespace mediasmith
