// The two full-screen pictures of a world: the loading picture (a scene with the world's cast)
// and the level-change gate (a heavy door built from the world's own blocks). Both keep the
// caption area calm and dark, and the loading picture keeps its bottom strip dark for the
// status line.

#include "content/art/drawing.h"
#include "content/art/finish.h"
#include "content/art/strokefont.h"
#include "content/art/worldart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace art {

namespace {

using Subject = std::function<void(Painter&)>;

// Draws a 40-unit subject at `scale` with a dark outline and lays it onto the scene.
void stamp(Layer& scene, const WorldTheme& t, const Subject& draw, Vec2 topLeft, float scale)
{
    int size = static_cast<int>(std::ceil(40 * scale)) + 8;
    Layer layer(size, size);
    Painter painter(layer, Placement{{4, 4}, scale});
    draw(painter);
    Layer outlined = withOutline(layer, t.outline, std::max(1, static_cast<int>(std::lround(scale * 0.6f))));
    scene.composite(outlined, static_cast<int>(topLeft.x) - 4, static_cast<int>(topLeft.y) - 4);
}

// Renders a seamless tile once and repeats it over a rectangle of the scene.
void tileArea(Layer& scene, const Subject& draw, float scale, Box area, float opacity = 1)
{
    int size = static_cast<int>(std::lround(40 * scale));
    Layer tile(size, size);
    Painter painter(tile, Placement{{0, 0}, scale});
    draw(painter);
    for (int y = static_cast<int>(area.y0); y < area.y1; y += size)
        for (int x = static_cast<int>(area.x0); x < area.x1; x += size) {
            Layer clipped(std::min(size, static_cast<int>(area.x1) - x), std::min(size, static_cast<int>(area.y1) - y));
            for (int j = 0; j < clipped.height(); ++j)
                for (int i = 0; i < clipped.width(); ++i)
                    clipped.at(i, j) = tile.at(i, j);
            scene.composite(clipped, x, y, opacity);
        }
}

void backdrop(Layer& scene, const WorldTheme& t)
{
    Painter p(scene);
    float w = static_cast<float>(scene.width()), h = static_cast<float>(scene.height());
    p.fill(rect({0, 0, w, h}), linearGradient({0, 0}, {0, h}, t.skyTop, t.skyBottom));
    const int tileSize = 160;
    Layer tile(tileSize, tileSize);
    Painter tp(tile);
    drawBackground(tp, t, tileSize, 0, 4);
    for (int y = 0; y < scene.height(); y += tileSize * 2)
        for (int x = 0; x < scene.width(); x += tileSize * 2) {
            // The background tile, doubled, gives the sky the world's texture.
            Layer big(tileSize * 2, tileSize * 2);
            for (int j = 0; j < big.height(); ++j)
                for (int i = 0; i < big.width(); ++i)
                    big.at(i, j) = tile.at(i / 2, j / 2);
            scene.composite(big, x, y, 0.45f);
        }
}

// The world's name in large letters, centred on `centreX`, made smaller when it would be wider
// than `maxWidth`.
void title(Layer& scene, const WorldTheme& t, const std::string& text, float centreX, float top, float height,
           float maxWidth)
{
    TextLayout layout;
    layout.height = height;
    layout.stroke = height * 0.2f;
    float width = textWidth(text, layout);
    if (width > maxWidth) {
        float k = maxWidth / width;
        layout.height *= k;
        layout.stroke *= k;
        width = textWidth(text, layout);
    }
    Layer layer(scene.width(), static_cast<int>(top + layout.height + 20));
    Painter p(layer);
    Shape letters = textShape(text, {centreX - width / 2, top}, layout);
    p.fill(translated(letters, {3, 4}), darken(t.outline, 0.3f));
    Style s;
    s.bevel = layout.stroke * 0.35f;
    s.bevelStrength = 0.55f;
    p.fill(letters, linearGradient({0, top}, {0, top + layout.height}, {{0, rgb(0xFFFFFF)}, {0.5f, t.caption},
                                                                        {1, mix(t.caption, t.fireOuter, 0.45f)}}),
           s);
    scene.composite(withOutline(layer, t.outline, 3));
}

// The dark card the game writes the level's caption on. `opacity` sets how much of the scene
// shows through it: on the gate it is nearly solid; on the loading picture, where the game
// writes nothing on it, it is a pane of smoked glass that belongs to the scene.
void captionPanel(Layer& scene, const WorldTheme& t, float opacity)
{
    Painter p(scene);
    Box panel{kCaptionLeft - 14.0f, kCaptionTop - 14.0f, kCaptionRight + 14.0f, kCaptionBottom + 14.0f};
    p.fill(roundedRect(panel.grown(3), 12), t.outline, Style{0.8f * opacity / 0.88f});
    p.fill(roundedRect(panel, 10), linearGradient({0, panel.y0}, {0, panel.y1}, darken(t.skyTop, 0.55f),
                                                  darken(t.bgDeep, 0.3f)),
           Style{opacity});
    p.fill(subtract(roundedRect(panel, 10), roundedRect(panel.grown(-2), 8)), mix(t.accent, t.caption, 0.5f),
           Style{0.7f});
    if (opacity < 0.8f) {
        // The glass: a faint sheen over its upper half, a second thin line inside the frame,
        // and a small gem set in each end of the frame.
        const Box sheen{panel.x0 + 4, panel.y0 + 4, panel.x1 - 4, panel.y0 + (panel.y1 - panel.y0) * 0.45f};
        p.fill(roundedRect(sheen, 6), linearGradient({0, sheen.y0}, {0, sheen.y1}, rgb(0xFFFFFF), rgb(0x000000)),
               Style{0.07f});
        p.fill(subtract(roundedRect(panel.grown(-6), 6), roundedRect(panel.grown(-7), 5)), t.caption, Style{0.25f});
        for (float x : {panel.x0, panel.x1}) {
            const Vec2 c{x, (panel.y0 + panel.y1) / 2};
            p.fill(circle(c, 7), t.outline, Style{0.9f});
            p.fill(polygon({{c.x, c.y - 5}, {c.x + 5, c.y}, {c.x, c.y + 5}, {c.x - 5, c.y}}),
                   linearGradient(c + Vec2{-5, -5}, c + Vec2{5, 5}, lighten(t.gemBase, 0.5f), darken(t.gemBase, 0.2f)));
        }
    }
}

worlddata::Picture finishScene(const Layer& scene)
{
    return opaquePicture(scene);
}

} // namespace

worlddata::Picture renderLoadingPicture(const WorldTheme& t)
{
    Layer scene(kLoadingWidth, kLoadingHeight);
    backdrop(scene, t);
    const float ground = 450;
    // The cave's ground: earth with a dug tunnel, border blocks at the very bottom.
    tileArea(scene, [&t](Painter& p) { drawEarth(p, t); }, 2, {0, ground, 800, 600});
    tileArea(scene, [&t](Painter& p) { drawSteel(p, t, true); }, 1, {0, 560, 800, 600});
    tileArea(scene, [&t](Painter& p) { drawWall(p, t); }, 2, {720, 290, 800, ground});
    tileArea(scene, [&t](Painter& p) { drawWall(p, t); }, 2, {0, 370, 80, ground});
    // The cast.
    stamp(scene, t, [&t](Painter& p) { drawBoulder(p, t); }, {4, 290}, 2);
    stamp(scene, t, [&t](Painter& p) { drawPlayer(p, t, 6, 0); }, {62, 330}, 3);
    stamp(scene, t, [&t](Painter& p) { drawGem(p, t, 1, 6); }, {300, 120}, 5);
    stamp(scene, t, [&t](Painter& p) { drawCreature(p, t, t.enemyA, 1, 4); }, {95, 150}, 3);
    stamp(scene, t, [&t](Painter& p) { drawCreature(p, t, t.enemyB, 0, 4); }, {585, 150}, 3);
    stamp(scene, t, [&t](Painter& p) { drawBoulder(p, t); }, {724, 210}, 2);
    stamp(scene, t, [&t](Painter& p) { drawGem(p, t, 4, 6); }, {640, 372}, 2);
    stamp(scene, t, [&t](Painter& p) { drawExit(p, t, true, 1, 4); }, {720, 370}, 2);
    Painter sparkles(scene);
    for (Vec2 q : std::vector<Vec2>{{300, 140}, {520, 300}, {280, 300}, {540, 150}})
        drawTwinkle(sparkles, q, 14, lighten(t.accent, 0.5f));
    title(scene, t, t.name, 400, 28, 64, kLoadingWidth - 60);
    captionPanel(scene, t, 0.55f);
    // A dark strip for the status line at the bottom.
    Painter strip(scene);
    strip.fill(rect({0, 562, 800, 600}), rgb(0x000000), Style{0.55f});
    return finishScene(scene);
}

worlddata::Picture renderLevelChangePicture(const WorldTheme& t)
{
    Layer scene(kLevelChangeWidth, kLevelChangeHeight);
    // A heavy gate: the world's wall, framed by its border blocks, with a sealed emblem.
    tileArea(scene, [&t](Painter& p) { drawWall(p, t); }, 2, {0, 0, 900, 600});
    Painter shade(scene);
    shade.fill(rect({0, 0, 900, 600}), radialGradient({459, 300}, 620, {{0, rgb(0x000000)}, {1, rgb(0x000000)}}),
               Style{0.35f});
    tileArea(scene, [&t](Painter& p) { drawSteel(p, t, true); }, 1.5f, {0, 0, 900, 60});
    tileArea(scene, [&t](Painter& p) { drawSteel(p, t, true); }, 1.5f, {0, 540, 900, 600});
    tileArea(scene, [&t](Painter& p) { drawSteel(p, t, false); }, 1.5f, {30, 60, 90, 540});
    tileArea(scene, [&t](Painter& p) { drawSteel(p, t, false); }, 1.5f, {810, 60, 870, 540});
    // The emblem: a ring of the world's steel holding its gem.
    Painter p(scene);
    Vec2 c{459, 220};
    Style ringStyle;
    ringStyle.bevel = 10;
    ringStyle.bevelStrength = 0.55f;
    p.fill(circle(c, 118), t.outline, Style{0.9f});
    p.fill(ring(c, 100, 26), linearGradient({340, 100}, {580, 340}, lighten(t.steelBase, 0.35f),
                                            darken(t.steelBase, 0.35f)),
           ringStyle);
    p.fill(circle(c, 87), radialGradient(c, 90, {{0, darken(t.accent, 0.2f)}, {1, darken(t.bgDeep, 0.1f)}}));
    for (int i = 0; i < 12; ++i) {
        Vec2 q = polar(c, 100, i * kPi / 6);
        p.fill(circle(q, 5), lighten(t.steelBase, 0.2f), ringStyle);
    }
    stamp(scene, t, [&t](Painter& g) { drawGem(g, t, 1, 6); }, {c.x - 80, c.y - 80}, 4);
    // Bolts down both leaves of the gate.
    Painter bolts(scene);
    for (int i = 0; i < 6; ++i)
        for (float x : {120.0f, 780.0f}) {
            Vec2 q{x, 100 + i * 80.0f};
            bolts.fill(circle(q + Vec2{2, 3}, 9), t.outline, Style{0.7f});
            bolts.fill(circle(q, 9), sphereShade(q, 9, t.steelBase));
        }
    stamp(scene, t, [&t](Painter& g) { drawCreature(g, t, t.enemyA, 0, 4); }, {130, 170}, 2.5f);
    stamp(scene, t, [&t](Painter& g) { drawCreature(g, t, t.enemyB, 0, 4); }, {680, 170}, 2.5f);
    // The name is centred under the emblem and stays clear of the gate's pillars (x 30..90 and
    // 810..870).
    title(scene, t, t.name, 459, 466, 46, 2 * (810 - 459) - 40);
    captionPanel(scene, t, 0.88f);
    return finishScene(scene);
}

} // namespace art
