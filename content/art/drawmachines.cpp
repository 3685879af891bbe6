// The exit, the start, growing walls, slime, transformers, respawners and converters.

#include "content/art/drawing.h"
#include "content/art/noise.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

Style shaded(float bevel = 2.0f, float strength = 0.5f)
{
    Style s;
    s.bevel = bevel;
    s.bevelStrength = strength;
    return s;
}

// Maps a step to an angle, with one full turn over the steps. For example, step 3 of 12 gives π/2.
// max() avoids dividing by zero when steps is 0.
float phaseOf(int step, int steps) { return 2 * kPi * step / std::max(steps, 1); }

Shape archShape(Box b)
{
    // r is half the width. For the door box {8, 5, 32, 37}, r = 12, the circle sits at (20, 17),
    // and the rectangle covers y 17 to 37, so the arch's top touches y 5.
    float r = (b.x1 - b.x0) / 2;
    return unite(circle({b.x0 + r, b.y0 + r}, r), rect({b.x0, b.y0 + r, b.x1, b.y1}));
}

void drawFrameBlock(Painter& p, const WorldTheme& t)
{
    // The frame fills almost the whole cell. Its mottle is seeded from the theme only, so the
    // exit, the transformer and the respawner share one stone pattern.
    Rgb stone = mix(t.exitFrame, t.wallBase, 0.3f);
    p.fill(roundedRect({0.5f, 0.5f, 39.5f, 39.5f}, 2.5f), mottled(solid(stone), darken(stone, 0.3f),
                                                                  lighten(stone, 0.15f), 0.2f, t.seed + 70, 0.5f),
           shaded(3.0f, 0.55f));
}

void drawArrow(Painter& p, Vec2 from, Vec2 to, Rgb colour, Rgb dark)
{
    Vec2 dir = to - from;
    float len = length(dir);
    // Dividing by len assumes from and to differ. The shown callers always keep them at least 13
    // units apart.
    dir = dir * (1 / len);
    Vec2 across{-dir.y, dir.x};
    // The head is a triangle with its tip at to, based 5 units back and 8 units wide. The shaft
    // stops 3 units short of the tip, so it ends inside the head.
    Shape head = polygon({to, to - dir * 5 + across * 4, to - dir * 5 - across * 4});
    Shape shaft = line(from, to - dir * 3, 2.6f);
    Shape arrow = unite(head, shaft);
    // Drawing a grown copy in the dark colour first leaves a 1.1-unit outline around the arrow.
    p.fill(grown(arrow, 1.1f), dark);
    p.fill(arrow, colour, shaded(1.0f, 0.5f));
}

} // namespace

void drawExit(Painter& p, const WorldTheme& t, bool open, int step, int steps)
{
    drawFrameBlock(p, t);
    Box door{8, 5, 32, 37};
    Shape opening = archShape(door);
    // The recess is drawn before the open/closed split, so a dark border frames the doorway in
    // both states.
    p.fill(grown(opening, 1.5f), darken(t.exitFrame, 0.45f), shaded(1.2f, -0.5f));
    // A closed exit returns early, so step and steps have no effect on it.
    if (!open) {
        Rgb wood = mix(t.wallBase, rgb(0x6A4A2A), 0.5f);
        p.fill(opening, linearGradient({8, 5}, {32, 37}, lighten(wood, 0.15f), darken(wood, 0.2f)), shaded(1.5f, 0.4f));
        for (float x : {14.0f, 20.0f, 26.0f})
            p.fill(intersect(line({x, 4}, {x, 38}, 0.8f), opening), darken(wood, 0.45f));
        for (float y : {14.0f, 29.0f})
            p.fill(roundedRect({9, y - 1.4f, 31, y + 1.4f}, 0.8f), mix(t.exitFrame, rgb(0x505860), 0.5f), shaded(0.8f));
        p.fill(circle({27.5f, 22}, 1.8f), rgb(0xD0B050), shaded(0.8f));
        // A dark lamp above the door: not yet open.
        p.fill(circle({20, 3.2f}, 2.2f), rgb(0x602018), shaded(1.0f));
        return;
    }
    float ph = phaseOf(step, steps);
    float glow = 0.5f + 0.5f * std::sin(ph);
    p.fill(opening, radialGradient({20, 22}, 18, {{0, rgb(0xFFFFFF)}, {0.35f, lighten(t.accent, 0.4f + glow * 0.3f)},
                                                  {1, mix(t.accent, darken(t.accent, 0.5f), 0.6f - glow * 0.3f)}}));
    // Light rays turn slowly inside the doorway.
    std::vector<Shape> rays;
    for (int i = 0; i < 6; ++i) {
        // The rays turn at a third of the phase, which is 2π/3 per cycle. That equals two ray
        // spacings of π/3, so the last step flows back into the first.
        float a = ph / 3 + i * kPi / 3;
        rays.push_back(polygon({{20, 22}, polar({20, 22}, 20, a - 0.16f), polar({20, 22}, 20, a + 0.16f)}));
    }
    p.fill(intersect(group(rays), opening), lighten(t.accent, 0.75f), Style{0.55f});
    p.fill(circle({20, 22}, 3 + glow * 2), rgb(0xFFFFFF), Style{0.9f});
    // The door stands open against the frame.
    Rgb wood = mix(t.wallBase, rgb(0x6A4A2A), 0.5f);
    p.fill(polygon({{3, 7}, {8, 9}, {8, 37}, {3, 39}}), darken(wood, 0.1f), shaded(1.0f, 0.5f));
    // The lamp above the door pulses with glow.
    p.fill(circle({20, 3.2f}, 2.2f), lighten(rgb(0x40FF60), glow * 0.4f), shaded(1.0f));
}

void drawStart(Painter& p, const WorldTheme& t, int step, int steps)
{
    float ph = phaseOf(step, steps);
    Rgb metal = t.steelBase;
    p.fill(ellipse({20, 31}, {18, 7}), linearGradient({0, 24}, {0, 38}, lighten(metal, 0.2f), darken(metal, 0.45f)),
           shaded(1.5f, 0.5f));
    p.fill(ellipse({20, 29.5f}, {14, 5}), radialGradient({20, 29}, 14, lighten(t.accent, 0.3f), darken(t.accent, 0.4f)),
           shaded(1.2f, -0.5f));
    // A column of light with rising sparks marks where the player will appear.
    for (int i = 0; i < 3; ++i) {
        float x = 12 + i * 8.0f;
        p.fill(line({x, 28}, {x + (i - 1) * 1.5f, 6}, 1.0f), lighten(t.accent, 0.5f), Style{0.55f});
    }
    for (int i = 0; i < 4; ++i) {
        // Each spark rises 6 units per step and wraps every 24 units, staying between y 28 and 4.
        // For example, step 2 with i = 1 gives fmod(19, 24) = 19, so y = 9.
        float y = 28 - std::fmod(step * 6.0f + i * 7.0f, 24.0f);
        drawTwinkle(p, {10.0f + i * 6.5f, y}, 3.0f, lighten(t.accent, 0.6f));
    }
    for (int i = 0; i < 8; ++i) {
        Vec2 q = {20 + 16 * std::cos(ph / 4 + i * kPi / 4), 31 + 6 * std::sin(ph / 4 + i * kPi / 4)};
        // Every fourth light is lit, and the lit set shifts by one index per step, so the light
        // runs around the ring.
        bool lit = (i + step) % 4 == 0;
        p.fill(circle(q, 1.3f), lit ? rgb(0xFFFFFF) : darken(t.accent, 0.2f));
    }
}

void drawGrowWall(Painter& p, const WorldTheme& t, GrowDirection d, int step, int steps)
{
    drawWall(p, t);
    // push goes from 0 to 1.5 between the first and the last step. The steps - 1 denominator lets
    // the last step reach the full value; max() covers a single step.
    float push = 1.5f * step / std::max(steps - 1, 1);
    Rgb colour = lighten(t.accent, 0.2f + 0.3f * step / std::max(steps - 1, 1));
    Rgb dark = darken(t.outline, 0.2f);
    Vec2 c{20, 20};
    // All satisfies both tests, so it gets all four arrows.
    if (d == GrowDirection::Horizontal || d == GrowDirection::All) {
        drawArrow(p, c - Vec2{2.5f, 0}, c - Vec2{15.5f + push, 0}, colour, dark);
        drawArrow(p, c + Vec2{2.5f, 0}, c + Vec2{15.5f + push, 0}, colour, dark);
    }
    if (d == GrowDirection::Vertical || d == GrowDirection::All) {
        drawArrow(p, c - Vec2{0, 2.5f}, c - Vec2{0, 15.5f + push}, colour, dark);
        drawArrow(p, c + Vec2{0, 2.5f}, c + Vec2{0, 15.5f + push}, colour, dark);
    }
    p.fill(circle(c, 3.2f), dark);
    p.fill(circle(c, 2.2f), colour, shaded(1.0f));
}

void drawSlime(Painter& p, const WorldTheme& t, int step, int steps)
{
    float ph = phaseOf(step, steps);
    Rgb base = t.slimeBase;
    std::vector<Vec2> top;
    for (int i = 0; i <= 10; ++i)
        top.push_back({i * 4.0f, 3 + std::sin(ph + i * 0.9f) * 1.2f});
    std::vector<Vec2> outline = top;
    // Drips hang from the bottom edge and stretch.
    float stretch = 2 + 4 * (0.5f + 0.5f * std::sin(ph));
    // After the top edge, the outline returns along the bottom from right to left, dipping at x
    // 28.5 and x 12.5 for the drips.
    outline.push_back({40, 33});
    outline.push_back({30, 33});
    outline.push_back({28.5f, 33 + stretch * 0.6f});
    outline.push_back({26, 33});
    outline.push_back({14, 33});
    outline.push_back({12.5f, 33 + stretch});
    outline.push_back({10, 33});
    outline.push_back({0, 33});
    Shape body = polygon(outline);
    p.fill(body, linearGradient({0, 0}, {0, 38}, {{0, lighten(base, 0.45f)}, {0.5f, base}, {1, darken(base, 0.35f)}}),
           shaded(3, 0.45f));
    p.fill(circle({12.5f, 34 + stretch}, 2.2f), darken(base, 0.1f), shaded(1.2f, 0.5f));
    p.fill(circle({28.5f, 34 + stretch * 0.6f}, 1.7f), darken(base, 0.1f), shaded(1.0f, 0.5f));
    // The fixed seed gives every step the same bubble x positions, base heights and radii.
    Rng rng(t.seed + 31);
    for (int i = 0; i < 5; ++i) {
        // Each bubble rises 2 units per step and wraps every 8 units, offset by 3 per bubble.
        Vec2 b{rng.range(6, 34), rng.range(9, 29) - std::fmod(step * 2.0f + i * 3, 8.0f)};
        float r = rng.range(1.0f, 2.2f);
        p.fill(ring(b, r, 0.7f), lighten(base, 0.5f), Style{0.8f});
    }
    p.fill(ellipse({10, 9}, {5, 1.6f}), rgb(0xFFFFFF), Style{0.55f});
}

void drawTransformer(Painter& p, const WorldTheme& t, bool on, int step, int steps)
{
    drawFrameBlock(p, t);
    Box glass{5, 5, 35, 35};
    Shape panel = roundedRect(glass, 3);
    float ph = phaseOf(step, steps);
    // A transformer that is off returns early, so step does not change its look.
    if (!on) {
        p.fill(panel, linearGradient({5, 5}, {35, 35}, rgb(0x2A2E3A), rgb(0x12141C)), shaded(1.5f, -0.5f));
        for (int i = 1; i < 4; ++i) {
            p.fill(line({5, 5 + i * 7.5f}, {35, 5 + i * 7.5f}, 0.6f), mix(t.accent, rgb(0x202028), 0.7f));
            p.fill(line({5 + i * 7.5f, 5}, {5 + i * 7.5f, 35}, 0.6f), mix(t.accent, rgb(0x202028), 0.7f));
        }
        p.fill(ellipse({13, 10}, {5, 1.6f}), rgb(0xFFFFFF), Style{0.25f});
        return;
    }
    p.fill(panel, [&t, ph](Vec2 q) {
        float wave = std::sin(q.x * 0.35f + ph) + std::sin(q.y * 0.4f - ph * 1.3f) + std::sin((q.x + q.y) * 0.2f + ph);
        // Each of the three sine terms lies between -1 and 1, so wave lies in -3..3, and (wave +
        // 3)/6 maps it to 0..1 for the mix.
        float k = (wave + 3) / 6;
        return mix(darken(t.accent, 0.45f), lighten(t.accent, 0.45f), k);
    });
    for (int i = 1; i < 4; ++i) {
        p.fill(line({5, 5 + i * 7.5f}, {35, 5 + i * 7.5f}, 0.6f), lighten(t.accent, 0.7f), Style{0.7f});
        p.fill(line({5 + i * 7.5f, 5}, {5 + i * 7.5f, 35}, 0.6f), lighten(t.accent, 0.7f), Style{0.7f});
    }
    // The seed changes with step, so the twinkles jump to new places on each step but are the same
    // whenever that step is drawn again.
    Rng rng(t.seed + step * 13 + 5);
    for (int i = 0; i < 3; ++i)
        drawTwinkle(p, {rng.range(9, 31), rng.range(9, 31)}, rng.range(2.5f, 4.5f), rgb(0xFFFFFF));
}

void drawRespawner(Painter& p, const WorldTheme& t, int step, int steps)
{
    float ph = phaseOf(step, steps);
    drawFrameBlock(p, t);
    Vec2 c{20, 20};
    p.fill(circle(c, 15), darken(t.steelBase, 0.45f), shaded(2, -0.5f));
    p.fill(circle(c, 12.5f), radialGradient(c, 13, {{0, lighten(t.accent, 0.5f)}, {0.5f, t.accent},
                                                   {1, darken(t.accent, 0.6f)}}));
    // A swirl turns in the nest.
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec2> arm;
        for (int k = 0; k < 9; ++k)
            arm.push_back(polar(c, 1 + k * 1.35f, ph + i * 2 * kPi / 3 + k * 0.38f));
        p.fill(polyline(arm, 1.8f - 0.1f * i), darken(t.accent, 0.55f), Style{0.8f});
    }
    for (int i = 0; i < 4; ++i) {
        Vec2 q = polar(c, 17.5f, i * kPi / 2 + kPi / 4);
        // One corner light is lit per step, cycling through the four corners.
        p.fill(circle(q, 1.6f), (i == step % 4) ? rgb(0xFFFFFF) : darken(t.accent, 0.3f), shaded(0.8f));
    }
}

void drawConverter(Painter& p, const WorldTheme& t, int step, int steps)
{
    float ph = phaseOf(step, steps);
    Rgb metal = t.steelBase;
    p.fill(roundedRect({3, 13, 37, 38}, 3), linearGradient({3, 13}, {37, 38}, lighten(metal, 0.25f), darken(metal, 0.3f)),
           shaded(2.2f, 0.55f));
    // A funnel on top takes things in.
    p.fill(polygon({{6, 2}, {34, 2}, {25, 13}, {15, 13}}), mix(metal, t.accent, 0.2f), shaded(1.5f, 0.5f));
    p.fill(ellipse({20, 3}, {13, 2}), darken(metal, 0.6f));
    // Two gears turn against each other.
    auto gear = [&](Vec2 c, float r, float turn) {
        // Each gear is a disc plus 8 tooth bars every π/4, reaching from r - 1 to r + 2.
        std::vector<Shape> teeth{circle(c, r)};
        for (int i = 0; i < 8; ++i) {
            float a = turn + i * kPi / 4;
            teeth.push_back(line(polar(c, r - 1, a), polar(c, r + 2, a), 2.6f));
        }
        p.fill(group(teeth), mix(rgb(0xD0A848), metal, 0.3f), shaded(1.2f, 0.55f));
        p.fill(circle(c, r * 0.35f), darken(metal, 0.5f));
    };
    // The gears turn in opposite directions at a quarter of the phase. The second is offset by
    // π/8, half a tooth spacing, so its teeth fall between the first gear's teeth.
    gear({13, 25}, 5, ph / 4);
    gear({26.5f, 27}, 5, -ph / 4 + kPi / 8);
    for (int i = 0; i < 3; ++i) {
        // One of the three lamps lights per step, cycling left to right.
        bool lit = i == step % 3;
        p.fill(circle({12 + i * 8.0f, 34.5f}, 1.3f), lit ? lighten(t.accent, 0.5f) : darken(t.accent, 0.5f));
    }
}

} // namespace art
