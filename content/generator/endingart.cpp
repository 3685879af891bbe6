/*
 * Paints the ending scene on an 800 x 600 layer from back to front: backdrop, glow, earth strip,
 * gem heap, chest, miner, credits panel, lettering and creatures. renderEndingPictures renders the
 * whole scene four times, changing only the miner's eyes or foot. It cuts the small pictures from
 * the changed renders at the header's positions, so each overlay carries the same surroundings as
 * ending.jpg.
 */
#include "content/generator/endingart.h"

#include "content/art/drawing.h"
#include "content/art/finish.h"
#include "content/generator/scenekit.h"

#include <cmath>

namespace content {

namespace {

using namespace art;

enum class Eyes { open, half, shut };

// The eye crop spans x 176 to 256 and y 212 to 250, enclosing both eyes at x 180 to 202 and 228 to
// 250, y 215 to 245; the foot crop spans x 134 to 216 and y 482 to 530 around the left boot at 138
// to 200, 496 to 522.
constexpr int kEyeWidth = 80, kEyeHeight = 38;
constexpr int kFootWidth = 82, kFootHeight = 48;

const Rgb kSkin = rgb(0xF2C49A);

// A shaded style with the given bevel, a fixed bevel strength and a darkened rim, shared by the
// chest's and the miner's parts.
Style part(float bevel)
{
    Style s;
    s.bevel = bevel;
    s.bevelStrength = 0.5f;
    s.rim = 1.6f;
    s.rimDarkness = 0.5f;
    return s;
}

void drawChest(Painter& p)
{
    const Rgb wood = rgb(0x8A5428), band = rgb(0xE8B83A);
    p.fill(ellipse({220, 522}, {130, 10}), rgb(0x000000), Style{0.45f});
    p.fill(roundedRect({110, 384, 330, 520}, 8), linearGradient({110, 384}, {330, 520}, lighten(wood, 0.2f), darken(wood, 0.35f)),
           part(6));
    for (float y = 400; y < 520; y += 26)
        p.fill(line({116, y}, {324, y}, 1.5f), darken(wood, 0.45f), Style{0.6f});
    for (float x : {124.0f, 316.0f})
        p.fill(rect({x - 7, 384, x + 7, 520}), band, part(3));
    p.fill(rect({110, 376, 330, 392}), band, part(3));
    p.fill(roundedRect({206, 420, 234, 452}, 4), band, part(3));
    p.fill(circle({220, 432}, 4), rgb(0x3A2410));
}

void drawEye(Painter& p, Vec2 eye, Eyes eyes)
{
    const Vec2 r{11, 15};
    if (eyes == Eyes::shut) {
        // A shut eye draws no white: only a skin patch one pixel larger than the eye's ellipse and
        // a lid curve sagging 5 pixels at its middle.
        p.fill(ellipse(eye, r + Vec2{1, 1}), kSkin);
        p.fill(polyline({eye + Vec2{-11, 0}, eye + Vec2{0, 5}, eye + Vec2{11, 0}}, 3), rgb(0x2A1810));
        return;
    }
    p.fill(ellipse(eye, r), rgb(0xFFFFFF), part(1.5f));
    p.fill(circle(eye + Vec2{2, 3}, 7.5f), rgb(0x1A1010));
    p.fill(circle(eye + Vec2{-1, -1}, 2.4f), rgb(0xFFFFFF));
    if (eyes == Eyes::half) {
        // Half shut: skin covers the eye from 17 above its centre to 1 below, leaving the lower
        // part of the white and pupil, with the lid line along the cut.
        p.fill(intersect(ellipse(eye, r + Vec2{1, 1}), rect({eye.x - 13, eye.y - 17, eye.x + 13, eye.y + 1})), kSkin);
        p.fill(line(eye + Vec2{-11, 1}, eye + Vec2{11, 1}, 3), rgb(0x2A1810));
    }
}

// The miner sits on the chest holding a gem up; the left boot taps when `footUp`.
void drawMiner(Layer& scene, const WorldTheme& t, Eyes eyes, bool footUp)
{
    // The miner is painted on a layer of his own, so withOutline rings the whole figure rather
    // than each part; the gem is stamped separately after compositing.
    Layer layer(scene.width(), scene.height());
    Painter p(layer);
    const Rgb suit = t.playerSuit, trim = t.playerTrim, boots = t.playerBoots, helmet = t.playerHelmet;
    // Legs hanging over the chest, then the boots.
    p.fill(polyline({{190, 384}, {186, 500}}, 30), darken(suit, 0.05f), part(4));
    p.fill(polyline({{244, 384}, {250, 500}}, 30), darken(suit, 0.12f), part(4));
    p.fill(roundedRect({232, 496, 292, 522}, 9), boots, part(4));
    {
        const Vec2 heel{196, 522};
        const Shape boot = roundedRect({138, 496, 200, 522}, 9);
        // The tapping boot turns by -0.17 radians about its heel at (196, 522), which stays in
        // place while the toe moves.
        p.fill(footUp ? rotated(boot, heel, -0.17f) : boot, boots, part(4));
    }
    // Torso, belt and buckle.
    p.fill(roundedRect({160, 266, 272, 392}, 30), suit, part(8));
    p.fill(line({216, 276}, {216, 350}, 3), darken(suit, 0.35f));
    p.fill(rect({161, 350, 271, 368}), trim, part(3));
    p.fill(roundedRect({204, 346, 228, 372}, 4), rgb(0xE0C060), part(2));
    // The left arm rests on the knee; the right one holds the gem up.
    p.fill(polyline({{172, 290}, {140, 336}, {160, 382}}, 24), lighten(suit, 0.05f), part(4));
    p.fill(circle({162, 384}, 15), trim, part(3));
    p.fill(polyline({{262, 288}, {304, 250}, {318, 196}}, 24), lighten(suit, 0.05f), part(4));
    p.fill(circle({318, 192}, 15), trim, part(3));
    // Head, helmet and lamp.
    const Vec2 head{215, 217};
    p.fill(circle(head, 54), kSkin, part(6));
    p.fill(circle(head + Vec2{0, 20}, 7), darken(kSkin, 0.12f), part(2));
    drawEye(p, head + Vec2{-24, 13}, eyes);
    drawEye(p, head + Vec2{24, 13}, eyes);
    p.fill(polyline({head + Vec2{-14, 34}, head + Vec2{0, 41}, head + Vec2{14, 34}}, 4), darken(kSkin, 0.5f));
    // Clipping the circle to everything above y 213 leaves the helmet's upper part as a dome.
    const Shape dome = intersect(circle(head + Vec2{0, -6}, 62), rect({0, 0, 800, head.y - 4}));
    p.fill(dome, helmet, part(10));
    p.fill(line(head + Vec2{-63, -6}, head + Vec2{63, -6}, 14), darken(helmet, 0.25f), part(4));
    p.fill(circle(head + Vec2{0, -38}, 18), rgb(0xFFF4B0), part(5));
    p.fill(circle(head + Vec2{-4, -42}, 7), rgb(0xFFFFFF));
    scene.composite(withOutline(layer, t.outline, 3));
    scene::stamp(scene, t, [&t](Painter& g) { drawGem(g, t, 1, 6); }, {268, 86}, 2.6f);
}

Layer renderScene(Eyes eyes, bool footUp)
{
    const WorldTheme& t = mainWorldThemes().front();
    Layer scene(800, 600);
    scene::backdrop(scene, t, 0.35f);
    Painter p(scene);
    // A glow behind the miner and the ground he sits on.
    Style glow;
    glow.blend = Blend::Add;
    // Additive blend, so the glow only brightens the backdrop, fading from a darkened accent at
    // the centre to black, which adds nothing, at radius 260.
    p.fill(circle({220, 300}, 260), radialGradient({220, 300}, 260, {{0, darken(t.accent, 0.7f)}, {1, rgb(0x000000)}}), glow);
    scene::tile(scene, [&t](Painter& g) { drawEarth(g, t); }, 2, {0, 520, 800, 600});
    // A heap of the ten worlds' gems beside the chest.
    const auto& worlds = mainWorldThemes();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const WorldTheme& w = worlds[i];
        // The first five gems step 20 pixels right from x 10 and the rest 14 pixels from x 330;
        // odd ones are raised by 12 or 10 pixels to form a heap.
        const float x = i < 5 ? 10 + 20.0f * i : 330 + 14.0f * (i - 5);
        const float y = i < 5 ? 470 - 12.0f * (i % 2) : 476 - 10.0f * (i % 2);
        scene::stamp(scene, w, [&w](Painter& g) { drawGem(g, w, static_cast<int>(w.seed % 6), 6); }, {x, y}, 1.3f);
    }
    Painter chest(scene);
    drawChest(chest);
    drawMiner(scene, t, eyes, footUp);
    // The band of the credits on the right, dark and calm.
    Painter band(scene);
    const Box panel{kCreditsPanelLeft, kCreditsPanelTop, kCreditsPanelRight, kCreditsPanelBottom};
    band.fill(roundedRect(panel, 16), rgb(0x000000), Style{0.62f});
    // The panel's frame: the rounded panel minus a copy shrunk by 3 pixels leaves a 3-pixel ring
    // in the caption colour.
    band.fill(subtract(roundedRect(panel, 16), roundedRect(panel.grown(-3), 14)), t.caption, Style{0.35f});
    scene::LetterLook look;
    look.middle = t.caption;
    look.outline = t.outline;
    scene::lettering(scene, "THE END", 592, 52, 70, 360, look);
    scene::LetterLook small = look;
    small.outlineWidth = 2;
    scene::lettering(scene, "THANK YOU FOR PLAYING", 592, 146, 22, 380, small);
    for (std::size_t i = 0; i < 3; ++i) {
        // Reads themes 3, 6 and 9, so the theme list needs at least ten entries; the creatures
        // stand at x 520, 600 and 680.
        const WorldTheme& w = worlds[3 + i * 3];
        scene::stamp(scene, w, [&w](Painter& g) { drawCreature(g, w, w.enemyB, 1, 4); }, {520 + 80.0f * i, 490}, 1.5f);
    }
    return scene;
}

} // namespace

EndingPictures renderEndingPictures()
{
    EndingPictures pictures;
    pictures.ending = opaquePicture(renderScene(Eyes::open, false));
    pictures.eye1 = scene::crop(opaquePicture(renderScene(Eyes::half, false)), kEyeX, kEyeY, kEyeWidth, kEyeHeight);
    pictures.eye2 = scene::crop(opaquePicture(renderScene(Eyes::shut, false)), kEyeX, kEyeY, kEyeWidth, kEyeHeight);
    pictures.foot = scene::crop(opaquePicture(renderScene(Eyes::open, true)), kFootX, kFootY, kFootWidth, kFootHeight);
    return pictures;
}

} // namespace content
