#pragma once
// Opening a world for editing: the checks of the world's files in their order, each with its
// message, the graphics list of the (possibly linked) media folder, and the object summary.

#include "cavesmith/objectsummary.h"
#include "worlddata/medialist.h"

#include <filesystem>
#include <string>

namespace cavesmith {

struct OpenedWorld {
    std::string error; // the message to show before the program ends; empty when the world opened
    std::filesystem::path worldFolder;
    std::filesystem::path mediaFolder;
    worlddata::GraphicsList graphics;
    ObjectSummary summary;
};

// `world` is used as typed; a name that is no single folder name of "worlds" finds no files.
OpenedWorld openWorld(const std::filesystem::path& gameFolder, const std::string& world);

} // namespace cavesmith
