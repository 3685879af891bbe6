/*
 * Draws the key and bomb cell pictures for one world theme; each frame is a fresh 40 x 40 layer in
 * the theme's colours, finished by finishCell with the theme's outline. The name lists fix how
 * many frames there are. renderExtraArt passes each frame its index and that count, so the key's
 * glint and the bomb's spark change from frame to frame.
 */
#include "content/generator/extraart.h"

#include "content/art/drawing.h"
#include "content/art/finish.h"

namespace content {

namespace {

using namespace art;

std::vector<std::string> numbered(const std::string& base, int n)
{
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i)
        names.push_back(base + std::to_string(i));
    return names;
}

worlddata::Picture finishCell(const Layer& layer, const WorldTheme& t)
{
    // Adds a 1-pixel outline in the theme's outline colour and passes that same colour as the
    // picture's key.
    return keyedPicture(withOutline(layer, t.outline, 1), t.outline);
}

// A golden key lying across the cell; a glint runs along it.
worlddata::Picture drawKey(const WorldTheme& t, int step, int steps)
{
    Layer layer(40, 40);
    Painter p(layer);
    const Rgb gold = mix(rgb(0xFFC838), t.accent, 0.15f);
    const Vec2 pivot{20, 20};
    const float turn = -0.55f;
    Style metal;
    metal.bevel = 2.2f;
    metal.bevelStrength = 0.6f;
    metal.rim = 0.8f;
    Shape bow = subtract(circle({11, 20}, 7.5f), circle({11, 20}, 3.2f));
    Shape shaft = roundedRect({16, 18, 35, 22.5f}, 1.2f);
    Shape teeth = group({rect({27, 22, 30, 28}), rect({31.5f, 22, 34.5f, 26.5f})});
    // Bow, shaft and teeth are laid out flat and turned together about the cell centre; the shadow
    // copy is offset by (1.2, 1.6).
    Shape key = rotated(group({bow, shaft, teeth}), pivot, turn);
    p.fill(translated(key, {1.2f, 1.6f}), darken(t.outline, 0.2f), Style{0.45f});
    p.fill(key, linearGradient({6, 8}, {34, 32}, lighten(gold, 0.45f), darken(gold, 0.35f)), metal);
    // The glint travels from the bow to the bit.
    const float along = static_cast<float>(step) / static_cast<float>(steps > 1 ? steps - 1 : 1);
    // The glint slides from x 9 to 33 along the flat key and is turned about the pivot by the
    // key's own angle, so it stays on the metal.
    const Vec2 glint = rotate(Vec2{9 + along * 24 - pivot.x, 18 - pivot.y}, turn) + pivot;
    drawTwinkle(p, glint, 7, rgb(0xFFFFFF), 0.9f);
    return finishCell(layer, t);
}

// A round bomb with a burning fuse; the spark flickers.
worlddata::Picture drawBomb(const WorldTheme& t, int step, int steps)
{
    Layer layer(40, 40);
    Painter p(layer);
    const Vec2 c{19, 23};
    const Rgb shell = mix(darken(t.steelBase, 0.55f), rgb(0x202028), 0.5f);
    p.fill(ellipse({c.x + 1.5f, 37}, {11, 2.2f}), t.outline, Style{0.35f});
    Style round;
    round.rim = 0.9f;
    p.fill(circle(c, 13), sphereShade(c, 13, shell), round);
    // The collar the fuse leaves from.
    Style metal;
    metal.bevel = 1.2f;
    p.fill(roundedRect({22, 7, 30, 13}, 1.5f), lighten(t.steelBase, 0.1f), metal);
    p.fill(polyline({{27, 8}, {30, 4}, {34, 4.5f}}, 1.6f), rgb(0xC8B080));
    // A band across the shell in the world's accent colour.
    p.fill(intersect(circle(c, 13), rect({6, 21, 32, 25})), darken(t.accent, 0.3f), Style{0.8f});
    const float flicker = pulse(step, steps);
    // The spark's outer radius grows from 2.5 by 1.5 times the flicker, and its core grows from
    // 1.4 by the flicker.
    p.fill(circle({34, 4.5f}, 2.5f + 1.5f * flicker), t.fireOuter, Style{0.85f});
    p.fill(circle({34, 4.5f}, 1.4f + flicker), t.fireCore);
    drawTwinkle(p, {34, 4.5f}, 5 + 3 * flicker, lighten(t.fireCore, 0.5f), 0.9f);
    return finishCell(layer, t);
}

} // namespace

const std::vector<std::string>& keyPictureNames()
{
    static const std::vector<std::string> names = numbered("key", 4);
    return names;
}

const std::vector<std::string>& bombPictureNames()
{
    static const std::vector<std::string> names = numbered("bomb", 4);
    return names;
}

std::vector<art::NamedPicture> renderExtraArt(const art::WorldTheme& theme)
{
    std::vector<art::NamedPicture> pictures;
    // Frame counts come from the name lists, so adding a name adds a frame and respaces the glint.
    const int keySteps = static_cast<int>(keyPictureNames().size());
    for (int s = 0; s < keySteps; ++s)
        pictures.push_back({keyPictureNames()[s], drawKey(theme, s, keySteps)});
    const int bombSteps = static_cast<int>(bombPictureNames().size());
    for (int s = 0; s < bombSteps; ++s)
        pictures.push_back({bombPictureNames()[s], drawBomb(theme, s, bombSteps)});
    return pictures;
}

} // namespace content
