#include "content/generator/titleart.h"

#include "content/art/drawing.h"
#include "content/art/finish.h"
#include "content/generator/scenekit.h"

#include <cmath>

namespace content {

namespace {

using namespace art;

constexpr int kGroundFrames = 7;
constexpr int kGroundSize = 100; // the title tiles its background sprites 100 x 100
constexpr int kPanelTile = 40;
constexpr int kPanelScrollPeriod = 20; // the panel scrolls 0..19 pixels, then starts over
constexpr int kBorderTile = 30;

const WorldTheme& heroTheme() { return mainWorldThemes().front(); }

// A pale sandstone tile with an inlaid lattice of small gems. The seven frames run from amber to
// ice blue while the gems light up, so the title's slow frame cycle makes the ground shimmer. The
// ground stays light: the menu is written on it in dark grey.
worlddata::Picture groundFrame(int frame)
{
    const float k = static_cast<float>(frame - 1) / (kGroundFrames - 1);
    const float size = kGroundSize;
    Layer layer(kGroundSize, kGroundSize);
    Painter p(layer);
    const Rgb base = mix(rgb(0xEADCC0), rgb(0xD4E4F0), k);
    p.fill(rect({0, 0, size, size}), mottled(solid(base), darken(base, 0.07f), lighten(base, 0.25f), 0.06f, 77, 0.8f, 6));
    // The lattice: diagonal grooves every 50 pixels, embossed.
    Style groove;
    groove.bevel = 1.2f;
    groove.bevelStrength = -0.5f;
    const Rgb line1 = darken(base, 0.12f);
    for (int i = -2; i <= 2; ++i) {
        const float o = i * 50.0f;
        fillWrapped(p, line({o, 0}, {o + size, size}, 3), solid(line1), groove, size);
        fillWrapped(p, line({o + size, 0}, {o, size}, 3), solid(line1), groove, size);
    }
    // A gem at every crossing, brighter in the later frames.
    const Rgb gem = mix(rgb(0xF0A030), rgb(0x50B8FF), k);
    Style cut;
    cut.bevel = 2.5f;
    cut.bevelStrength = 0.6f;
    cut.rim = 0.8f;
    for (Vec2 c : {Vec2{0, 0}, Vec2{50, 50}, Vec2{50, 0}, Vec2{0, 50}}) {
        const float r = 7.5f;
        Shape stone = polygon({{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}});
        fillWrapped(p, stone, linearGradient({c.x - r, c.y - r}, {c.x + r, c.y + r}, lighten(gem, 0.5f), darken(gem, 0.2f)),
                    cut, size);
        const float glow = 0.25f + 0.6f * std::sin(k * kPi);
        if (c.x > 0 && c.y > 0)
            drawTwinkle(p, c + Vec2{-1.5f, -1.5f}, 4 + 8 * glow, rgb(0xFFFFFF), glow);
    }
    return opaquePicture(layer);
}

// The panel tile: deep violet with a diamond checker that repeats every 20 pixels both ways,
// so the panel can scroll by its 20-pixel cycle without a seam.
worlddata::Picture panelTile()
{
    const float size = kPanelTile, period = kPanelScrollPeriod;
    Layer layer(kPanelTile, kPanelTile);
    Painter p(layer);
    p.fill(rect({0, 0, size, size}), rgb(0x2A1A48));
    for (float y = 0; y < size; y += period)
        for (float x = 0; x < size; x += period) {
            const Vec2 c{x + period / 2, y + period / 2};
            const float r = period / 2 - 1.5f;
            p.fill(polygon({{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}}),
                   linearGradient({c.x - r, c.y - r}, {c.x + r, c.y + r}, rgb(0x43306E), rgb(0x241640)));
            p.fill(circle(c + Vec2{-1.5f, -1.5f}, 1.1f), rgb(0x8A78C8));
        }
    return opaquePicture(layer);
}

// The frame tile: a gold stud with a small gem, bevelled.
worlddata::Picture borderTile()
{
    const float size = kBorderTile;
    Layer layer(kBorderTile, kBorderTile);
    Painter p(layer);
    Style block;
    block.bevel = 4;
    block.bevelStrength = 0.6f;
    p.fill(rect({0, 0, size, size}), rgb(0x2A1808));
    p.fill(roundedRect({1, 1, size - 1, size - 1}, 4),
           linearGradient({0, 0}, {size, size}, rgb(0xFFE58A), rgb(0xB07818)), block);
    Style cut;
    cut.bevel = 2;
    cut.bevelStrength = 0.6f;
    cut.rim = 0.7f;
    const Vec2 c{size / 2, size / 2};
    p.fill(polygon({{c.x, c.y - 7}, {c.x + 7, c.y}, {c.x, c.y + 7}, {c.x - 7, c.y}}),
           linearGradient({c.x - 7, c.y - 7}, {c.x + 7, c.y + 7}, rgb(0xC8F0FF), rgb(0x2A70D8)), cut);
    return opaquePicture(layer);
}

// "GEMTROVE" over a row of the ten worlds' gems, keyed so the panel shows through.
worlddata::Picture titleLettering()
{
    const int width = 586, height = 220;
    Layer layer(width, height);
    scene::LetterLook look;
    look.top = rgb(0xFFFFF0);
    look.middle = rgb(0xFFD040);
    look.bottom = rgb(0xE06010);
    look.outline = rgb(0x1A0A02);
    look.outlineWidth = 4;
    scene::lettering(layer, "GEMTROVE", width / 2.0f, 18, 104, width - 20, look);
    const auto& worlds = mainWorldThemes();
    const float step = 54;
    const float left = width / 2.0f - step * (static_cast<float>(worlds.size()) - 1) / 2 - 20;
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const WorldTheme& t = worlds[i];
        scene::stamp(layer, t, [&t](Painter& g) { drawGem(g, t, 1, 6); }, {left + step * i, 150}, 1.0f);
    }
    return keyedPicture(layer, rgb(0x1A0A02));
}

worlddata::Picture picture(const Layer& layer) { return opaquePicture(layer); }

} // namespace

std::vector<NamedPicture> renderTitleGraphics()
{
    std::vector<NamedPicture> pictures;
    for (int f = 1; f <= kGroundFrames; ++f)
        pictures.push_back({"grund0" + std::to_string(f), groundFrame(f)});
    pictures.push_back({"background", panelTile()});
    pictures.push_back({"border", borderTile()});
    pictures.push_back({"text", titleLettering()});
    return pictures;
}

worlddata::Picture renderLogo()
{
    const int width = 560, height = 300;
    Layer layer(width, height);
    Painter p(layer);
    p.fill(rect({0, 0, float(width), float(height)}), rgb(0x000000));
    const WorldTheme& t = heroTheme();
    // The glow and its rays fade to black well inside the picture, so no edge of the picture
    // shows on the black screen.
    const Vec2 centre{width / 2.0f, 100};
    const float reach = 96;
    p.fill(circle(centre, reach), radialGradient(centre, reach, {{0, rgb(0x1C3C70)}, {0.6f, rgb(0x0A1428)}, {1, rgb(0x000000)}}));
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8;
        p.fill(polygon({centre, polar(centre, reach, a - 0.06f), polar(centre, reach, a + 0.06f)}),
               radialGradient(centre, reach, {{0, rgb(0x3A70C0)}, {0.55f, rgb(0x284E88)}, {1, rgb(0x000000)}}),
               Style{0.3f});
    }
    scene::stamp(layer, t, [&t](Painter& g) { drawGem(g, t, 1, 6); }, {centre.x - 63, centre.y - 66}, 3.15f);
    Painter sparkles(layer);
    drawTwinkle(sparkles, centre + Vec2{-30, -42}, 22, rgb(0xFFFFFF));
    drawTwinkle(sparkles, centre + Vec2{58, 30}, 12, rgb(0xC8F0FF), 0.8f);
    scene::LetterLook look;
    look.top = rgb(0xFFFFF0);
    look.middle = rgb(0xFFD040);
    look.bottom = rgb(0xE06010);
    look.outline = rgb(0x1A0A02);
    scene::lettering(layer, "GEMTROVE", width / 2.0f, 180, 70, width - 40, look);
    scene::LetterLook small;
    small.top = rgb(0xD8E8FF);
    small.middle = rgb(0x90B0E0);
    small.bottom = rgb(0x5070B0);
    small.outline = rgb(0x000000);
    small.outlineWidth = 2;
    scene::lettering(layer, "A CAVE DIGGING ADVENTURE", width / 2.0f, 266, 20, width - 80, small);
    return picture(layer);
}

} // namespace content
