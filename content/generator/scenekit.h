#pragma once
// Helpers for the big pictures the generator composes itself (title, logo, ending, wallpapers,
// animated pictures): the art kit's 40-unit subjects placed at any scale, tiled areas, and
// bevelled lettering in the kit's stroke font.

#include "content/art/drawing.h"
#include "content/art/worldtheme.h"
#include "worlddata/medialist.h"

#include <functional>
#include <string>

namespace content::scene {

using Subject = std::function<void(art::Painter&)>;

// Draws a 40-unit subject at `scale` with the theme's dark outline onto the scene.
void stamp(art::Layer& scene, const art::WorldTheme& t, const Subject& draw, art::Vec2 topLeft, float scale);

// Draws a seamless 40-unit tile at `scale` repeatedly over `area`.
void tile(art::Layer& scene, const Subject& draw, float scale, art::Box area, float opacity = 1);

struct LetterLook {
    art::Rgb top{1, 1, 1}, middle{1, 0.85f, 0.4f}, bottom{0.85f, 0.35f, 0.1f};
    art::Rgb outline{0.08f, 0.05f, 0.03f};
    float outlineWidth = 3;
    float slant = 0;
};

// Lettering centred on `centreX` with its top at `top`, shrunk to fit `maxWidth`.
void lettering(art::Layer& scene, const std::string& text, float centreX, float top, float height,
               float maxWidth, const LetterLook& look);

// The scene's own background: a vertical gradient with the theme's background texture.
void backdrop(art::Layer& scene, const art::WorldTheme& t, float textureOpacity = 0.45f);

// Copies a rectangle out of a picture.
worlddata::Picture crop(const worlddata::Picture& picture, int x, int y, int width, int height);

} // namespace content::scene
