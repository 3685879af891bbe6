#pragma once
// Rendering a world's whole art kit from its theme.

#include "content/art/artcatalogue.h"
#include "content/art/worldtheme.h"
#include "worlddata/medialist.h"

#include <string>
#include <vector>

namespace art {

struct NamedPicture {
    std::string name;
    worlddata::Picture picture;
};

// Every picture of the catalogue (artCatalogue), in catalogue order, drawn in the theme's look.
// Cell pictures are keyed with magenta (kMagenta).
std::vector<NamedPicture> renderWorldArt(const WorldTheme& theme);

constexpr int kLoadingWidth = 800, kLoadingHeight = 600;
constexpr int kLevelChangeWidth = 900, kLevelChangeHeight = 600;
// Where the game writes the level caption on both pictures; kept calm and dark.
constexpr int kCaptionLeft = 218, kCaptionTop = 358, kCaptionRight = 700, kCaptionBottom = 430;

// The world's loading picture (800 x 600) and its level-change gate (900 x 600), opaque.
worlddata::Picture renderLoadingPicture(const WorldTheme& theme);
worlddata::Picture renderLevelChangePicture(const WorldTheme& theme);

} // namespace art
