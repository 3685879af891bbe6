// Enemies, the ally and the amoeba: everything alive that is not the player.

#include "content/art/drawing.h"
#include "content/art/noise.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Sets only bevel, bevelStrength and rim; every other Style field keeps its default. Callers pass
// a negative strength (drawGlowEye, the drone screen) as well as positive ones.
Style shaded(float bevel = 2.0f, float strength = 0.45f, float rim = 0)
{
    Style s;
    s.bevel = bevel;
    s.bevelStrength = strength;
    s.rim = rim;
    return s;
}

void drawEye(Painter& p, Vec2 c, float r, Vec2 look, Rgb iris = rgb(0x141018))
{
    p.fill(circle(c, r), rgb(0xFFFFFF), shaded(r * 0.5f, 0.3f));
    // look is not normalised. With a length of 1 the pupil centre sits 0.38r out, so its edge
    // reaches 0.93r, still inside the white; longer vectors push it further out.
    Vec2 pupil = c + look * (r * 0.38f);
    p.fill(circle(pupil, r * 0.55f), iris);
    p.fill(circle(pupil + Vec2{-r * 0.2f, -r * 0.22f}, r * 0.2f), rgb(0xFFFFFF));
}

// Unlike drawEye there is no pupil. The whole disc is the glow colour with a negative bevel
// strength, and the core at 0.4r is lightened by 70%.
void drawGlowEye(Painter& p, Vec2 c, float r, Rgb glow)
{
    p.fill(circle(c, r), glow, shaded(r * 0.6f, -0.4f));
    p.fill(circle(c, r * 0.4f), lighten(glow, 0.7f));
}

// Maps a frame to an angle on one full turn. For example, step 2 of 8 gives π/2. The max keeps
// steps of 0 or below from dividing by zero: it divides by 1 instead, so the phase becomes
// 2π·step.
float phaseOf(int step, int steps) { return 2 * kPi * step / std::max(steps, 1); }

// ---------------------------------------------------------------- the creature templates

void bug(Painter& p, const CreatureLook& l, int step, int steps)
{
    float ph = phaseOf(step, steps);
    Rgb legs = darken(l.body, 0.55f);
    // side takes only the values -1 and +1, so each leg is mirrored across x = 20.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            // Neighbouring legs are 2.1 rad apart in phase, and the right side adds π so it moves
            // opposite the left. The swing is ±2.5 units.
            float swing = std::sin(ph + i * 2.1f + (side > 0 ? kPi : 0)) * 2.5f;
            // The hips sit at x 14 or 26 and y 16, 23, 30. The knee and foot are built from the
            // hip, so moving a hip moves the whole leg.
            Vec2 hip{20 + side * 6.0f, 16 + i * 7.0f};
            Vec2 knee = hip + Vec2{side * 6.0f, -2 + swing};
            Vec2 foot = knee + Vec2{side * 3.0f, 4 + swing * 0.5f};
            p.fill(polyline({hip, knee, foot}, 1.8f), legs);
        }
    // The antennae wiggle at twice the leg rate, ±1.5, in opposite directions on the two sides.
    float wiggle = std::sin(ph * 2) * 1.5f;
    p.fill(polyline({{17, 9}, {13, 4}, {10 + wiggle, 2}}, 1.2f), legs);
    p.fill(polyline({{23, 9}, {27, 4}, {30 - wiggle, 2}}, 1.2f), legs);
    // The shell is centred at (20, 24) with radii 10 by 12.5, so it spans y 11.5 to 36.5. It is
    // kept in a variable because the tail below is clipped to it.
    Shape shell = ellipse({20, 24}, {10, 12.5f});
    p.fill(shell, sphereShade({20, 23}, 13, l.body), shaded(2.5f, 0.4f));
    // The glowing tail pulses.
    float glow = 0.6f + 0.4f * std::sin(ph);
    // glow runs from 0.2 to 1.0. Intersecting with the shell keeps the pulsing patch inside the
    // shell outline.
    p.fill(intersect(shell, ellipse({20, 33}, {7, 5})), mix(l.accent, lighten(l.accent, 0.6f), glow), Style{0.95f});
    p.fill(line({20, 13}, {20, 30}, 1.0f), darken(l.body, 0.45f));
    // The head is filled after the midline seam, so their fill order keeps the head last of the
    // two.
    p.fill(ellipse({20, 11}, {6.5f, 5.5f}), darken(l.body, 0.35f), shaded(1.5f, 0.4f));
    drawEye(p, {17, 10.5f}, 2.4f, {0, 0.6f});
    drawEye(p, {23, 10.5f}, 2.4f, {0, 0.6f});
    p.fill(ellipse({15, 19}, {2.5f, 4}), lighten(l.body, 0.5f), Style{0.6f});
}

void butterfly(Painter& p, const CreatureLook& l, int step, int steps)
{
    // open runs from 1 at step 0 (cos = 1) down to 0.5 at half the cycle. The wings never close
    // fully.
    float open = 0.5f + 0.5f * (0.5f + 0.5f * std::cos(phaseOf(step, steps)));
    Vec2 c{20, 20};
    auto wing = [&](Vec2 centre, Vec2 radii, float tilt, int side) {
        // Only x is pulled towards the body centre, by open. For example, the upper right wing
        // centre at x 30 with open 0.5 moves to 25, and its x radius halves to 4.5.
        Vec2 placed{c.x + (centre.x - c.x) * open, centre.y};
        // The wing turns about its own moved centre, and multiplying tilt by side mirrors the turn
        // on the two sides.
        Shape w = rotated(ellipse(placed, {radii.x * open, radii.y}), placed, tilt * side);
        // Every wing uses the same gradient centred on the body (20, 20) with radius 20. Colour
        // therefore depends on distance from the body, not from the wing.
        p.fill(w, radialGradient(c, 20, lighten(l.body, 0.3f), darken(l.body, 0.25f)), shaded(1.5f, 0.4f, 0.8f));
        // The spot is placed 5% further out than the wing centre and is shrunk by the same open
        // factor.
        Vec2 spot{c.x + (centre.x - c.x) * open * 1.05f, centre.y};
        p.fill(ellipse(spot, {radii.x * 0.4f * open, radii.y * 0.4f}), l.accent, shaded(1.0f, 0.4f));
    };
    for (int side = -1; side <= 1; side += 2) {
        // The upper wings are larger and tilted -0.5·side, the lower ones smaller and tilted
        // +0.5·side.
        wing({20 + side * 10.0f, 14}, {9, 10}, -0.5f, side);
        wing({20 + side * 8.0f, 28}, {6.5f, 7}, 0.5f, side);
    }
    p.fill(group({polyline({{19, 8}, {16, 3}, {13, 2}}, 1.0f), polyline({{21, 8}, {24, 3}, {27, 2}}, 1.0f)}),
           darken(l.body, 0.6f));
    p.fill(roundedRect({17.5f, 8, 22.5f, 34}, 2.5f), darken(l.body, 0.55f), shaded(1.2f, 0.5f));
    drawEye(p, {18.3f, 10}, 1.7f, {0, 0.5f});
    drawEye(p, {21.7f, 10}, 1.7f, {0, 0.5f});
}

void bat(Painter& p, const CreatureLook& l, int step, int steps)
{
    // flap is in -1..1, so tipY ranges from 3 (flap 1) to 21 (flap -1).
    float flap = std::sin(phaseOf(step, steps));
    float tipY = 12 - flap * 9;
    Rgb wingColour = darken(l.body, 0.15f);
    for (int side = -1; side <= 1; side += 2) {
        // Turns an offset from the centre into an x on the current side, so the seven-point
        // outline below is written once for both wings.
        auto x = [side](float dx) { return 20 + side * dx; };
        std::vector<Vec2> w{{x(6), 15}, {x(13), tipY}, {x(19), tipY + 2}, {x(18.5f), 27 - flap * 4},
                            {x(15), 24 - flap * 3}, {x(12), 27 - flap * 2}, {x(8), 24}};
        p.fill(polygon(w), wingColour, shaded(1.2f, 0.4f, 0.6f));
        // The wing bone runs through the same tip and middle points as the outline, so it follows
        // the flap.
        p.fill(polyline({{x(7), 16}, {x(13), tipY}, {x(15), 24 - flap * 3}}, 0.8f), darken(l.body, 0.5f));
    }
    p.fill(group({polygon({{13, 13}, {14, 3}, {18, 10}}), polygon({{27, 13}, {26, 3}, {22, 10}})}), l.body,
           shaded(1.0f, 0.4f));
    p.fill(ellipse({20, 19}, {8, 9}), sphereShade({20, 18}, 10, l.body), shaded(1.5f, 0.35f));
    drawGlowEye(p, {17, 17}, 2.2f, l.accent);
    drawGlowEye(p, {23, 17}, 2.2f, l.accent);
    p.fill(group({polygon({{17.5f, 23}, {18.5f, 23}, {18, 25.5f}}), polygon({{21.5f, 23}, {22.5f, 23}, {22, 25.5f}})}),
           rgb(0xFFFFFF));
}

// One cycle turns the flake by π/3, its arm spacing. The frame after the last therefore looks like
// frame 0.
void snowflake(Painter& p, const CreatureLook& l, int step, int steps)
{
    Vec2 c{20, 20};
    float turn = kPi / 3 * step / std::max(steps, 1);
    std::vector<Shape> arms;
    for (int i = 0; i < 6; ++i) {
        float a = turn + i * kPi / 3;
        Vec2 tip = polar(c, 18, a);
        arms.push_back(line(c, tip, 3.0f));
        // There are two pairs of side branches at 9 and 13.5 out. Their length is 5.5 −
        // 0.15·along, giving 4.15 and about 3.48, splayed ±0.8 rad.
        for (float along : {9.0f, 13.5f}) {
            Vec2 base = polar(c, along, a);
            arms.push_back(line(base, polar(base, 5.5f - along * 0.15f, a + 0.8f), 2.0f));
            arms.push_back(line(base, polar(base, 5.5f - along * 0.15f, a - 0.8f), 2.0f));
        }
    }
    // All arms are grouped and filled once, so one gradient runs across the whole flake from (4,
    // 4) to (36, 36).
    p.fill(group(arms), linearGradient({4, 4}, {36, 36}, lighten(l.body, 0.5f), l.body), shaded(1.0f, 0.5f));
    p.fill(circle(c, 8), radialGradient({17, 16}, 12, lighten(l.body, 0.6f), mix(l.body, l.accent, 0.4f)),
           shaded(2.0f, 0.45f));
    p.fill(group({line({15.5f, 17}, {18.5f, 18.5f}, 1.2f), line({24.5f, 17}, {21.5f, 18.5f}, 1.2f)}),
           darken(l.accent, 0.5f));
    drawGlowEye(p, {17.3f, 20.5f}, 1.8f, l.accent);
    drawGlowEye(p, {22.7f, 20.5f}, 1.8f, l.accent);
}

void virus(Painter& p, const CreatureLook& l, int step, int steps)
{
    Vec2 c{20, 20};
    // One cycle turns the spikes by 2π/10, their spacing, so the loop repeats cleanly.
    float turn = 2 * kPi / 10 * step / std::max(steps, 1);
    std::vector<Shape> spikes;
    for (int i = 0; i < 10; ++i) {
        float a = turn + i * 2 * kPi / 10;
        // Each spike is a stalk from radius 10 to 16 with a knob at 16.5.
        spikes.push_back(line(polar(c, 10, a), polar(c, 16, a), 2.0f));
        spikes.push_back(circle(polar(c, 16.5f, a), 2.4f));
    }
    p.fill(group(spikes), l.accent, shaded(1.2f, 0.5f));
    p.fill(circle(c, 12), sphereShade(c, 12, l.body), shaded(2.0f, 0.35f));
    // The spots ride at radius 7.5 and rotate twice as fast as the spikes.
    for (int i = 0; i < 4; ++i)
        p.fill(circle(polar(c, 7.5f, turn * 2 + i * 1.6f + 0.8f), 1.3f), darken(l.body, 0.3f));
    // Angry brows over glaring eyes.
    drawEye(p, {16, 19}, 3, {0.3f, 0.3f});
    drawEye(p, {24, 19}, 3, {-0.3f, 0.3f});
    p.fill(group({line({12.5f, 14.5f}, {18.5f, 16.5f}, 1.8f), line({27.5f, 14.5f}, {21.5f, 16.5f}, 1.8f)}),
           darken(l.body, 0.6f));
}

void microbe(Painter& p, const CreatureLook& l, int step, int steps)
{
    float ph = phaseOf(step, steps);
    Vec2 c{20, 20};
    std::vector<Shape> cilia;
    // There are sixteen cilia, 22.5° apart. Each is two 3-unit segments: the first is bent by wave
    // and the second by twice wave. wave is ±0.35 rad, shifted 1.3 rad per cilium.
    for (int i = 0; i < 16; ++i) {
        float a = i * 2 * kPi / 16;
        float wave = std::sin(ph + i * 1.3f) * 0.35f;
        Vec2 root = polar(c, 12, a);
        cilia.push_back(polyline({root, polar(root, 3, a + wave), polar(polar(root, 3, a + wave), 3, a + wave * 2)}, 1.0f));
    }
    p.fill(group(cilia), darken(l.body, 0.25f));
    // squash is 0.93..1.07. x is multiplied and y divided by it, so the cell stretches one way as
    // it narrows the other. For example, 1.07 gives radii of about 13.9 by 12.1.
    float squash = 1 + 0.07f * std::sin(ph);
    // The wobble seed changes with step, so the outline differs from frame to frame as well as
    // pulsing.
    Shape body = wobbled(ellipse(c, {13 * squash, 13 / squash}), 0.8f, 0.3f, 12 + step);
    p.fill(body, radialGradient({16, 15}, 18, {{0, lighten(l.body, 0.5f)}, {0.6f, l.body}, {1, darken(l.body, 0.3f)}}),
           shaded(2.0f, 0.35f));
    p.fill(circle({25, 26}, 3.8f), mix(l.body, l.accent, 0.5f), shaded(1.5f, 0.4f));
    p.fill(circle({13, 27}, 1.6f), lighten(l.body, 0.4f));
    drawEye(p, {16, 17}, 3.4f, {std::sin(ph) * 0.5f, 0.2f});
    drawEye(p, {23.5f, 17}, 3.4f, {std::sin(ph) * 0.5f, 0.2f});
    p.fill(polyline({{15, 23}, {18, 24.5f}, {21, 23}}, 1.1f), darken(l.body, 0.6f));
}

void fish(Painter& p, const CreatureLook& l, int step, int steps)
{
    // The tail tips swing ±4. The body and fins stay fixed.
    float wag = std::sin(phaseOf(step, steps)) * 4;
    Rgb fin = mix(l.body, l.accent, 0.5f);
    p.fill(polygon({{30, 20}, {38, 11 + wag}, {36, 20 + wag * 0.5f}, {38, 29 + wag}}), fin, shaded(1.2f, 0.4f, 0.6f));
    p.fill(polygon({{16, 12}, {22, 5}, {27, 12}}), fin, shaded(1.0f, 0.4f));
    p.fill(polygon({{18, 28}, {22, 34}, {25, 28}}), fin, shaded(1.0f, 0.4f));
    Shape body = ellipse({19, 20}, {13, 9.5f});
    p.fill(body, linearGradient({19, 10}, {19, 30}, lighten(l.body, 0.35f), darken(l.body, 0.25f)), shaded(2, 0.4f));
    // Each stripe is a slanted band intersected with the body, so only the part inside the body
    // outline is filled.
    for (float x : {17.0f, 24.0f})
        p.fill(intersect(body, line({x, 9}, {x - 2, 31}, 2.6f)), l.accent);
    // The pupil looks toward low x, where the eye and mouth are, away from the tail at x 30..38.
    drawEye(p, {11.5f, 18}, 3.4f, {-0.6f, 0});
    p.fill(polyline({{6.5f, 23}, {9, 24}}, 1.2f), darken(l.body, 0.5f));
    // A bubble drifts up.
    float bubbleY = 10 - step * 2.0f;
    p.fill(ring({6, bubbleY}, 1.6f, 0.7f), rgb(0xD0F4FF), Style{0.9f});
}

void jelly(Painter& p, const CreatureLook& l, int step, int steps)
{
    float ph = phaseOf(step, steps);
    // squeeze is 0.92..1.08. The dome divides its x radius and multiplies its y radius by it.
    float squeeze = 1 + 0.08f * std::sin(ph);
    std::vector<Shape> tentacles;
    // There are five tentacles at x 11 to 29. Each has six points from y 22 down to 38, swaying
    // ±1.8 with a phase that shifts along its length and between tentacles.
    for (int i = 0; i < 5; ++i) {
        float x = 11 + i * 4.5f;
        std::vector<Vec2> pts;
        for (int k = 0; k <= 5; ++k)
            pts.push_back({x + std::sin(ph + k * 0.9f + i) * 1.8f, 22 + k * 3.2f});
        tentacles.push_back(polyline(pts, 1.5f));
    }
    p.fill(group(tentacles), mix(l.body, l.accent, 0.5f), Style{1, 0.8f, 0.4f});
    // The dome is the ellipse cut off at y 23 by the rectangle, leaving only its top.
    Shape dome = intersect(ellipse({20, 20}, {14 / squeeze, 15 * squeeze}), rect({0, 0, 40, 23}));
    std::vector<Shape> frills;
    for (int i = 0; i < 6; ++i)
        frills.push_back(circle({20 - 12.5f / squeeze + i * 5.0f / squeeze, 22.5f}, 2.6f));
    // The frills are united with the dome so that one gradient and bevel cover the whole outline.
    Shape body = unite(dome, group(frills));
    p.fill(body, radialGradient({16, 10}, 20, {{0, lighten(l.body, 0.55f)}, {0.6f, l.body}, {1, darken(l.body, 0.2f)}}),
           shaded(2.0f, 0.4f));
    p.fill(ellipse({14.5f, 11}, {3, 2}), rgb(0xFFFFFF), Style{0.7f});
    drawEye(p, {16.5f, 16}, 2.5f, {0, 0.4f});
    drawEye(p, {23.5f, 16}, 2.5f, {0, 0.4f});
    p.fill(circle({20, 20.5f}, 1.3f), darken(l.body, 0.5f));
}

void skull(Painter& p, const CreatureLook& l, int step, int steps)
{
    float ph = phaseOf(step, steps);
    // bob (±1.5) is added to every skull part so the head, jaw and wings move together.
    float bob = std::sin(ph) * 1.5f;
    // jaw runs from 1.5 to 3 at twice the bob rate, lowering the jaw away from the cranium.
    float jaw = 1.5f + 1.5f * (0.5f + 0.5f * std::sin(ph * 2));
    // Little bone wings beat behind the skull.
    float flap = std::cos(ph) * 4;
    for (int side = -1; side <= 1; side += 2) {
        std::vector<Vec2> w{{20 + side * 9.0f, 16 + bob}, {20 + side * 19.0f, 8 + bob - flap},
                            {20 + side * 17.0f, 18 + bob - flap * 0.5f}, {20 + side * 12.0f, 21 + bob}};
        p.fill(polygon(w), darken(l.body, 0.35f), shaded(1.0f, 0.4f, 0.6f));
    }
    Vec2 c{20, 16 + bob};
    // The jaw and its teeth are filled before the cranium and use the extra jaw offset that the
    // cranium lacks.
    p.fill(roundedRect({13, 24 + bob + jaw, 27, 33 + bob + jaw}, 3.5f), darken(l.body, 0.1f), shaded(1.5f, 0.4f));
    for (int i = 0; i < 4; ++i)
        p.fill(line({15 + i * 3.3f, 24 + bob + jaw}, {15 + i * 3.3f, 27.5f + bob + jaw}, 0.8f), darken(l.body, 0.5f));
    p.fill(unite(circle(c, 11), roundedRect({12, 18 + bob, 28, 27 + bob}, 3)), sphereShade(c, 12, l.body),
           shaded(2.0f, 0.35f));
    for (int i = 0; i < 4; ++i)
        p.fill(line({15 + i * 3.3f, 24 + bob}, {15 + i * 3.3f, 27 + bob}, 0.8f), darken(l.body, 0.5f));
    Rgb hole = rgb(0x1A0A08);
    p.fill(ellipse({15.5f, 17 + bob}, {3.5f, 3.8f}), hole);
    p.fill(ellipse({24.5f, 17 + bob}, {3.5f, 3.8f}), hole);
    p.fill(circle({15.5f, 17.5f + bob}, 1.5f), l.accent);
    p.fill(circle({24.5f, 17.5f + bob}, 1.5f), l.accent);
    p.fill(polygon({{20, 20.5f + bob}, {18.5f, 23.5f + bob}, {21.5f, 23.5f + bob}}), hole);
}

void spider(Painter& p, const CreatureLook& l, int step, int steps)
{
    float ph = phaseOf(step, steps);
    Rgb legs = darken(l.body, 0.2f);
    // There are four legs per side. The right side is shifted π in phase so it moves opposite the
    // left.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            float swing = std::sin(ph + i * 1.7f + (side > 0 ? kPi : 0)) * 2.0f;
            // The hips cluster near the body. The knees step down from y 8 to 26 and reach further
            // out for back legs; the feet land at y 14 to 35.
            Vec2 hip{20 + side * 4.0f, 18 + i * 2.5f};
            Vec2 knee{20 + side * (11.0f + i), 8 + i * 6.0f + swing};
            Vec2 foot{20 + side * (17.0f - i * 0.5f), 14 + i * 7.0f + swing};
            p.fill(polyline({hip, knee, foot}, 1.7f), legs);
            p.fill(circle(knee, 1.2f), lighten(l.body, 0.2f));
        }
    p.fill(ellipse({20, 27}, {9, 9.5f}), sphereShade({20, 26}, 10, l.body), shaded(2.0f, 0.4f));
    p.fill(polygon({{20, 23}, {23, 27}, {20, 31}, {17, 27}}), l.accent, Style{0.9f});
    p.fill(circle({20, 15}, 6.5f), sphereShade({20, 14}, 7, lighten(l.body, 0.1f)), shaded(1.5f, 0.4f));
    // Only the upper pair has y below 13, so those two eyes get radius 1.0 and the lower pair 1.6.
    for (Vec2 e : std::vector<Vec2>{{17.5f, 14}, {22.5f, 14}, {18.5f, 11.5f}, {21.5f, 11.5f}})
        drawGlowEye(p, e, e.y < 13 ? 1.0f : 1.6f, l.accent);
    p.fill(group({line({18.5f, 20}, {18, 23}, 1.2f), line({21.5f, 20}, {22, 23}, 1.2f)}), lighten(l.body, 0.4f));
}

void ghost(Painter& p, const CreatureLook& l, int step, int steps)
{
    float ph = phaseOf(step, steps);
    float bob = std::sin(ph) * 1.5f;
    std::vector<Vec2> outline;
    // Seventeen points sweep angles π..2π at radius 13 from x 7 to x 33, forming the dome half of
    // the outline.
    for (int i = 0; i <= 16; ++i) {
        float a = kPi + kPi * i / 16;
        outline.push_back({20 + 13 * std::cos(a), 17 + bob + 13 * std::sin(a)});
    }
    // Thirteen hem points run back from x 33 to 7, so the polygon closes to the first dome point
    // without crossing itself. The hem waves ±2.2 around y 33.
    for (int i = 0; i <= 12; ++i) {
        float x = 33 - 26.0f * i / 12;
        outline.push_back({x, 33 + bob + std::sin(ph * 2 + i * 1.3f) * 2.2f});
    }
    Shape body = polygon(outline);
    p.fill(body, linearGradient({12, 4}, {28, 36}, lighten(l.body, 0.3f), mix(l.body, l.accent, 0.35f)),
           shaded(2.5f, 0.35f));
    // Little arms wave.
    float wave = std::sin(ph) * 2;
    // The arms get wave with opposite signs, so one rises while the other drops.
    p.fill(group({ellipse({7.5f, 22 + bob - wave}, {3, 4.5f}), ellipse({32.5f, 22 + bob + wave}, {3, 4.5f})}),
           lighten(l.body, 0.15f), shaded(1.2f, 0.4f));
    Rgb dark = darken(l.accent, 0.6f);
    p.fill(ellipse({15.5f, 15 + bob}, {2.6f, 3.6f}), dark);
    p.fill(ellipse({24.5f, 15 + bob}, {2.6f, 3.6f}), dark);
    p.fill(circle({15, 14 + bob}, 0.9f), rgb(0xFFFFFF));
    p.fill(circle({24, 14 + bob}, 0.9f), rgb(0xFFFFFF));
    // The mouth height is 2 plus up to 1.5 from |sin|, so it opens twice per cycle.
    p.fill(ellipse({20, 23 + bob}, {2.8f, 2.0f + std::abs(std::sin(ph)) * 1.5f}), dark);
}

void drone(Painter& p, const CreatureLook& l, int step, int steps)
{
    float ph = phaseOf(step, steps);
    // spin is |cos 2·ph|, 0..1, so the rotor's width swings between 3 and 16, twice per cycle.
    float spin = std::abs(std::cos(ph * 2));
    Rgb metal = l.body;
    p.fill(line({20, 4}, {20, 9}, 1.6f), darken(metal, 0.4f));
    p.fill(ellipse({20, 4}, {3 + 13 * spin, 1.5f}), darken(metal, 0.3f), Style{0.9f});
    p.fill(roundedRect({7, 9, 33, 31}, 6), linearGradient({7, 9}, {33, 31}, lighten(metal, 0.35f), darken(metal, 0.3f)),
           shaded(2.5f, 0.5f));
    p.fill(roundedRect({10, 13, 30, 25}, 4), rgb(0x1A1E28), shaded(1.5f, -0.5f));
    // The eye slides ±5 across the screen, which runs x 10..30.
    float look = std::sin(ph) * 5;
    Vec2 eye{20 + look, 19};
    p.fill(circle(eye, 4.5f), radialGradient(eye + Vec2{-1, -1}, 5, lighten(l.accent, 0.6f), darken(l.accent, 0.3f)));
    p.fill(circle(eye + Vec2{-1.3f, -1.3f}, 1.2f), rgb(0xFFFFFF));
    for (float x : {11.0f, 16.0f, 24.0f, 29.0f})
        p.fill(line({x, 28}, {x, 34 + (x < 20 ? 0 : 0.0f)}, 1.6f), darken(metal, 0.3f));
    // The light alternates on odd and even steps, regardless of steps.
    p.fill(circle({31, 11}, 1.3f), step % 2 ? rgb(0x40FF60) : rgb(0x205030));
}

void saucer(Painter& p, const CreatureLook& l, int step, int steps)
{
    float bob = std::sin(phaseOf(step, steps)) * 1.2f;
    Vec2 dome{20, 16 + bob};
    // The dome is a circle cut off at y 19 + bob, keeping only the top part over the hull.
    p.fill(intersect(circle(dome, 8.5f), rect({0, 0, 40, 19 + bob})),
           radialGradient(dome + Vec2{-3, -4}, 11, {{0, rgb(0xE8FFFF)}, {0.5f, mix(l.accent, rgb(0x80C0FF), 0.5f)},
                                                  {1, darken(l.accent, 0.4f)}}));
    p.fill(circle(dome + Vec2{0, 2}, 3.2f), rgb(0x70E040), shaded(1.2f, 0.4f));
    drawEye(p, dome + Vec2{0, 1.5f}, 1.6f, {0, 0});
    p.fill(ellipse({20, 22 + bob}, {17, 5.5f}), linearGradient({0, 17 + bob}, {0, 28 + bob}, lighten(l.body, 0.4f),
                                                                darken(l.body, 0.35f)),
           shaded(1.8f, 0.5f));
    for (int i = 0; i < 5; ++i) {
        // (i + step) % 2 lights every other lamp and swaps the set each step, so the lights chase
        // along the rim.
        bool lit = (i + step) % 2 == 0;
        p.fill(circle({8 + i * 6.0f, 23 + bob}, 1.4f), lit ? lighten(l.accent, 0.5f) : darken(l.accent, 0.4f));
    }
}

void alien(Painter& p, const CreatureLook& l, int step, int steps)
{
    float ph = phaseOf(step, steps);
    float bob = std::sin(ph) * 1.2f;
    // sway and step2 share sin(ph), so the antenna tips lean the same way as the legs kick out.
    float sway = std::sin(ph) * 2.5f;
    p.fill(group({polyline({{15, 9 + bob}, {12 + sway, 3}}, 1.3f), polyline({{25, 9 + bob}, {28 + sway, 3}}, 1.3f)}),
           darken(l.body, 0.3f));
    p.fill(circle({12 + sway, 3}, 2.0f), l.body, shaded(1, 0.5f));
    p.fill(circle({28 + sway, 3}, 2.0f), l.body, shaded(1, 0.5f));
    float step2 = std::sin(ph) * 2;
    p.fill(group({line({16, 30}, {15 - step2, 37}, 3), line({24, 30}, {25 + step2, 37}, 3)}), darken(l.body, 0.2f));
    p.fill(roundedRect({13, 24 + bob, 27, 33 + bob}, 4), darken(l.body, 0.15f), shaded(1.5f, 0.4f));
    p.fill(ellipse({20, 16 + bob}, {12, 10}), sphereShade({20, 15 + bob}, 12, l.body), shaded(2, 0.35f));
    Rgb eye = l.accent;
    // Each eye ellipse is rotated about its own centre by ±0.45 rad, slanting the pair in mirror
    // image.
    p.fill(rotated(ellipse({14.5f, 17 + bob}, {4.2f, 2.8f}), {14.5f, 17 + bob}, 0.45f), eye);
    p.fill(rotated(ellipse({25.5f, 17 + bob}, {4.2f, 2.8f}), {25.5f, 17 + bob}, -0.45f), eye);
    p.fill(circle({13.5f, 16 + bob}, 1.0f), rgb(0xFFFFFF));
    p.fill(circle({24.5f, 16 + bob}, 1.0f), rgb(0xFFFFFF));
    p.fill(polyline({{18, 22 + bob}, {20, 23 + bob}, {22, 22 + bob}}, 0.9f), darken(l.body, 0.6f));
}

void flame(Painter& p, const CreatureLook& l, int step, int steps, std::uint32_t seed)
{
    float ph = phaseOf(step, steps);
    // Builds one layer of the flame from 24 points round a circle of radius 12·scale centred at
    // (20, 25).
    auto tongue = [&](float scale, Rgb colour, std::uint32_t s) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 24; ++i) {
            float a = 2 * kPi * i / 24;
            float r = 12 * scale;
            // up is positive only for angles whose sine is negative, the half of the circle with
            // smaller y, and peaks at 1 where a = 3π/2.
            float up = std::max(0.0f, -std::sin(a));
            // Those points are narrowed by up·0.55 in x and stretched by up·0.9 in y. For example,
            // at scale 1 the top point lands at y 25 − 22.8 = 2.2, while the other half stays
            // circular.
            Vec2 q{20 + r * std::cos(a) * (1 - up * 0.55f), 25 + r * std::sin(a) * (1 + up * 0.9f)};
            // The sideways sway is scaled by up and shifted by y, so the tip waves while the base
            // stays still.
            q.x += std::sin(ph + q.y * 0.3f) * up * 2.5f * scale;
            pts.push_back(q);
        }
        p.fill(wobbled(polygon(pts), 1.0f * scale, 0.35f, s + step), colour, Style{1, 1.5f, 0.3f});
    };
    // There are three nested layers: the largest and darkest first, then the body colour, then a
    // small accent core. Each gets its own seed so the wobbles differ.
    tongue(1.15f, darken(l.body, 0.2f), seed);
    tongue(0.95f, l.body, seed + 1);
    tongue(0.6f, l.accent, seed + 2);
    drawEye(p, {16.5f, 25}, 2.6f, {std::sin(ph) * 0.5f, 0});
    drawEye(p, {23.5f, 25}, 2.6f, {std::sin(ph) * 0.5f, 0});
    p.fill(polyline({{17, 30}, {20, 31.5f}, {23, 30}}, 1.1f), darken(l.body, 0.6f));
}

} // namespace

// The body colour, accent and step/steps go to the chosen template. Only the flame also takes the
// theme seed. A motif with no case here draws nothing, since the switch has no default.
void drawCreature(Painter& p, const WorldTheme& t, const CreatureLook& look, int step, int steps)
{
    switch (look.motif) {
    case CreatureMotif::Bug: bug(p, look, step, steps); break;
    case CreatureMotif::Butterfly: butterfly(p, look, step, steps); break;
    case CreatureMotif::Bat: bat(p, look, step, steps); break;
    case CreatureMotif::Snowflake: snowflake(p, look, step, steps); break;
    case CreatureMotif::Virus: virus(p, look, step, steps); break;
    case CreatureMotif::Microbe: microbe(p, look, step, steps); break;
    case CreatureMotif::Fish: fish(p, look, step, steps); break;
    case CreatureMotif::Jelly: jelly(p, look, step, steps); break;
    case CreatureMotif::Skull: skull(p, look, step, steps); break;
    case CreatureMotif::Spider: spider(p, look, step, steps); break;
    case CreatureMotif::Ghost: ghost(p, look, step, steps); break;
    case CreatureMotif::Drone: drone(p, look, step, steps); break;
    case CreatureMotif::Saucer: saucer(p, look, step, steps); break;
    case CreatureMotif::Alien: alien(p, look, step, steps); break;
    case CreatureMotif::Flame: flame(p, look, step, steps, t.seed); break;
    }
}

void drawAlly(Painter& p, const WorldTheme& t, int step, int steps)
{
    // A friendly round critter that hops along; the same in every world but for its colours.
    float ph = phaseOf(step, steps);
    // hop uses |sin|, so the ally leaves the ground twice per cycle, up to 4 units.
    float hop = std::abs(std::sin(ph)) * 4;
    // squash is 0.92 at ph 0, when hop is 0. That makes the body 14.1 wide and 11.0 tall,
    // flattened on landing.
    float squash = 1 - 0.08f * std::cos(ph * 2);
    Rgb body = t.allyBody;
    // The feet rise only 0.3·hop while the body rises the full hop, so the body lifts off its
    // feet.
    p.fill(group({ellipse({14, 36 - hop * 0.3f}, {4, 2.2f}), ellipse({26, 36 - hop * 0.3f}, {4, 2.2f})}),
           darken(body, 0.35f), shaded(1, 0.4f));
    Vec2 c{20, 23 - hop};
    p.fill(ellipse(c, {13 / squash, 12 * squash}), sphereShade(c, 13, body), shaded(2.2f, 0.3f));
    // The antenna, eyes, cheeks and mouth are placed relative to c.y, so they ride with the hop.
    p.fill(polyline({{20, c.y - 11}, {22, c.y - 16}, {26, c.y - 17}}, 1.6f), darken(t.accent, 0.2f));
    p.fill(ellipse({26.5f, c.y - 17}, {3, 1.8f}), t.accent, shaded(1, 0.4f));
    drawEye(p, {15.5f, c.y - 2}, 3.2f, {0.2f, 0.3f});
    drawEye(p, {24.5f, c.y - 2}, 3.2f, {0.2f, 0.3f});
    p.fill(group({circle({11.5f, c.y + 3}, 2.0f), circle({28.5f, c.y + 3}, 2.0f)}), mix(body, rgb(0xFF7080), 0.5f),
           Style{0.7f});
    // The circle is cut below c.y + 3.5, leaving only its lower part for the smile.
    p.fill(intersect(circle({20, c.y + 2.5f}, 4.5f), rect({0, c.y + 3.5f, 40, 40})), rgb(0x402018));
}

void drawAmoeba(Painter& p, const WorldTheme& t, int step, int steps)
{
    // Goo that fills its cell, so that a grown amoeba looks like one mass; it breathes.
    float ph = phaseOf(step, steps);
    float breathe = std::sin(ph) * 1.2f;
    Rgb base = t.amoebaBase;
    // With breathe at its peak of 1.2, the rectangle grows from 1..39 to -0.2..40.2. The wobble
    // seed also changes with step.
    Shape mass = wobbled(roundedRect({1.0f - breathe, 1.0f - breathe, 39.0f + breathe, 39.0f + breathe}, 7), 1.6f,
                         0.15f, t.seed + step);
    p.fill(mass, radialGradient({14, 12}, 34, {{0, lighten(base, 0.45f)}, {0.5f, base}, {1, darken(base, 0.4f)}}),
           shaded(4, 0.45f));
    // The generator is reseeded with the same value every call, so bubble positions are the same
    // in every frame. Only the pulse and the rise below animate them.
    Rng rng(t.seed + 900);
    for (int i = 0; i < 6; ++i) {
        // The draws happen in a fixed order of x, y, then radius per bubble. Adding or moving a
        // draw would shift every later bubble.
        Vec2 b{rng.range(8, 32), rng.range(8, 32)};
        float r = rng.range(1.5f, 3.2f) * (0.8f + 0.3f * std::sin(ph + i));
        // The rise is fmod(1.5·step + i, 4): a bubble lifts up to 4 units, then drops back. For
        // example, step 1 with i 0 gives 1.5, and step 2 with i 1 gives 0.
        b.y -= std::fmod(step * 1.5f + i, 4.0f);
        p.fill(circle(b, r), lighten(base, 0.35f), shaded(r * 0.7f, -0.5f));
        p.fill(circle(b + Vec2{-r * 0.35f, -r * 0.35f}, r * 0.3f), rgb(0xFFFFFF), Style{0.8f});
    }
    p.fill(ellipse({12, 9}, {5, 2.2f}), lighten(base, 0.7f), Style{0.6f});
}

} // namespace art
