// Earth, walls, steel, the border and the backgrounds: tiles that join seamlessly with their
// neighbours, so every texture here repeats with the tile's size.

#include "content/art/drawing.h"
#include "content/art/noise.h"

#include <algorithm>
#include <cmath>

namespace art {

void fillWrapped(Painter& p, const Shape& s, const Paint& paint, const Style& style, float period)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            Vec2 d{dx * period, dy * period};
            Box b = s.bounds;
            if (b.x1 + d.x < 0 || b.x0 + d.x > period || b.y1 + d.y < 0 || b.y0 + d.y > period)
                continue;
            p.fill(translated(s, d), [paint, d](Vec2 q) { return paint(q - d); }, style);
        }
}

namespace {

// Tile size in design units; every texture in this file repeats over this distance.
constexpr float kCell = 40;

// The noise period is period × frequency in noise space, so the result repeats every `period`
// units. For example, frequency 0.1 over 40 units gives a period of 4.
float periodicNoise(Vec2 p, float frequency, std::uint32_t seed, int octaves = 3, float period = kCell)
{
    return fractalNoise(p * frequency, seed, octaves, static_cast<int>(std::lround(period * frequency)));
}

// n = 0 gives dark, 0.5 gives base and 1 gives light; n = 0.25 lands halfway between dark and
// base.
Rgb shadeBetween(Rgb dark, Rgb base, Rgb light, float n) // n in 0..1
{
    return n < 0.5f ? mix(dark, base, n * 2) : mix(base, light, (n - 0.5f) * 2);
}

// ---------------------------------------------------------------- earth

Rgb earthTexture(const WorldTheme& t, Vec2 p)
{
    std::uint32_t seed = t.seed * 7 + 1;
    float n = periodicNoise(p, 0.1f, seed, 4);
    float fine = hash01(static_cast<int>(std::floor(p.x)) & 39, static_cast<int>(std::floor(p.y)) & 39, seed + 9);
    // The noise is stretched and clamped so the full range of shades appears; n = 0.5 still maps
    // to the base colour.
    Rgb c = shadeBetween(t.earthDark, t.earthBase, t.earthLight, std::clamp(n * 1.3f - 0.15f, 0.0f, 1.0f));
    switch (t.earth) {
    case EarthMotif::Snow: {
        // Snow: wavy bands along y, bent by noise. Only the positive half of the sine lightens, by
        // up to 35%.
        float drift = std::sin((p.y * 0.16f + periodicNoise(p, 0.05f, seed + 3, 2) * 4) * kPi * 2 / 3);
        c = mix(c, t.earthLight, std::max(0.0f, drift) * 0.35f);
        break;
    }
    case EarthMotif::Tissue: {
        // Cellular noise at 0.1 × 40 = 4 cells across, which matches the period 4 passed in, so
        // the cells tile.
        CellularSample s = cellular(p * 0.1f, seed, 4);
        // second minus nearest is 0 on a cell border, so borders take earthDark; small nearest
        // values near cell centres lighten toward earthLight.
        float edge = std::clamp((s.second - s.nearest) * 6, 0.0f, 1.0f);
        c = mix(t.earthDark, c, edge);
        c = mix(c, t.earthLight, std::max(0.0f, 0.35f - s.nearest) * 1.5f);
        break;
    }
    case EarthMotif::Sand: {
        float ripple = std::sin((p.y / 8 + p.x / 40 + periodicNoise(p, 0.05f, seed + 3, 2) * 2) * kPi * 2);
        // Sand ripples lighten on the positive half of the wave and darken on the negative half,
        // weighted by |ripple| × 0.3.
        c = mix(c, ripple > 0 ? t.earthLight : t.earthDark, std::abs(ripple) * 0.3f);
        break;
    }
    case EarthMotif::Rubble: {
        // 0.125 × 40 = 5 cells across, matching the period 5.
        CellularSample s = cellular(p * 0.125f, seed, 5);
        float edge = std::clamp((s.second - s.nearest) * 4, 0.0f, 1.0f);
        // Each stone's shade comes from the low byte of its cell id, so a stone keeps one colour
        // across all its pixels.
        Rgb stone = mix(t.earthBase, t.earthLight, (s.id & 255) / 255.0f * 0.6f);
        c = mix(t.earthDark, mix(stone, c, 0.3f), edge);
        break;
    }
    // These motifs use only the base noise and the fine grain; their character comes from
    // drawEarthDetails.
    case EarthMotif::Regolith:
    case EarthMotif::Ash:
    case EarthMotif::GraveDirt:
    case EarthMotif::Soil:
    case EarthMotif::Circuit:
    case EarthMotif::Candy:
        break;
    case EarthMotif::Sandstone: {
        float band = std::sin((p.y / 10 + periodicNoise(p, 0.05f, seed + 4, 2) * 1.5f) * kPi * 2);
        c = mix(c, band > 0 ? t.earthLight : t.earthDark, std::abs(band) * 0.35f);
        break;
    }
    }
    // A fine grain so that no earth looks flat.
    return mix(c, fine > 0.5f ? t.earthLight : t.earthDark, std::abs(fine - 0.5f) * 0.22f);
}

// The Rng is seeded, so the same seed always places the same pebbles. Each pebble is a random
// ellipse, flattened to 0.8 in one axis and randomly turned. It is drawn twice, both times
// wrapped: a dark outline grown by 0.6, then the stone on top.
void drawPebbles(Painter& p, const WorldTheme& t, int count, float minR, float maxR, Rgb colour, std::uint32_t seed,
                 float bevel = 1.2f)
{
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        Vec2 c{rng.range(0, kCell), rng.range(0, kCell)};
        Vec2 r{rng.range(minR, maxR), rng.range(minR, maxR) * 0.8f};
        Rgb col = mix(colour, t.earthLight, rng.uniform() * 0.4f);
        Style st;
        st.bevel = bevel;
        st.bevelStrength = 0.6f;
        Shape stone = rotated(ellipse(c, r), c, rng.range(0, kPi));
        fillWrapped(p, grown(stone, 0.6f), solid(darken(t.earthDark, 0.3f)), {}, kCell);
        fillWrapped(p, stone, solid(col), st, kCell);
    }
}

// The seed differs from the one earthTexture uses, so details are not tied to the noise pattern.
void drawEarthDetails(Painter& p, const WorldTheme& t)
{
    std::uint32_t seed = t.seed * 13;
    switch (t.earth) {
    case EarthMotif::Soil:
        drawPebbles(p, t, 6, 1.6f, 3.0f, mix(t.earthSpeck, t.earthBase, 0.3f), seed);
        break;
    case EarthMotif::Snow: {
        Rng rng(seed);
        for (int i = 0; i < 7; ++i)
            fillWrapped(p, circle({rng.range(0, kCell), rng.range(0, kCell)}, rng.range(0.5f, 0.9f)),
                        solid(rgb(0xFFFFFF)), {}, kCell);
        drawPebbles(p, t, 2, 1.2f, 1.8f, t.earthSpeck, seed + 1);
        break;
    }
    case EarthMotif::Tissue: {
        Rng rng(seed);
        for (int i = 0; i < 4; ++i)
            fillWrapped(p, circle({rng.range(0, kCell), rng.range(0, kCell)}, rng.range(1.2f, 2.0f)),
                        solid(t.earthSpeck), Style{0.8f, 1.0f, 0.5f}, kCell);
        break;
    }
    case EarthMotif::Sand: {
        Rng rng(seed);
        for (int i = 0; i < 3; ++i) {
            Vec2 c{rng.range(0, kCell), rng.range(0, kCell)};
            Shape shell = pie(c, 2.4f, kPi * 1.05f, kPi * 1.95f);
            fillWrapped(p, shell, solid(t.earthSpeck), Style{1, 1.0f, 0.5f, 0.5f}, kCell);
        }
        break;
    }
    case EarthMotif::Rubble:
        drawPebbles(p, t, 3, 1.4f, 2.2f, t.earthSpeck, seed);
        break;
    case EarthMotif::Circuit: {
        // Traces cross the tile edges at the same places on opposite sides, so tiles join.
        Rgb gold = mix(t.earthSpeck, t.earthBase, 0.3f);
        Style trace;
        trace.bevel = 0.6f;
        trace.bevelStrength = 0.5f;
        // Traces are drawn without wrapping; their ends run to -1 or 41 so they reach past the
        // tile edge.
        auto track = [&](std::vector<Vec2> pts) { p.fill(polyline(std::move(pts), 1.6f), gold, trace); };
        track({{-1, 10}, {12, 10}, {18, 16}, {18, 26}});
        track({{28, 10}, {41, 10}});
        track({{-1, 30}, {8, 30}, {14, 36}, {14, 41}});
        track({{14, -1}, {14, 4}});
        track({{30, -1}, {30, 20}, {41, 30}});
        track({{41, 30}, {34, 30}, {28, 36}, {28, 41}});
        // Round pads mark the ends of three traces, each with a dark hole.
        for (Vec2 pad : std::vector<Vec2>{{18, 26}, {28, 10}, {30, 20}}) {
            p.fill(circle(pad, 2.4f), gold, trace);
            p.fill(circle(pad, 1.0f), t.earthDark);
        }
        p.fill(roundedRect({4, 16, 10, 22}, 1), darken(t.earthDark, 0.4f), Style{1, 0.8f, 0.4f});
        break;
    }
    case EarthMotif::GraveDirt: {
        Rng rng(seed);
        for (int i = 0; i < 3; ++i) {
            Vec2 a{rng.range(0, kCell), rng.range(0, kCell)};
            std::vector<Vec2> root{a};
            // Each root grows downward 1.5 to 3.5 units per segment and wanders up to 3 units
            // sideways.
            for (int k = 0; k < 4; ++k)
                root.push_back(root.back() + Vec2{rng.range(-3, 3), rng.range(1.5f, 3.5f)});
            fillWrapped(p, polyline(root, 0.9f), solid(t.earthDark), {}, kCell);
        }
        // A small bone.
        Vec2 b{27, 12};
        Style bone{1, 0.6f, 0.5f};
        Rgb boneColour = mix(t.earthSpeck, rgb(0xE8E0D0), 0.6f);
        // A shaft with two knobs at each end. It spans about x 26..35 and y 10..17, entirely
        // inside the tile, so it needs no wrapping.
        p.fill(group({line(b, b + Vec2{6, 3}, 1.6f), circle(b + Vec2{-0.4f, -0.9f}, 1.0f),
                      circle(b + Vec2{-0.9f, 0.6f}, 1.0f), circle(b + Vec2{6.4f, 2.2f}, 1.0f),
                      circle(b + Vec2{6.6f, 3.9f}, 1.0f)}),
               boneColour, bone);
        drawPebbles(p, t, 3, 1.2f, 2.0f, t.earthLight, seed + 2);
        break;
    }
    case EarthMotif::Regolith: {
        Rng rng(seed);
        for (int i = 0; i < 4; ++i) {
            Vec2 c{rng.range(0, kCell), rng.range(0, kCell)};
            float r = rng.range(2.0f, 4.5f);
            // The sphere shading is centred down and right of the crater, which makes it read as a
            // hollow.
            fillWrapped(p, circle(c, r), sphereShade(c + Vec2{r * 0.6f, r * 0.6f}, r * 1.3f, t.earthDark),
                        Style{1, r * 0.6f, 0.6f}, kCell);
            // A light rim ring around each crater.
            fillWrapped(p, ring(c, r, 0.9f), solid(t.earthLight), Style{0.7f}, kCell);
        }
        drawPebbles(p, t, 3, 0.8f, 1.4f, t.earthSpeck, seed + 3);
        break;
    }
    case EarthMotif::Ash: {
        Rng rng(seed);
        for (int i = 0; i < 2; ++i) {
            Vec2 a{rng.range(0, kCell), rng.range(0, kCell)};
            std::vector<Vec2> crack{a};
            for (int k = 0; k < 4; ++k)
                crack.push_back(crack.back() + Vec2{rng.range(-4, 4), rng.range(2, 4)});
            fillWrapped(p, polyline(crack, 1.2f), solid(darken(t.earthSpeck, 0.35f)), {}, kCell);
            fillWrapped(p, polyline(crack, 0.5f), solid(t.earthSpeck), {}, kCell);
        }
        for (int i = 0; i < 5; ++i)
            fillWrapped(p, circle({rng.range(0, kCell), rng.range(0, kCell)}, rng.range(0.5f, 0.9f)),
                        solid(lighten(t.earthSpeck, 0.3f)), {}, kCell);
        drawPebbles(p, t, 2, 1.4f, 2.2f, t.earthLight, seed + 5);
        break;
    }
    case EarthMotif::Sandstone:
        drawPebbles(p, t, 3, 1.0f, 1.8f, t.earthSpeck, seed, 0.8f);
        break;
    case EarthMotif::Candy: {
        Rng rng(seed);
        const Rgb sprinkles[] = {rgb(0x80D0FF), rgb(0xFFF070), rgb(0x90F090), rgb(0xFFFFFF), rgb(0xB080FF)};
        for (int i = 0; i < 9; ++i) {
            Vec2 c{rng.range(0, kCell), rng.range(0, kCell)};
            Vec2 d = rotate({1.6f, 0}, rng.range(0, kPi));
            // i % 5 cycles through the five sprinkle colours; with nine sprinkles, the first four
            // colours appear twice.
            fillWrapped(p, line(c - d, c + d, 1.3f), solid(sprinkles[i % 5]), Style{1, 0.6f, 0.4f}, kCell);
        }
        break;
    }
    }
}

} // namespace

void drawEarth(Painter& p, const WorldTheme& t)
{
    // Every point is coloured by earthTexture; the details are then painted on top.
    p.fill(rect({0, 0, kCell, kCell}), [&t](Vec2 q) { return earthTexture(t, q); });
    drawEarthDetails(p, t);
}

// step sets how far the hole reaches: depth = 4 + 10 × step, so step 0 removes 4 units and step 3
// removes 34. The removed box runs past the tile on three sides so that edge is fully cleared. It
// is then turned about the tile centre to face the digging direction; Right turns it by π, which
// opens the left side.
void drawEarthDug(Painter& p, const WorldTheme& t, DigDirection d, int step)
{
    drawEarth(p, t);
    // The player comes in from the side opposite the digging direction; that side goes first.
    float depth = 4 + 10.0f * step;
    Shape eaten = rect({kCell - depth, -10, kCell + 10, kCell + 10});
    Vec2 pivot{20, 20};
    float angle = 0;
    switch (d) {
    case DigDirection::Left: angle = 0; break;        // eaten from the right
    case DigDirection::Right: angle = kPi; break;     // from the left
    case DigDirection::Up: angle = kPi / 2; break;    // from the bottom
    case DigDirection::Down: angle = -kPi / 2; break; // from the top
    }
    // Gives the hole a ragged edge; the seed changes with step and direction so each frame's edge
    // differs.
    Shape hole = wobbled(rotated(eaten, pivot, angle), 2.4f, 0.28f, t.seed + step * 17 + static_cast<int>(d));
    p.erase(hole);
    // Crumbs tumble in the freshly dug space.
    Rng rng(t.seed + step * 31 + static_cast<int>(d) * 7);
    // Each step adds one more crumb than the step before.
    for (int i = 0; i < 3 + step; ++i) {
        // Crumbs lie within the removed band, at most 12 units in from its inner edge, and are
        // then turned into the direction's frame.
        Vec2 local{kCell - depth + rng.range(1.5f, std::min(depth, 12.0f)), rng.range(4, 36)};
        Vec2 c = pivot + rotate(local - pivot, angle);
        // Crumbs sink 1.5 units per step and shrink with it: the radius factor is 1.2 at step 0
        // and 0.75 at step 3.
        c.y += step * 1.5f;
        float r = rng.range(0.9f, 1.8f) * (1.2f - step * 0.15f);
        p.fill(circle(c, r), mix(t.earthBase, t.earthLight, rng.uniform() * 0.5f), Style{1, r, 0.6f});
    }
}

// ---------------------------------------------------------------- walls

namespace {

Style blockStyle(float bevel = 2.0f, float strength = 0.5f)
{
    Style s;
    s.bevel = bevel;
    s.bevelStrength = strength;
    return s;
}

// The mottling repeats every kCell × frequency noise units, so the texture tiles.
Paint stoneTexture(Rgb base, Rgb dark, Rgb light, float frequency, std::uint32_t seed, float strength = 0.6f)
{
    return mottled(solid(base), dark, light, frequency, seed, strength, static_cast<int>(std::lround(kCell * frequency)));
}

// A running bond: odd rows shift half a brick. Columns start at -1 so the half brick at the left
// of a shifted row is drawn, and fillWrapped carries the overhang across the right edge. Brick
// gives 40/10 = 4 rows of 2 bricks; MossyStone gives 3 rows.
void drawBricks(Painter& p, const WorldTheme& t, float brickW, float brickH, float gap, float radius, float bevel,
                bool moss)
{
    p.fill(rect({0, 0, kCell, kCell}), stoneTexture(t.wallMortar, darken(t.wallMortar, 0.4f),
                                                     lighten(t.wallMortar, 0.15f), 0.2f, t.seed + 1, 0.5f));
    int rows = static_cast<int>(std::lround(kCell / brickH));
    int cols = static_cast<int>(std::lround(kCell / brickW));
    for (int r = 0; r < rows; ++r)
        for (int c = -1; c < cols; ++c) {
            float x = c * brickW + (r % 2 ? brickW / 2 : 0);
            Box box{x + gap / 2, r * brickH + gap / 2, x + brickW - gap / 2, (r + 1) * brickH - gap / 2};
            // (c + cols) % cols gives brick -1 the same shade as brick cols-1, whose wrapped copy
            // it meets. With cols = 2, c = -1 maps to 1.
            float v = hash01(r, (c + cols) % cols, t.seed + 5);
            // The further v is from 0.5, the stronger the lighten or darken, up to a 0.7 blend.
            Rgb base = mix(t.wallBase, v > 0.5f ? lighten(t.wallBase, 0.25f) : darken(t.wallBase, 0.25f),
                           std::abs(v - 0.5f) * 1.4f);
            Paint texture = stoneTexture(base, darken(base, 0.3f), lighten(base, 0.15f), 0.3f, t.seed + r * 7 + c);
            fillWrapped(p, roundedRect(box, radius), texture, blockStyle(bevel, 0.55f), kCell);
            // Moss grows only on bricks with v > 0.45. It is clipped to the brick, along its top
            // edge, at a horizontal position set by v.
            if (moss && v > 0.45f) {
                Rgb mossColour = rgb(0x4A7A3A);
                Shape patch = wobbled(ellipse({box.x0 + (box.x1 - box.x0) * v, box.y0 + 1}, {4.5f, 2.2f}), 1.0f, 0.6f,
                                      t.seed + r * 3 + c);
                fillWrapped(p, intersect(patch, roundedRect(box, radius)),
                            mottled(solid(mossColour), darken(mossColour, 0.4f), lighten(mossColour, 0.3f), 0.6f,
                                    t.seed + 99),
                            blockStyle(0.8f, 0.4f), kCell);
            }
        }
}

// Four 20-unit blocks, each shaded from light at the top left to dark at the bottom right. They
// stay inside the tile, so they need no wrapping.
void drawBlocks2x2(Painter& p, const WorldTheme& t, float gap, float radius, float bevel, float strength)
{
    p.fill(rect({0, 0, kCell, kCell}), t.wallMortar);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            Box box{c * 20 + gap / 2, r * 20 + gap / 2, c * 20 + 20 - gap / 2, r * 20 + 20 - gap / 2};
            float v = hash01(r, c, t.seed + 3);
            Rgb base = mix(t.wallBase, lighten(t.wallBase, 0.2f), v * 0.6f);
            p.fill(roundedRect(box, radius),
                   linearGradient({box.x0, box.y0}, {box.x1, box.y1}, lighten(base, 0.25f), darken(base, 0.2f)),
                   blockStyle(bevel, strength));
        }
}

void drawIceBlocks(Painter& p, const WorldTheme& t)
{
    drawBlocks2x2(p, t, 1.6f, 2.5f, 3.0f, 0.6f);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            Vec2 o{c * 20.0f, r * 20.0f};
            // Glossy streaks and a crack catch the light.
            p.fill(line(o + Vec2{4, 12}, o + Vec2{11, 5}, 1.6f), rgb(0xFFFFFF), Style{0.55f});
            p.fill(line(o + Vec2{7, 15}, o + Vec2{14, 8}, 0.9f), rgb(0xFFFFFF), Style{0.35f});
            float v = hash01(r, c, t.seed);
            // The crack's top end moves with a per-block hash.
            p.fill(polyline({o + Vec2{16, 3 + v * 4}, o + Vec2{13, 9}, o + Vec2{15, 13}}, 0.6f),
                   darken(t.wallBase, 0.35f), Style{0.7f});
        }
}

void drawMembrane(Painter& p, const WorldTheme& t)
{
    std::uint32_t seed = t.seed + 11;
    p.fill(rect({0, 0, kCell, kCell}), [&t, seed](Vec2 q) {
        // 40 × 0.075 = 3, the period passed in, so the cells tile.
        CellularSample s = cellular(q * 0.075f, seed, 3);
        float edge = s.second - s.nearest;
        // Mortar shows on cell borders; the full cell colour takes over once second - nearest
        // reaches 0.2.
        float inner = std::clamp(edge * 5, 0.0f, 1.0f);
        Rgb cellColour = mix(t.wallBase, lighten(t.wallBase, 0.25f), (s.id & 255) / 255.0f * 0.5f);
        Rgb c = mix(t.wallMortar, cellColour, inner);
        // Light from the top left on each cell's dome.
        c = mix(c, lighten(cellColour, 0.4f), std::clamp(0.5f - s.nearest, 0.0f, 0.5f) * inner);
        return c;
    });
    Rng rng(seed);
    // A few dark pores, wrapped across the edges.
    for (int i = 0; i < 4; ++i)
        fillWrapped(p, circle({rng.range(0, kCell), rng.range(0, kCell)}, rng.range(1.4f, 2.2f)),
                    solid(darken(t.wallBase, 0.45f)), blockStyle(1.2f, 0.7f), kCell);
}

void drawCoral(Painter& p, const WorldTheme& t)
{
    p.fill(rect({0, 0, kCell, kCell}), stoneTexture(t.wallMortar, darken(t.wallMortar, 0.4f),
                                                     lighten(t.wallMortar, 0.2f), 0.15f, t.seed + 2));
    Rng rng(t.seed + 21);
    for (int i = 0; i < 16; ++i) {
        Vec2 c{rng.range(0, kCell), rng.range(0, kCell)};
        float r = rng.range(3.0f, 5.5f);
        // Every third polyp is pulled toward a fixed orange; the rest are lighter shades of the
        // wall colour.
        Rgb col = mix(t.wallBase, i % 3 == 0 ? rgb(0xF0B070) : lighten(t.wallBase, 0.2f), rng.uniform() * 0.6f);
        fillWrapped(p, wobbled(circle(c, r), 0.6f, 0.7f, t.seed + i), solid(col), blockStyle(r * 0.7f, 0.55f), kCell);
        fillWrapped(p, circle(c + Vec2{0.3f, 0.3f}, r * 0.35f), solid(darken(col, 0.45f)), blockStyle(0.8f, 0.6f),
                    kCell);
    }
}

void drawMasonry(Painter& p, const WorldTheme& t)
{
    p.fill(rect({0, 0, kCell, kCell}), t.wallMortar);
    // Two courses of large irregular stones; the joints line up across tiles.
    const std::vector<std::vector<float>> courses{{0, 17, 40}, {-9, 12, 31}};
    for (std::size_t r = 0; r < courses.size(); ++r) {
        const auto& xs = courses[r];
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            Box box{xs[i] + 0.9f, r * 20.0f + 0.9f, xs[i + 1] - 0.9f, r * 20.0f + 19.1f};
            Rgb base = mix(t.wallBase, darken(t.wallBase, 0.25f), hash01(int(r), int(i), t.seed));
            Paint texture = stoneTexture(base, darken(base, 0.35f), lighten(base, 0.2f), 0.25f, t.seed + int(r * 5 + i));
            fillWrapped(p, wobbled(roundedRect(box, 2.5f), 0.5f, 0.5f, t.seed + int(i)), texture, blockStyle(2.2f, 0.5f),
                        kCell);
        }
    }
}

void drawCrate(Painter& p, const WorldTheme& t)
{
    Rgb wood = t.wallBase;
    Paint grain = [&t, wood](Vec2 q) {
        float n = fractalNoise({q.x * 0.5f, q.y * 0.08f}, t.seed + 4, 3, 0);
        float stripes = std::sin((q.y * 0.9f + n * 6) * 1.3f) * 0.5f + 0.5f;
        return mix(darken(wood, 0.2f), lighten(wood, 0.12f), stripes * 0.7f + n * 0.3f);
    };
    p.fill(rect({0, 0, kCell, kCell}), t.wallMortar);
    p.fill(roundedRect({1, 1, 39, 39}, 1.5f), grain, blockStyle(1.5f, 0.5f));
    // Planks, frame and a diagonal brace.
    for (float y : {13.0f, 26.0f})
        p.fill(line({5, y}, {35, y}, 0.8f), darken(wood, 0.45f));
    Style frame = blockStyle(1.4f, 0.55f);
    Paint frameWood = mottled(solid(lighten(wood, 0.08f)), darken(wood, 0.25f), lighten(wood, 0.2f), 0.4f, t.seed + 6);
    // The frame is the outer rounded square minus the inner square 6..34, leaving a 5-unit border.
    // The brace is clipped to the inner square.
    p.fill(subtract(roundedRect({1, 1, 39, 39}, 1.5f), rect({6, 6, 34, 34})), frameWood, frame);
    p.fill(intersect(line({6, 33}, {34, 7}, 5.5f), rect({6, 6, 34, 34})), frameWood, frame);
    for (Vec2 nail : std::vector<Vec2>{{3.5f, 3.5f}, {36.5f, 3.5f}, {3.5f, 36.5f}, {36.5f, 36.5f}})
        p.fill(circle(nail, 1.1f), rgb(0x9098A0), blockStyle(0.8f, 0.7f));
}

void drawHullPlates(Painter& p, const WorldTheme& t)
{
    p.fill(rect({0, 0, kCell, kCell}), t.wallMortar);
    // Four plates in two rows with staggered seams and 1.2-unit gaps between them.
    const Box plates[] = {{0.6f, 0.6f, 25.4f, 15.4f}, {26.6f, 0.6f, 39.4f, 15.4f}, {0.6f, 16.6f, 13.4f, 39.4f},
                          {14.6f, 16.6f, 39.4f, 39.4f}};
    int i = 0;
    for (const Box& b : plates) {
        Rgb base = mix(t.wallBase, lighten(t.wallBase, 0.15f), hash01(i++, 0, t.seed));
        // The noise varies fast along y and slowly along x, which gives fine horizontal brushing
        // streaks.
        Paint brushed = [base, &t](Vec2 q) {
            float n = valueNoise({q.x * 0.08f, q.y * 1.3f}, t.seed + 8);
            return mix(darken(base, 0.08f), lighten(base, 0.08f), n);
        };
        p.fill(roundedRect(b, 1.2f), brushed, blockStyle(1.6f, 0.55f));
        for (Vec2 r : std::vector<Vec2>{{b.x0 + 2.2f, b.y0 + 2.2f}, {b.x1 - 2.2f, b.y0 + 2.2f},
                                        {b.x0 + 2.2f, b.y1 - 2.2f}, {b.x1 - 2.2f, b.y1 - 2.2f}})
            p.fill(circle(r, 0.9f), lighten(base, 0.2f), blockStyle(0.7f, 0.8f));
    }
    // A vent and a small status light.
    for (int k = 0; k < 3; ++k)
        p.fill(roundedRect({19, 23.5f + k * 3.5f, 34, 25.0f + k * 3.5f}, 0.7f), darken(t.wallMortar, 0.3f));
    p.fill(circle({7, 8}, 1.5f), t.accent, blockStyle(0.8f, 0.5f));
}

void drawBasalt(Painter& p, const WorldTheme& t)
{
    // Lava glows in the joints between dark columns.
    Rgb ember = mix(t.wallMortar, t.fireOuter, 0.65f);
    // The background glows brightest at mid height and darkens toward the top and bottom. It shows
    // only in the joints between columns.
    p.fill(rect({0, 0, kCell, kCell}), linearGradient({0, 0}, {0, 40}, {{0, darken(ember, 0.3f)}, {0.5f, ember},
                                                                        {1, darken(ember, 0.3f)}}));
    const float xs[] = {0, 14, 27, 40};
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 2; ++r) {
            // The middle column is shifted up 8 so its joints stagger. For i = 1 and r = 0 it
            // spans -8..12, and its wrapped copy at 32..52 fills the bottom.
            float y0 = r * 20.0f + (i == 1 ? -8 : 0), y1 = y0 + 20;
            Rgb base = mix(t.wallBase, darken(t.wallBase, 0.3f), hash01(i, r, t.seed));
            Shape column = roundedRect({xs[i] + 0.7f, y0 + 0.7f, xs[i + 1] - 0.7f, y1 - 0.7f}, 2.0f);
            fillWrapped(p, column, stoneTexture(base, darken(base, 0.4f), lighten(base, 0.15f), 0.3f, t.seed + i * 3 + r),
                        blockStyle(2.0f, 0.5f), kCell);
        }
}

void drawMarble(Painter& p, const WorldTheme& t)
{
    p.fill(rect({0, 0, kCell, kCell}), t.wallMortar);
    Paint veins = [&t](Vec2 q) {
        float n = fractalNoise(q * 0.07f, t.seed + 3, 4, 3);
        float v = std::abs(std::sin((q.x * 0.08f + q.y * 0.05f + n * 5) * kPi));
        Rgb c = mix(t.wallBase, darken(t.wallBase, 0.12f), n);
        // v is near 0 where the sine crosses zero, and those lines take the pale vein colour;
        // wherever v × 7 reaches 1 the stone colour shows.
        return mix(mix(c, t.wallMortar, 0.85f), c, std::clamp(v * 7, 0.0f, 1.0f));
    };
    for (int r = 0; r < 2; ++r)
        for (int c = -1; c < 2; ++c) {
            // The second row shifts by 10; column -1 supplies the stone that overhangs the left
            // edge.
            float x = c * 20.0f + (r ? 10 : 0);
            fillWrapped(p, roundedRect({x + 0.7f, r * 20.0f + 0.7f, x + 19.3f, r * 20.0f + 19.3f}, 1.0f), veins,
                        blockStyle(1.8f, 0.45f), kCell);
        }
    // A thin gold inlay along the course joint.
    p.fill(rect({0, 19.3f, 40, 20.7f}), t.steelBase, blockStyle(0.6f, 0.6f));
}

void drawTiles(Painter& p, const WorldTheme& t)
{
    p.fill(rect({0, 0, kCell, kCell}), t.wallMortar);
    const Rgb colours[] = {t.wallBase, rgb(0xF0A0D0), rgb(0xFFE070), rgb(0x90E090)};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            // The colour index gives 0 and 1 in the top row and 3 and 0 in the bottom row, so the
            // wallBase tiles sit on the diagonal.
            Rgb col = colours[(r * 2 + c + r) % 4];
            Box b{c * 20 + 1.2f, r * 20 + 1.2f, c * 20 + 18.8f, r * 20 + 18.8f};
            p.fill(roundedRect(b, 3), linearGradient({b.x0, b.y0}, {b.x1, b.y1}, lighten(col, 0.3f), col),
                   blockStyle(2.5f, 0.55f));
            // A soft gloss spot near each tile's top left corner.
            p.fill(ellipse({b.x0 + 6, b.y0 + 5}, {3.5f, 1.8f}), rgb(0xFFFFFF), Style{0.5f});
        }
}

} // namespace

// Brick and MossyStone share drawBricks; MossyStone uses taller bricks (three rows), wider gaps
// and moss.
void drawWall(Painter& p, const WorldTheme& t)
{
    switch (t.wall) {
    case WallMotif::Brick: drawBricks(p, t, 20, 10, 1.6f, 1.2f, 1.6f, false); break;
    case WallMotif::IceBlock: drawIceBlocks(p, t); break;
    case WallMotif::Membrane: drawMembrane(p, t); break;
    case WallMotif::Coral: drawCoral(p, t); break;
    case WallMotif::Masonry: drawMasonry(p, t); break;
    case WallMotif::Crate: drawCrate(p, t); break;
    case WallMotif::MossyStone: drawBricks(p, t, 20, 13.3333f, 1.8f, 2.0f, 2.2f, true); break;
    case WallMotif::HullPlate: drawHullPlates(p, t); break;
    case WallMotif::Basalt: drawBasalt(p, t); break;
    case WallMotif::Marble: drawMarble(p, t); break;
    case WallMotif::Tiles: drawTiles(p, t); break;
    }
}

// ---------------------------------------------------------------- steel and border

namespace {

void drawRivetedPlate(Painter& p, Rgb base, std::uint32_t seed)
{
    Paint brushed = [base, seed](Vec2 q) {
        float n = valueNoise({q.x * 0.06f, q.y * 1.1f}, seed);
        // The second term is 1 at the top left (q = 0) and 0 at the bottom right (x + y = 80), so
        // the plate lightens toward the top left.
        return mix(darken(base, 0.1f), lighten(base, 0.12f), n * 0.6f + (1 - (q.x + q.y) / 80) * 0.4f);
    };
    p.fill(roundedRect({0.5f, 0.5f, 39.5f, 39.5f}, 2.5f), brushed, blockStyle(3.2f, 0.6f));
    for (Vec2 r : std::vector<Vec2>{{6, 6}, {34, 6}, {6, 34}, {34, 34}}) {
        p.fill(circle(r + Vec2{0.5f, 0.6f}, 2.4f), darken(base, 0.5f));
        p.fill(circle(r, 2.2f), sphereShade(r, 2.2f, lighten(base, 0.1f)));
    }
}

void drawGlacier(Painter& p, Rgb base)
{
    // A faceted block of deep ice or obsidian.
    Vec2 c{21, 19};
    // Corners and edge midpoints around the square. Each consecutive pair forms a triangle with c,
    // making eight facets.
    const Vec2 corners[] = {{0, 0}, {20, 0}, {40, 0}, {40, 20}, {40, 40}, {20, 40}, {0, 40}, {0, 20}};
    for (int i = 0; i < 8; ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % 8];
        Vec2 mid = (a + b) * 0.5f;
        // Facets towards the top left catch the light.
        float facing = (mid.x + mid.y < 40 ? 0.35f : -0.25f) + (i % 2 ? 0.08f : 0.0f);
        Rgb col = facing > 0 ? lighten(base, facing) : darken(base, -facing);
        p.fill(polygon({c, a, b}), col);
    }
    p.fill(polygon({{c.x - 6, c.y - 5}, {c.x + 5, c.y - 6}, {c.x + 7, c.y + 5}, {c.x - 4, c.y + 7}}),
           lighten(base, 0.2f), blockStyle(2.0f, 0.5f));
    p.fill(line({6, 12}, {13, 5}, 1.4f), rgb(0xFFFFFF), Style{0.5f});
    // A 1.2-unit dark border around the block.
    p.fill(subtract(rect({0, 0, 40, 40}), rect({1.2f, 1.2f, 38.8f, 38.8f})), darken(base, 0.5f));
}

void drawShell(Painter& p, Rgb base)
{
    p.fill(rect({0, 0, 40, 40}), darken(base, 0.45f));
    p.fill(roundedRect({1, 1, 39, 39}, 7), radialGradient({14, 13}, 34, lighten(base, 0.25f), darken(base, 0.2f)),
           blockStyle(4, 0.55f));
    // Concentric grooves, clipped to the shell's rounded outline.
    for (float r : {6.0f, 11.0f, 16.0f})
        p.fill(intersect(ring({20, 20}, r, 1.0f), roundedRect({2, 2, 38, 38}, 7)), darken(base, 0.25f), Style{0.8f});
    p.fill(circle({20, 20}, 2.5f), lighten(base, 0.3f), blockStyle(1.5f, 0.6f));
}

void drawTread(Painter& p, Rgb base)
{
    p.fill(roundedRect({0.5f, 0.5f, 39.5f, 39.5f}, 2),
           linearGradient({0, 0}, {40, 40}, lighten(base, 0.15f), darken(base, 0.15f)), blockStyle(3, 0.6f));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            Vec2 m{6 + c * 9.3f, 6 + r * 9.3f};
            // Ridge directions alternate in a checkerboard across the 4 × 4 grid.
            Vec2 d = (r + c) % 2 ? Vec2{2.2f, 2.2f} : Vec2{2.2f, -2.2f};
            p.fill(line(m - d, m + d, 1.8f), lighten(base, 0.15f), blockStyle(0.9f, 0.7f));
        }
}

void drawRunestone(Painter& p, const WorldTheme& t, Rgb base, bool border)
{
    Paint texture = stoneTexture(base, darken(base, 0.4f), lighten(base, 0.15f), 0.2f, t.seed + 40);
    p.fill(roundedRect({0.5f, 0.5f, 39.5f, 39.5f}, 2.5f), texture, blockStyle(3.2f, 0.55f));
    // A carved rune glowing faintly in the world's accent colour.
    std::vector<Shape> rune = border
        ? std::vector<Shape>{line({20, 9}, {20, 31}, 2.2f), line({12, 15}, {28, 25}, 2.2f), line({28, 15}, {12, 25}, 2.2f)}
        : std::vector<Shape>{line({15, 9}, {15, 31}, 2.2f), line({15, 12}, {25, 18}, 2.2f), line({15, 20}, {25, 26}, 2.2f)};
    Shape glyph = group(rune);
    // A dark halo grown 1 unit under the glyph makes it look carved.
    p.fill(grown(glyph, 1.0f), darken(base, 0.55f));
    p.fill(glyph, mix(t.accent, darken(base, 0.3f), 0.35f), Style{0.9f});
}

} // namespace

// Steel and border share the motif drawers; the border uses borderBase and then adds a frame. The
// Tread border takes the hazard path and returns early. The Runestone border gets the frame but no
// centre stud, which would cover the rune's crossing at (20,20).
void drawSteel(Painter& p, const WorldTheme& t, bool border)
{
    Rgb base = border ? t.borderBase : t.steelBase;
    switch (t.steel) {
    case SteelMotif::Riveted: drawRivetedPlate(p, base, t.seed + (border ? 7 : 3)); break;
    case SteelMotif::Glacier: drawGlacier(p, base); break;
    case SteelMotif::Shell: drawShell(p, base); break;
    case SteelMotif::Tread: drawTread(p, base); break;
    case SteelMotif::Runestone: drawRunestone(p, t, base, border); break;
    }
    if (!border)
        return;
    // The border carries a frame and a stud, so that the edge of a cave reads at a glance.
    Rgb frame = darken(base, 0.35f);
    if (t.steel == SteelMotif::Tread) {
        // Hazard stripes.
        Shape band = subtract(rect({0, 0, 40, 40}), rect({5, 5, 35, 35}));
        std::vector<Shape> stripes;
        // Ten diagonal lines spaced 10 apart, starting from x = -20, cover the whole band once
        // clipped to it.
        for (int i = -2; i < 8; ++i)
            stripes.push_back(line({i * 10.0f, 45}, {i * 10.0f + 45, 0}, 4.5f));
        p.fill(band, darken(base, 0.15f), blockStyle(1.5f, 0.5f));
        p.fill(intersect(group(stripes), band), rgb(0x202020), Style{0.9f});
        p.fill(rect({5, 5, 35, 35}), darken(base, 0.1f), blockStyle(2.0f, 0.5f));
        p.fill(circle({20, 20}, 4.5f), sphereShade({20, 20}, 4.5f, rgb(0x707880)));
        return;
    }
    p.fill(subtract(roundedRect({3, 3, 37, 37}, 2), roundedRect({5.5f, 5.5f, 34.5f, 34.5f}, 1.5f)), frame,
           blockStyle(1.0f, 0.5f));
    if (t.steel != SteelMotif::Runestone)
        p.fill(circle({20, 20}, 4.0f), sphereShade({20, 20}, 4.0f, lighten(base, 0.2f)), Style{1, 0, 0, 0.6f});
}

// ---------------------------------------------------------------- backgrounds

void drawBackground(Painter& p, const WorldTheme& t, float size, int step, int steps)
{
    // max(steps, 1) keeps a step count of 0 from dividing by zero. drift moves round a circle of
    // radius 1.5 over the cycle.
    const float phase = 2 * kPi * step / std::max(steps, 1);
    const Vec2 drift{std::cos(phase) * 1.5f, std::sin(phase) * 1.5f};
    const std::uint32_t seed = t.seed * 3 + 77;
    const Rgb deep = t.bgDeep, detail = t.bgDetail;
    // The period is size × freq, so the noise repeats with the tile. With size 160 and freq 0.025,
    // the period is 4.
    auto periodic = [size](Vec2 q, float freq, std::uint32_t s, int oct) {
        return fractalNoise(q * freq, s, oct, static_cast<int>(std::lround(size * freq)));
    };
    Paint base = [=, &t](Vec2 q) {
        float n = periodic(q, 0.025f, seed, 4);
        Rgb c = mix(deep, detail, std::clamp(n * 1.4f - 0.35f, 0.0f, 1.0f));
        switch (t.background) {
        case BackgroundMotif::Cavern:
        case BackgroundMotif::Chambers:
        case BackgroundMotif::Columns:
            break;
        case BackgroundMotif::Frost: {
            // The streaks run diagonally, three periods across the tile, so they join at the
            // edges. A streak is drawn where the sine is near zero.
            float streak = std::abs(std::sin((q.x + q.y) * 2 * kPi / size * 3 + n * 3));
            c = mix(c, detail, (1 - std::clamp(streak * 8, 0.0f, 1.0f)) * 0.5f);
            break;
        }
        case BackgroundMotif::Cells: {
            // 5 / size puts five cells across the tile; drift slides them with the step.
            CellularSample s = cellular((q + drift) * (5 / size), seed + 1, 5);
            float membrane = 1 - std::clamp((s.second - s.nearest) * 5, 0.0f, 1.0f);
            c = mix(c, lighten(detail, 0.1f), membrane * 0.6f);
            break;
        }
        case BackgroundMotif::Deep: {
            // The cellular pattern is sampled at x shifted by up to 20 units of noise, which makes
            // the caustic lines wave.
            Vec2 w = q + Vec2{periodic(q + drift * 4, 0.05f, seed + 2, 2) * 20, 0};
            CellularSample s = cellular(w * (4 / size), seed + 3, 4);
            float caustic = 1 - std::clamp((s.second - s.nearest) * 8, 0.0f, 1.0f);
            c = mix(c, lighten(detail, 0.25f), caustic * caustic * 0.5f);
            break;
        }
        case BackgroundMotif::Grid: {
            // Adding size keeps the fmod argument positive for q ≥ -size. gx is size/8 on a grid
            // line and 0 in the middle of a cell, so line reaches 1 on the lines of a 4 × 4 grid
            // and fades within about a unit.
            float gx = std::abs(std::fmod(q.x + size, size / 4) - size / 8);
            float gy = std::abs(std::fmod(q.y + size, size / 4) - size / 8);
            float line = std::max(1 - std::clamp((size / 8 - gx) * 1.2f, 0.0f, 1.0f),
                                  1 - std::clamp((size / 8 - gy) * 1.2f, 0.0f, 1.0f));
            c = mix(c, lighten(detail, 0.2f), line * 0.6f);
            break;
        }
        case BackgroundMotif::Mist: {
            float fog = periodic(q + drift * 6, 0.02f, seed + 4, 3);
            c = mix(c, lighten(detail, 0.15f), std::clamp(fog * 1.6f - 0.6f, 0.0f, 1.0f) * 0.8f);
            break;
        }
        case BackgroundMotif::Stars:
            // A stronger threshold keeps most of the sky at the deep colour.
            c = mix(deep, detail, std::clamp(n * 1.8f - 0.9f, 0.0f, 1.0f));
            break;
        case BackgroundMotif::Embers: {
            float v = std::abs(std::sin((periodic(q, 0.03f, seed + 5, 3) * 6) * kPi));
            // The glow pulses with cos(phase), between 0.1 and 1 of its strength over the cycle.
            float glow = (1 - std::clamp(v * 6, 0.0f, 1.0f)) * (0.55f + 0.45f * std::cos(phase));
            c = mix(c, lighten(detail, 0.25f), glow * 0.7f);
            break;
        }
        case BackgroundMotif::Sweets: {
            // A 5 × 5 grid of dots with radius size/40 and a one-unit soft edge.
            float dx = std::fmod(q.x + size, size / 5) - size / 10, dy = std::fmod(q.y + size, size / 5) - size / 10;
            float dot = 1 - std::clamp(std::sqrt(dx * dx + dy * dy) - size / 40, 0.0f, 1.0f);
            c = mix(c, lighten(detail, 0.1f), dot * 0.6f);
            break;
        }
        }
        return c;
    };
    p.fill(rect({0, 0, size, size}), base);

    // The Rng is seeded from the world alone, so speck positions are the same on every step; only
    // their twinkle changes.
    Rng rng(seed + 9);
    switch (t.background) {
    case BackgroundMotif::Chambers:
    case BackgroundMotif::Columns: {
        // Faint arches or pillars far away, lit by a flickering light.
        float flicker = 0.7f + 0.3f * hash01(step, 0, seed);
        Rgb shape = mix(deep, detail, 0.9f * flicker);
        for (int i = 0; i < 2; ++i) {
            // Two features per tile, at size/8 and 5·size/8.
            float x = i * size / 2 + size / 8;
            if (t.background == BackgroundMotif::Columns) {
                p.fill(rect({x, 0, x + size / 10, size}), shape, Style{0.7f, size / 40, 0.3f});
            } else {
                Shape arch = subtract(rect({x - size / 10, 0, x + size / 4, size}),
                                      unite(circle({x + size / 16, size * 0.45f}, size / 8),
                                            rect({x - size / 16, size * 0.45f, x + size * 3 / 16, size})));
                p.fill(arch, shape, Style{0.6f});
            }
        }
        break;
    }
    default:
        break;
    }
    // A few faint twinkling specks, seamless across tiles.
    int specks = t.background == BackgroundMotif::Stars ? 26 : 8;
    for (int i = 0; i < specks; ++i) {
        Vec2 c{rng.range(0, size), rng.range(0, size)};
        float r = rng.range(0.4f, t.background == BackgroundMotif::Stars ? 1.3f : 0.9f);
        // Each speck's twinkle is offset by 1.7 rad from the one before, so they do not pulse
        // together.
        float twinkle = 0.5f + 0.5f * std::sin(phase + i * 1.7f);
        Rgb col = t.background == BackgroundMotif::Stars ? mix(rgb(0x8090B0), rgb(0xFFFFFF), twinkle)
                                                          : lighten(detail, 0.35f);
        fillWrapped(p, circle(c, r), solid(col), Style{0.35f + 0.5f * twinkle}, size);
    }
}

} // namespace art
