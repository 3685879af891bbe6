#pragma once
// The pictures of the loaded world, prepared for the display: its image list from
// "graphics.dat" and the side pictures "loadingscreen" and "screenchange". Replaced whole when
// another world is loaded.

#include "platform/picturebook.h"

namespace game {

struct GameMedia {
    platform::PictureBook images;
    platform::PictureBook sidePictures;
};

} // namespace game
