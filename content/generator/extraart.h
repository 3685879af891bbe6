#pragma once
// Cell pictures of the standard object set that the art kit does not draw: the key that opens
// the respawners and the bomb that bursts when it lands. Drawn in the world's palette with the
// kit's own shapes, outline and colour key, so they sit beside its pictures.

#include "content/art/worldart.h"

#include <string>
#include <vector>

namespace content {

const std::vector<std::string>& keyPictureNames();  // "key1" .. "key4"
const std::vector<std::string>& bombPictureNames(); // "bomb1" .. "bomb4"

// The key and bomb pictures of a world, in the order of the two name lists.
std::vector<art::NamedPicture> renderExtraArt(const art::WorldTheme& theme);

} // namespace content
