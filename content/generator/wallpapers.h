#pragma once
// The five wallpapers of the rewards ("GT-Wallpaper 1.jpg" .. "GT-Wallpaper 5.jpg"), 800 x 600.

#include "worlddata/medialist.h"

#include <vector>

namespace content {

constexpr int kWallpaperCount = 5;
// Wallpaper n (1..5).
worlddata::Picture renderWallpaper(int n);

} // namespace content
