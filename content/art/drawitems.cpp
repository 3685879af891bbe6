// Boulders, gems and the two pickups.

#include "content/art/drawing.h"
#include "content/art/noise.h"

#include <algorithm>
#include <cmath>

namespace art {

// The result is 0.5 - 0.5·cos(2π·step/steps). It is 0 at step 0, peaks at 1 halfway through, and
// falls back toward 0. With steps = 8, step 2 gives 0.5 and step 4 gives 1.
float pulse(int step, int steps)
{
    // When there is zero or one step there is no cycle to animate, and returning early avoids
    // dividing by zero.
    if (steps <= 1)
        return 0;
    return 0.5f - 0.5f * std::cos(2 * kPi * step / steps);
}

Rgb gemHighlight(const WorldTheme& t) { return lighten(t.gemBase, 0.75f); }

void drawTwinkle(Painter& p, Vec2 c, float size, Rgb colour, float opacity)
{
    // Callers that scale the size by pulse() pass 0 at step 0; in that case nothing is drawn.
    if (size <= 0.3f)
        return;
    Style glow;
    glow.opacity = opacity;
    // The twinkle is two thin diamonds, one vertical and one horizontal, each 2·size long and
    // 0.32·size wide, with a white core of radius 0.22·size. The one opacity value applies to all
    // three.
    float thin = size * 0.16f;
    p.fill(polygon({{c.x, c.y - size}, {c.x + thin, c.y}, {c.x, c.y + size}, {c.x - thin, c.y}}), colour, glow);
    p.fill(polygon({{c.x - size, c.y}, {c.x, c.y - thin}, {c.x + size, c.y}, {c.x, c.y + thin}}), colour, glow);
    p.fill(circle(c, size * 0.22f), rgb(0xFFFFFF), glow);
}

namespace {

Style bevelStyle(float bevel, float strength = 0.5f)
{
    Style s;
    s.bevel = bevel;
    s.bevelStrength = strength;
    return s;
}

// Colour of a flat facet facing `normal` (in the picture plane), lit from the top left.
Rgb facetColour(Rgb base, Vec2 normal, float contrast)
{
    float len = length(normal);
    float facing = len > 0 ? dot(normal * (1 / len), Vec2{-0.7071f, -0.7071f}) : 0;
    return facing > 0 ? lighten(base, facing * contrast) : darken(base, -facing * contrast * 0.9f);
}

// A cut stone: a fan of facets from the outline to an inner table polygon.
void drawFaceted(Painter& p, const std::vector<Vec2>& outer, const std::vector<Vec2>& table, Vec2 centre, Rgb base,
                 float contrast)
{
    // The whole outline is filled dark first, so any gaps between the facet polygons show dark
    // rather than the background.
    p.fill(polygon(outer), darken(base, 0.3f));
    std::size_t n = outer.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = outer[i], b = outer[(i + 1) % n];
        // The table is indexed modulo its own size. When the outline and the table have the same
        // number of points, each outer edge joins the matching table edge and forms a quad.
        Vec2 ta = table[i % table.size()], tb = table[(i + 1) % table.size()];
        // The direction from the centre to the edge's midpoint serves as the facet's normal, so
        // edges on the upper left are lit and edges on the lower right are shaded.
        Vec2 mid = (a + b) * 0.5f - centre;
        p.fill(polygon({a, b, tb, ta}), facetColour(base, mid, contrast));
    }
    // The table's gradient runs from its first vertex to its middle vertex, which lies roughly
    // opposite on the table.
    p.fill(polygon(table), linearGradient(table.front(), table[table.size() / 2], lighten(base, 0.35f), base));
}

// Places n points on an ellipse with radii r.x and r.y, starting at angle turn. With n = 8 and
// turn = π/8 the vertices fall at π/8 + k·π/4, so no vertex lies on an axis and the top, bottom
// and side edges come out axis-aligned.
std::vector<Vec2> regular(Vec2 c, Vec2 r, int n, float turn)
{
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = turn + 2 * kPi * i / n;
        pts.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
    return pts;
}

void drawCracks(Painter& p, Rgb colour, std::uint32_t seed, Vec2 c, float r, int count, float width)
{
    // The generator is seeded, so the same seed gives the same cracks on every call.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float a = rng.range(0, 2 * kPi);
        // Each crack starts 0.2 to 0.5·r from c. It then adds three segments of 0.18·r, each bent
        // up to ±0.6 rad from the crack's base angle, not from the previous segment.
        Vec2 start = polar(c, r * rng.range(0.2f, 0.5f), a);
        std::vector<Vec2> pts{start};
        for (int k = 0; k < 3; ++k)
            pts.push_back(polar(pts.back(), r * 0.18f, a + rng.range(-0.6f, 0.6f)));
        p.fill(polyline(pts, width), colour);
    }
}

} // namespace

// ---------------------------------------------------------------- boulders

void drawBoulder(Painter& p, const WorldTheme& t)
{
    const Vec2 c{20, 21};
    const float r = 17.5f;
    Rgb base = t.boulderBase;
    // The seed depends only on the theme, so every boulder drawn for a given world gets the same
    // wobble, mottle and cracks.
    std::uint32_t seed = t.seed + 500;
    switch (t.boulder) {
    case BoulderMotif::Rock: {
        Shape body = wobbled(circle(c, r), 1.3f, 0.18f, seed);
        p.fill(body, mottled(sphereShade(c, r, base), darken(base, 0.4f), lighten(base, 0.2f), 0.25f, seed, 0.5f),
               bevelStyle(2.5f, 0.35f));
        drawCracks(p, darken(base, 0.5f), seed, c, r, 3, 0.9f);
        for (Vec2 s : std::vector<Vec2>{{12, 15}, {25, 29}, {28, 13}})
            p.fill(circle(s, 1.2f), lighten(base, 0.3f), bevelStyle(0.8f, 0.5f));
        break;
    }
    case BoulderMotif::FrostRock: {
        // A dark stone under a cap of snow: heavy and round, and it stands out on white snow.
        Shape body = wobbled(circle(c, r), 1.1f, 0.22f, seed);
        p.fill(body, mottled(sphereShade(c, r, base), darken(base, 0.35f), lighten(base, 0.15f), 0.22f, seed, 0.5f),
               bevelStyle(2.5f, 0.35f));
        drawCracks(p, darken(base, 0.45f), seed, c + Vec2{0, 4}, r * 0.8f, 2, 0.9f);
        // The snow ellipse is intersected with the body, so the cap never reaches past the stone's
        // wobbled outline.
        Shape cap = intersect(body, wobbled(ellipse({19, 8}, {15, 8.5f}), 1.0f, 0.4f, seed + 1));
        p.fill(cap, linearGradient({0, 2}, {0, 14}, rgb(0xFFFFFF), rgb(0xC8DCF4)), bevelStyle(1.5f, 0.4f));
        break;
    }
    case BoulderMotif::Pod: {
        // A smooth, heavy spore pod whose shell is seamed like a seed's: round, matte and without
        // spikes or a bright core, so it looks like neither the spiky microbes nor the gems.
        Shape body = wobbled(circle(c, r), 0.7f, 0.25f, seed);
        p.fill(body, mottled(sphereShade(c, r, base), darken(base, 0.3f), lighten(base, 0.1f), 0.3f, seed, 0.5f),
               bevelStyle(2.5f, 0.4f));
        for (float bend : {-9.0f, 0.0f, 9.0f}) {
            std::vector<Vec2> seam;
            for (int k = 0; k <= 8; ++k) {
                // Nine samples run from 2 units below the top of the circle to 2 units above its
                // bottom.
                const float y = c.y - r + 2 + k * (2 * r - 4) / 8;
                // across is the circle's half-width at height y, relative to r. The max() keeps
                // the square root's argument from going negative through rounding.
                const float across = std::sqrt(std::max(0.0f, 1 - std::pow((y - c.y) / r, 2.0f)));
                // Offsetting by bend·across makes each seam bow like a meridian, so all three meet
                // near the poles. At the equator (y = c.y) the outer seams sit 9 units either side
                // of the centre.
                seam.push_back({c.x + bend * across, y});
            }
            p.fill(intersect(polyline(seam, 1.2f), body), darken(base, 0.45f), Style{0.8f});
        }
        p.fill(ellipse({13, 12}, {3.5f, 2.2f}), lighten(base, 0.45f), Style{0.6f});
        break;
    }
    case BoulderMotif::Barnacle: {
        Shape body = wobbled(circle(c, r), 1.2f, 0.2f, seed);
        p.fill(body, mottled(sphereShade(c, r, base), darken(base, 0.4f), mix(base, rgb(0x6A9A70), 0.4f), 0.2f, seed),
               bevelStyle(2.5f, 0.35f));
        // Seeding with seed + 1 keeps the barnacle positions independent of the mottle, which uses
        // seed.
        Rng rng(seed + 1);
        for (int i = 0; i < 6; ++i) {
            // A distance from the centre of 4 to r - 4, with barnacle radii up to 2.8, keeps most
            // of each barnacle inside the body.
            Vec2 q = polar(c, rng.range(4, r - 4), rng.range(0, 2 * kPi));
            float br = rng.range(1.8f, 2.8f);
            p.fill(circle(q, br), rgb(0xE8E0D0), bevelStyle(1.2f, 0.6f));
            p.fill(circle(q, br * 0.4f), rgb(0x3A3A40));
        }
        std::vector<Shape> weed{line({25, 36}, {27, 28}, 1.6f), line({27, 28}, {25, 22}, 1.4f),
                                line({28, 36}, {32, 27}, 1.6f)};
        p.fill(group(weed), rgb(0x3FA050), bevelStyle(0.8f));
        break;
    }
    case BoulderMotif::Skull: {
        Shape cranium = circle({20, 18}, 15.5f);
        Shape jaw = roundedRect({11, 24, 29, 37}, 5);
        Shape skull = unite(cranium, jaw);
        p.fill(skull, sphereShade({20, 18}, 17, base), bevelStyle(2.5f, 0.35f));
        Rgb hole = rgb(0x1A0E0A);
        p.fill(wobbled(ellipse({13.5f, 19}, {4.2f, 4.8f}), 0.6f, 0.5f, seed), hole, bevelStyle(1.5f, -0.4f));
        p.fill(wobbled(ellipse({26.5f, 19}, {4.2f, 4.8f}), 0.6f, 0.5f, seed + 1), hole, bevelStyle(1.5f, -0.4f));
        p.fill(polygon({{20, 24}, {18, 28.5f}, {22, 28.5f}}), hole);
        // Five teeth lines sit 3.2 apart, from x 13.5 to 26.3, and hang below the horizontal line
        // drawn at y 31.
        for (int i = 0; i < 5; ++i)
            p.fill(line({13.5f + i * 3.2f, 31}, {13.5f + i * 3.2f, 35.5f}, 0.8f), darken(base, 0.5f));
        p.fill(line({12.5f, 31}, {27.5f, 31}, 0.8f), darken(base, 0.5f));
        drawCracks(p, darken(base, 0.45f), seed + 3, {26, 9}, 8, 1, 0.7f);
        break;
    }
    case BoulderMotif::MetalBall: {
        p.fill(circle(c, r), radialGradient(c + Vec2{-6, -7}, r * 1.6f,
                                           {{0, rgb(0xFFFFFF)}, {0.15f, lighten(base, 0.4f)}, {0.5f, base},
                                            {0.75f, darken(base, 0.55f)}, {0.9f, darken(base, 0.2f)},
                                            {1.0f, darken(base, 0.5f)}}));
        // The rim ring is clipped to the ball's circle, so the darker edge never spills past
        // radius r.
        p.fill(intersect(ring(c, r - 0.2f, 0.8f), circle(c, r)), darken(base, 0.4f));
        // The ring at 0.7·r is clipped to a flat ellipse 3.5 units tall, which leaves two short
        // dark marks on the horizontal.
        p.fill(intersect(ellipse(c, {r, 3.5f}), ring(c, r * 0.7f, 1.0f)), darken(base, 0.45f));
        p.fill(ellipse({14, 13}, {3.5f, 2.2f}), rgb(0xFFFFFF), Style{0.85f});
        break;
    }
    case BoulderMotif::Pumpkin: {
        std::vector<Shape> lobes;
        // The five lobes go outermost pair first, then the inner pair, then the centre. The body
        // is then built from the list.
        for (float dx : {-9.0f, 9.0f, -4.5f, 4.5f, 0.0f})
            lobes.push_back(ellipse({20 + dx, 23}, {9.5f, 14.0f}));
        Shape body = group(lobes);
        p.fill(body, sphereShade({20, 23}, 17, base), bevelStyle(2.0f, 0.4f));
        for (float dx : {-6.8f, -2.2f, 2.2f, 6.8f})
            p.fill(intersect(line({20 + dx * 1.1f, 10}, {20 + dx * 1.3f, 36}, 0.9f), body), darken(base, 0.35f));
        p.fill(polyline({{20, 10}, {21, 6}, {24, 4}}, 3.0f), rgb(0x4A7A2A), bevelStyle(1.2f, 0.5f));
        Rgb carve = rgb(0x2A1204);
        p.fill(polygon({{12, 19}, {17, 19}, {14.5f, 14.5f}}), carve);
        p.fill(polygon({{23, 19}, {28, 19}, {25.5f, 14.5f}}), carve);
        p.fill(polygon({{11, 25}, {29, 25}, {26, 31}, {22, 29}, {20, 31}, {18, 29}, {14, 31}}), carve);
        break;
    }
    case BoulderMotif::Asteroid: {
        // Two wobble passes with different parameters and seeds give the rock an uneven outline.
        Shape body = wobbled(wobbled(circle(c, r - 0.5f), 2.2f, 0.12f, seed), 0.7f, 0.5f, seed + 1);
        p.fill(body, mottled(sphereShade(c, r, base), darken(base, 0.45f), lighten(base, 0.2f), 0.3f, seed, 0.6f),
               bevelStyle(2.5f, 0.35f));
        for (auto [q, cr] : std::vector<std::pair<Vec2, float>>{{{14, 16}, 4.0f}, {{26, 26}, 3.0f}, {{25, 12}, 2.2f}}) {
            p.fill(circle(q, cr), darken(base, 0.35f), bevelStyle(cr * 0.5f, -0.5f));
            // The lighter ring is clipped to a circle shifted by (1, 1), so only part of each
            // crater's rim is lit.
            p.fill(intersect(ring(q, cr, 0.8f), circle(q + Vec2{1, 1}, cr)), lighten(base, 0.25f));
        }
        break;
    }
    case BoulderMotif::LavaRock: {
        Shape body = wobbled(circle(c, r), 1.5f, 0.2f, seed);
        p.fill(body, mottled(sphereShade(c, r, base), darken(base, 0.5f), lighten(base, 0.15f), 0.3f, seed, 0.6f),
               bevelStyle(2.5f, 0.35f));
        Rng rng(seed + 2);
        for (int i = 0; i < 3; ++i) {
            float a = rng.range(0, 2 * kPi);
            // Each crack starts 3 units from the centre and takes three 4-unit steps. It is drawn
            // wide in fireOuter and then thin in fireCore on top.
            std::vector<Vec2> crack{polar(c, 3, a)};
            for (int k = 0; k < 3; ++k)
                crack.push_back(polar(crack.back(), 4, a + rng.range(-0.7f, 0.7f)));
            p.fill(polyline(crack, 2.0f), t.fireOuter);
            p.fill(polyline(crack, 0.8f), t.fireCore);
        }
        break;
    }
    case BoulderMotif::MarbleBall: {
        // The paint is computed per point. Noise bends a diagonal sine, and where |sin| is below
        // 1/6 the clamp of v·6 mixes toward the darkened shade. That leaves thin dark veins on an
        // otherwise full shade.
        Paint veins = [base, seed, c, r](Vec2 q) {
            float n = fractalNoise(q * 0.12f, seed, 3);
            float v = std::abs(std::sin((q.x * 0.1f - q.y * 0.06f + n * 4) * kPi));
            Rgb shade = sampleStops({{0, lighten(base, 0.5f)}, {0.3f, base}, {0.8f, darken(base, 0.3f)},
                                     {1.2f, darken(base, 0.55f)}},
                                    length(q - (c + Vec2{-6, -7})) / (r * 1.35f));
            return mix(darken(shade, 0.35f), shade, std::clamp(v * 6, 0.0f, 1.0f));
        };
        p.fill(circle(c, r), veins);
        p.fill(intersect(ellipse(c, {r, 3.0f}), circle(c, r)), t.steelBase, bevelStyle(1.2f, 0.6f));
        p.fill(ellipse({14, 13}, {3.5f, 2.0f}), rgb(0xFFFFFF), Style{0.7f});
        break;
    }
    case BoulderMotif::Truffle: {
        // A big chocolate truffle dusted with cocoa, a swirl of icing on top: heavy and matte,
        // nothing like the bright star gems.
        Shape body = wobbled(circle(c, r), 0.8f, 0.3f, seed);
        p.fill(body, mottled(sphereShade(c, r, base), darken(base, 0.3f), lighten(base, 0.12f), 0.45f, seed, 0.6f),
               bevelStyle(2.5f, 0.3f));
        p.fill(intersect(polyline({{9, 16}, {14, 11}, {20, 14}, {26, 10}, {31, 15}}, 2.6f), body), t.earthLight,
               bevelStyle(1.0f, 0.5f));
        break;
    }
    }
}

// ---------------------------------------------------------------- gems

void drawGem(Painter& p, const WorldTheme& t, int step, int steps)
{
    Rgb base = t.gemBase;
    const Vec2 c{20, 20};
    // pulse() peaks at 1, so the base colour is lightened by at most 0.12. That is the only
    // animation most of the cuts below have.
    float shimmer = pulse(step, steps) * 0.12f;
    Rgb lit = lighten(base, shimmer);
    switch (t.gem) {
    case GemMotif::Brilliant: {
        auto outer = regular({20, 21}, {16, 15}, 8, kPi / 8);
        auto table = regular({19, 19.5f}, {7.5f, 7}, 8, kPi / 8);
        drawFaceted(p, outer, table, {20, 21}, lit, 0.55f);
        break;
    }
    case GemMotif::Crystal: {
        auto prism = [&](Vec2 foot, float w, float h, float tilt, float shade) {
            // The prism is laid out with its foot at the origin: a pointed top at -h - 1.2w and a
            // small point 0.5w below. Each point is rotated by tilt and moved to foot. The second
            // fill lightens the left half.
            std::vector<Vec2> pts{{-w, 0}, {-w, -h}, {0, -h - w * 1.2f}, {w, -h}, {w, 0}, {0, w * 0.5f}};
            for (Vec2& q : pts)
                q = foot + rotate(q, tilt);
            Rgb col = lighten(lit, shade);
            p.fill(polygon(pts), col, bevelStyle(1.5f, 0.5f));
            Vec2 top = foot + rotate({0, -h - w * 1.2f}, tilt), bottom = foot + rotate({0, w * 0.5f}, tilt);
            p.fill(polygon({foot + rotate({-w, -h}, tilt), top, bottom, foot + rotate({-w, 0}, tilt)}),
                   lighten(col, 0.3f), Style{0.6f});
        };
        // The two leaning prisms are drawn first, so the taller centre prism overlaps them.
        prism({11, 34}, 4.5f, 12, -0.45f, 0.0f);
        prism({29, 34}, 4.5f, 11, 0.45f, -0.1f);
        prism({20, 36}, 6, 18, 0.0f, 0.15f);
        break;
    }
    case GemMotif::Nucleus: {
        // The nucleus grows by at most 1 + 0.12·0.6 = 1.072 at the pulse peak.
        float grow = 1 + shimmer * 0.6f;
        p.fill(circle(c, 15 * grow), radialGradient(c, 15 * grow, {{0, lighten(base, 0.3f)}, {0.7f, base},
                                                                  {1, darken(base, 0.35f)}}),
               bevelStyle(2.5f, 0.4f));
        p.fill(ring(c, 12.5f * grow, 1.2f), lighten(base, 0.5f), Style{0.6f});
        Vec2 n = c + Vec2{2, 2};
        p.fill(circle(n, 6.5f), sphereShade(n, 6.5f, darken(base, 0.45f)), bevelStyle(1.5f, 0.4f));
        p.fill(circle(n + Vec2{-1, -1}, 2.2f), lighten(base, 0.4f));
        for (int i = 0; i < 4; ++i)
            p.fill(circle(polar(c, 9, i * 1.6f + step * 0.4f), 1.3f), lighten(base, 0.6f));
        break;
    }
    case GemMotif::Pearl: {
        Vec2 pc{20, 22};
        // A shell fan is drawn as a pie around (20, 30) from about 0 to π, with five ribs at
        // multiples of π/6. The pearl is drawn over it.
        p.fill(pie({20, 30}, 17, kPi * 0.02f, kPi * 0.98f), mix(rgb(0xE0A0B0), rgb(0xF0C8D0), 0.5f),
               bevelStyle(2, 0.5f));
        for (int i = 1; i < 6; ++i)
            p.fill(line({20, 30}, polar({20, 30}, 16, kPi * i / 6), 0.8f), rgb(0xB07080), Style{0.7f});
        p.fill(circle(pc, 11.5f), radialGradient(pc + Vec2{-4, -5}, 18,
                                                {{0, rgb(0xFFFFFF)}, {0.35f, lit}, {0.7f, mix(lit, rgb(0xC0B8E8), 0.5f)},
                                                 {1, mix(lit, rgb(0x9088B0), 0.7f)}}));
        p.fill(ellipse({16, 17}, {3, 2}), rgb(0xFFFFFF), Style{0.9f});
        break;
    }
    case GemMotif::StepCut: {
        Box b{8, 6, 32, 35};
        for (int k = 0; k < 4; ++k) {
            // Each of the four nested boxes is inset 2.6 units per side, and the corner cut
            // shrinks 5, 4, 3, 2.
            Box r{b.x0 + k * 2.6f, b.y0 + k * 2.6f, b.x1 - k * 2.6f, b.y1 - k * 2.6f};
            float cut = 5 - k * 1.0f;
            std::vector<Vec2> oct{{r.x0 + cut, r.y0}, {r.x1 - cut, r.y0}, {r.x1, r.y0 + cut}, {r.x1, r.y1 - cut},
                                  {r.x1 - cut, r.y1}, {r.x0 + cut, r.y1}, {r.x0, r.y1 - cut}, {r.x0, r.y0 + cut}};
            // Odd rings are lightened and even rings darkened. For example, k = 0 darkens by 0.15
            // and k = 2 darkens by 0.07, so the steps alternate in brightness.
            Rgb col = k % 2 ? lighten(lit, 0.1f * k) : darken(lit, 0.15f - 0.04f * k);
            p.fill(polygon(oct), linearGradient({r.x0, r.y0}, {r.x1, r.y1}, lighten(col, 0.35f), darken(col, 0.3f)));
        }
        break;
    }
    case GemMotif::Chip: {
        Rgb pin = rgb(0xD8B048);
        for (int i = 0; i < 4; ++i) {
            // The pins lie at 12, 17.3, 22.6 and 27.9, both horizontally and vertically. They are
            // drawn before the package, so only their ends show beyond 8..32.
            float o = 12 + i * 5.3f;
            for (Shape s : {line({4, o}, {36, o}, 2.2f), line({o, 4}, {o, 36}, 2.2f)})
                p.fill(s, pin, bevelStyle(0.8f, 0.6f));
        }
        p.fill(roundedRect({8, 8, 32, 32}, 2.5f), linearGradient({8, 8}, {32, 32}, rgb(0x6A6C7C), rgb(0x2A2C36)),
               bevelStyle(2.2f, 0.6f));
        // The glowing die fills most of the package, so the chip reads bright from afar.
        p.fill(roundedRect({11, 11, 29, 29}, 1.5f), radialGradient(c, 13, lighten(lit, 0.5f), darken(lit, 0.2f)),
               bevelStyle(1.5f, 0.5f));
        p.fill(circle({11, 11}, 1.1f), rgb(0xA0A0B0));
        break;
    }
    case GemMotif::Orb: {
        // The swirl makes one full turn over the steps; max() avoids dividing by zero when steps
        // is 0.
        float swirl = step * 2 * kPi / std::max(steps, 1);
        p.fill(circle(c, 14.5f), radialGradient(c + Vec2{-3, -4}, 20, {{0, lighten(lit, 0.6f)}, {0.4f, lit},
                                                                   {1, darken(lit, 0.55f)}}));
        for (int i = 0; i < 2; ++i) {
            std::vector<Vec2> arm;
            for (int k = 0; k < 8; ++k)
                arm.push_back(polar(c, 2 + k * 1.4f, swirl + i * kPi + k * 0.45f));
            p.fill(intersect(polyline(arm, 1.6f), circle(c, 13)), lighten(lit, 0.5f), Style{0.7f});
        }
        p.fill(ellipse({14, 13}, {4, 2.5f}), rgb(0xFFFFFF), Style{0.85f});
        break;
    }
    case GemMotif::Shard: {
        std::vector<Vec2> outer{{20, 2}, {33, 14}, {28, 38}, {12, 38}, {7, 14}};
        std::vector<Vec2> table{{20, 8}, {27, 16}, {23, 32}, {17, 32}, {13, 16}};
        drawFaceted(p, outer, table, {20, 20}, lit, 0.5f);
        p.fill(line({17, 14}, {19, 30}, 1.2f), rgb(0xFFFFFF), Style{0.5f});
        break;
    }
    case GemMotif::FlameGem: {
        // A marquise cut, pointed at both ends, with a flame flickering in its heart.
        std::vector<Vec2> outer, table;
        for (int i = 0; i < 12; ++i) {
            float a = -kPi / 2 + 2 * kPi * i / 12;
            // r = |cos a|^0.8 narrows the width toward the top and bottom. At i = 0 (a = -π/2) the
            // point is about (20, 2.5), and at i = 3 (a = 0) it is (32.5, 20). The sign of cos a
            // picks the side.
            float r = std::pow(std::abs(std::cos(a)), 0.8f);
            outer.push_back({20 + 12.5f * r * (std::cos(a) >= 0 ? 1 : -1), 20 + 17.5f * std::sin(a)});
            // The table uses the same formula at about half the size, centred one unit higher, so
            // drawFaceted gets matching pairs of 12 points.
            table.push_back({20 + 6.0f * r * (std::cos(a) >= 0 ? 1 : -1), 19 + 10.0f * std::sin(a)});
        }
        drawFaceted(p, outer, table, {20, 20}, lit, 0.55f);
        // The flame's tip rises by up to 0.96 units with the shimmer.
        std::vector<Vec2> flameShape{{20, 11 - shimmer * 8}, {23.5f, 20}, {22.5f, 26}, {20, 28}, {17.5f, 26}, {16.5f, 20}};
        // Seeding the wobble with t.seed + step changes the flame's outline on every step while
        // keeping each step repeatable.
        p.fill(wobbled(polygon(flameShape), 0.6f, 0.5f, t.seed + step), lighten(t.fireCore, 0.2f), Style{0.8f});
        break;
    }
    case GemMotif::Trillion: {
        // A triangular cut with chamfered corners.
        std::vector<Vec2> outer, table;
        for (int i = 0; i < 3; ++i) {
            float a = -kPi / 2 + i * 2 * kPi / 3;
            // Each of the three corners is split into two points ±0.22 rad apart, which chamfers
            // it. The table does the same at ±0.3, so both lists hold six points.
            outer.push_back(polar({20, 22}, 18, a - 0.22f));
            outer.push_back(polar({20, 22}, 18, a + 0.22f));
            table.push_back(polar({19.5f, 21}, 8.5f, a - 0.3f));
            table.push_back(polar({19.5f, 21}, 8.5f, a + 0.3f));
        }
        drawFaceted(p, outer, table, {20, 22}, lit, 0.55f);
        break;
    }
    case GemMotif::Star: {
        // A plump star: wide arms give it the weight of a prize at a glance.
        Shape s = star({20, 21.5f}, 18.5f, 9.5f, 5, 0);
        p.fill(s, radialGradient({16, 15}, 22, lighten(lit, 0.45f), darken(lit, 0.2f)), bevelStyle(3, 0.55f));
        p.fill(star({20, 21.5f}, 9, 4.5f, 5, 0), lighten(lit, 0.4f), Style{0.7f});
        break;
    }
    }
    // The sparkle wanders: it grows and fades at one facet, then at another.
    int half = std::max(1, steps / 2);
    int local = step % half;
    // size is 7.5·sin(π·(local + 0.5)/half), which rises and falls within each half and is never
    // zero. With steps = 8 (half = 4), local 0 gives ≈ 2.87 and local 1 gives ≈ 6.93.
    float size = 7.5f * std::sin(kPi * (local + 0.5f) / half);
    // The first half of the cycle sparkles at the upper left and the second half at the lower
    // right.
    Vec2 spot = step < half ? Vec2{13, 12} : Vec2{27, 25};
    drawTwinkle(p, spot, size, gemHighlight(t));
}

// ---------------------------------------------------------------- pickups

void drawExtraLife(Painter& p, const WorldTheme& t, int step, int steps)
{
    // The heart scales between 0.92 and 1.08 once per cycle around c.
    float beat = 1 + 0.08f * std::sin(2 * kPi * step / std::max(steps, 1));
    Vec2 c{20, 21};
    Shape heart = group({circle({14, 16}, 8), circle({26, 16}, 8), polygon({{6.7f, 19}, {33.3f, 19}, {20, 35}})});
    Shape scaledHeart = scaled(heart, c, beat);
    Rgb red = rgb(0xE8303C);
    p.fill(scaledHeart, radialGradient({13, 12}, 26, {{0, rgb(0xFF9098)}, {0.4f, red}, {1, rgb(0x801018)}}),
           bevelStyle(2.5f, 0.4f));
    // The highlight is scaled about the same centre by the same factor, so it stays in place on
    // the beating heart.
    p.fill(scaled(ellipse({13, 13}, {3.5f, 2.3f}), c, beat), rgb(0xFFFFFF), Style{0.8f});
    // A little plus in the world's accent, for "one more".
    p.fill(group({line({26, 26}, {34, 26}, 2.6f), line({30, 22}, {30, 30}, 2.6f)}), lighten(t.accent, 0.3f),
           bevelStyle(1, 0.4f));
    drawTwinkle(p, {9, 8}, 5 * pulse(step, steps), rgb(0xFFFFFF));
}

void drawExtraTime(Painter& p, const WorldTheme& t, int step, int steps)
{
    // An hourglass whose sand runs while it waits to be picked up.
    Rgb frame = mix(t.steelBase, rgb(0xC8A050), 0.5f);
    Style wood = bevelStyle(1.4f, 0.55f);
    Shape glass = group({polygon({{11, 7}, {29, 7}, {21.5f, 20}, {18.5f, 20}}),
                         polygon({{18.5f, 20}, {21.5f, 20}, {29, 33}, {11, 33}})});
    p.fill(glass, rgb(0xBCE4F4), Style{1, 1.5f, 0.5f});
    // run goes from 0 to (steps - 1)/steps and never reaches 1. With steps = 4 and step 2, run =
    // 0.5, which puts the top surface at 12.5 and the bottom surface at 28.
    float run = static_cast<float>(step) / std::max(steps, 1);
    float topLevel = 10 + run * 5, bottomLevel = 30 - run * 4;
    Rgb sand = rgb(0xF0C050);
    // Both sand fills are clipped to the glass, so each takes its bulb's sloping shape. The top
    // sand fills from its level down to the neck at y 20.
    p.fill(intersect(glass, rect({0, topLevel, 40, 20})), sand);
    p.fill(intersect(glass, rect({0, bottomLevel, 40, 34})), sand);
    p.fill(line({20, 20}, {20, bottomLevel}, 0.9f), sand);
    p.fill(line({13.5f, 9}, {17.5f, 17}, 1.2f), rgb(0xFFFFFF), Style{0.6f});
    // The caps and posts are drawn after the glass and the sand, so they cover the glass's ends
    // and sides.
    p.fill(roundedRect({7, 3, 33, 7.5f}, 1.5f), frame, wood);
    p.fill(roundedRect({7, 32.5f, 33, 37}, 1.5f), frame, wood);
    p.fill(group({line({9, 7}, {9, 33}, 1.6f), line({31, 7}, {31, 33}, 1.6f)}), darken(frame, 0.1f), wood);
    drawTwinkle(p, {31, 12}, 5 * pulse(step, steps), lighten(t.accent, 0.4f));
}

} // namespace art
