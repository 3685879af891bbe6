/*
 * Composes large pictures from the art kit's 40-unit subjects. Each helper draws onto a layer of
 * its own and composites that layer onto the scene. stamp and tile place subjects at a scale,
 * lettering sets shadowed, bevelled gradient text shrunk to a width, and backdrop lays a gradient
 * under an enlarged texture.
 */
#include "content/generator/scenekit.h"

#include "content/art/finish.h"
#include "content/art/strokefont.h"

#include <algorithm>
#include <cmath>

namespace content::scene {

using namespace art;

void stamp(Layer& scene, const WorldTheme& t, const Subject& draw, Vec2 topLeft, float scale)
{
    // The layer has a 4-pixel margin on each side for the outline, and the −4 offset below puts
    // the subject's corner at topLeft. At scale 3.15 the layer is ceil(126) + 8 = 134 pixels.
    const int size = static_cast<int>(std::ceil(40 * scale)) + 8;
    Layer layer(size, size);
    Painter painter(layer, Placement{{4, 4}, scale});
    draw(painter);
    // The outline width is at least 1: scale 1 gives round(0.6) = 1, and scale 3.15 gives
    // round(1.89) = 2.
    Layer outlined = withOutline(layer, t.outline, std::max(1, static_cast<int>(std::lround(scale * 0.6f))));
    scene.composite(outlined, static_cast<int>(topLeft.x) - 4, static_cast<int>(topLeft.y) - 4);
}

void tile(Layer& scene, const Subject& draw, float scale, Box area, float opacity)
{
    const int size = static_cast<int>(std::lround(40 * scale));
    Layer single(size, size);
    Painter painter(single, Placement{{0, 0}, scale});
    draw(painter);
    for (int y = static_cast<int>(area.y0); y < area.y1; y += size)
        for (int x = static_cast<int>(area.x0); x < area.x1; x += size) {
            // Tiles at the right and bottom edges are cut to what is left of the area, keeping
            // their top-left part. An area 100 wide at scale 1 gets tiles 40, 40 and 20 wide.
            Layer clipped(std::min(size, static_cast<int>(area.x1) - x), std::min(size, static_cast<int>(area.y1) - y));
            for (int j = 0; j < clipped.height(); ++j)
                for (int i = 0; i < clipped.width(); ++i)
                    clipped.at(i, j) = single.at(i, j);
            scene.composite(clipped, x, y, opacity);
        }
}

void lettering(Layer& scene, const std::string& text, float centreX, float top, float height, float maxWidth,
               const LetterLook& look)
{
    TextLayout layout;
    layout.height = height;
    layout.stroke = height * 0.2f;
    layout.slant = look.slant;
    float width = textWidth(text, layout);
    // Height and stroke shrink by the same factor, then the width is measured again for centring.
    // A text 650 wide with maxWidth 566 gets k ≈ 0.87.
    if (width > maxWidth) {
        const float k = maxWidth / width;
        layout.height *= k;
        layout.stroke *= k;
        width = textWidth(text, layout);
    }
    Layer layer(scene.width(), scene.height());
    Painter p(layer);
    const Shape letters = textShape(text, {centreX - width / 2, top}, layout);
    // The shadow is filled first, so the letters drawn next cover it.
    p.fill(translated(letters, {layout.height * 0.05f, layout.height * 0.06f}), darken(look.outline, 0.3f));
    Style s;
    s.bevel = layout.stroke * 0.35f;
    s.bevelStrength = 0.55f;
    p.fill(letters,
           linearGradient({0, top}, {0, top + layout.height}, {{0, look.top}, {0.5f, look.middle}, {1, look.bottom}}), s);
    scene.composite(withOutline(layer, look.outline, static_cast<int>(look.outlineWidth)));
}

void backdrop(Layer& scene, const WorldTheme& t, float textureOpacity)
{
    Painter p(scene);
    const float w = static_cast<float>(scene.width()), h = static_cast<float>(scene.height());
    p.fill(rect({0, 0, w, h}), linearGradient({0, 0}, {0, h}, t.skyTop, t.skyBottom));
    const int tileSize = 160;
    Layer texture(tileSize, tileSize);
    Painter tp(texture);
    drawBackground(tp, t, tileSize, 0, 4);
    Layer big(tileSize * 2, tileSize * 2);
    // Each texture pixel becomes a 2×2 block, so the 160-pixel tile covers 320 pixels of the
    // scene.
    for (int j = 0; j < big.height(); ++j)
        for (int i = 0; i < big.width(); ++i)
            big.at(i, j) = texture.at(i / 2, j / 2);
    for (int y = 0; y < scene.height(); y += tileSize * 2)
        for (int x = 0; x < scene.width(); x += tileSize * 2)
            scene.composite(big, x, y, textureOpacity);
}

worlddata::Picture crop(const worlddata::Picture& picture, int x, int y, int width, int height)
{
    worlddata::Picture out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            out.pixels[static_cast<std::size_t>(j) * width + i] = picture.at(x + i, y + j);
    return out;
}

} // namespace content::scene
