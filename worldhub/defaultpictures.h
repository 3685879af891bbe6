#pragma once
// The world manager's two built-in pictures, drawn in code: the loading picture (800 x 600)
// and the level-change picture (900 x 600) that every new world starts with.

#include "worlddata/medialist.h"

#include <cstdint>
#include <vector>

namespace worldhub {

worlddata::Picture defaultLoadingPicture();
worlddata::Picture defaultChangePicture();

// The same as JPEG files, made once.
const std::vector<std::uint8_t>& defaultLoadingJpeg();
const std::vector<std::uint8_t>& defaultChangeJpeg();

} // namespace worldhub
