// Explosions (three kinds of six steps) and the short effect animations played over cells.

#include "content/art/drawing.h"
#include "content/art/noise.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

void fireball(Painter& p, Vec2 c, float r, Rgb core, Rgb outer, std::uint32_t seed)
{
    // The disc is wobbled twice: a large, coarse wobble, then a smaller, finer one. The seeds are
    // seed and seed + 1.
    Shape ball = wobbled(wobbled(circle(c, r), r * 0.16f, 4.0f / r, seed), r * 0.06f, 12.0f / r, seed + 1);
    // The gradient centre is offset up and left, and its radius is 1.2r. It fades from white
    // through core and outer to darkened outer.
    p.fill(ball, radialGradient(c + Vec2{-r * 0.2f, -r * 0.25f}, r * 1.2f,
                                {{0, rgb(0xFFFFFF)}, {0.25f, core}, {0.65f, outer}, {1, darken(outer, 0.45f)}}));
}

void puff(Painter& p, Vec2 c, float r, Rgb colour, std::uint32_t seed)
{
    Style s;
    s.bevel = r * 0.5f;
    s.bevelStrength = 0.4f;
    p.fill(wobbled(circle(c, r), r * 0.15f, 3.0f / r, seed), colour, s);
}

// Scatters count small rectangles (size by 2/3·size) at random angles, 0.7..1.1 × distance out.
// Each one is rotated to its own angle. The same seed gives the same layout.
void debris(Painter& p, Vec2 c, float distance, int count, float size, Rgb colour, std::uint32_t seed)
{
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float a = rng.range(0, 2 * kPi);
        Vec2 q = polar(c, distance * rng.range(0.7f, 1.1f), a);
        Shape chunk = rotated(rect({q.x - size / 2, q.y - size / 3, q.x + size / 2, q.y + size / 3}), q, a);
        Style s;
        s.bevel = size * 0.3f;
        p.fill(chunk, colour, s);
    }
}

} // namespace

void drawExplosion(Painter& p, const WorldTheme& t, int type, int step)
{
    const Vec2 c{20, 20};
    // The seed mixes theme, type and step, so each frame of each kind wobbles differently. step
    // indexes six-entry tables, so it must be 0..5.
    std::uint32_t seed = t.seed * 17 + type * 101 + step * 7;
    switch (type) {
    case 1: {
        // A fireball that swells over the cell, then breaks into smoke and embers.
        static const float radius[] = {9, 17, 21, 19, 14, 8};
        Rgb smoke = mix(desaturate(t.fireOuter, 0.7f), rgb(0x504848), 0.6f);
        // Smoke appears from step 3 on, drifting outwards as 9 + 1.5·step.
        if (step >= 3) {
            for (int i = 0; i < 5; ++i)
                puff(p, polar(c, 9 + step * 1.5f, i * 1.26f + step), radius[step] * 0.55f, lighten(smoke, 0.1f * i), seed + i);
        }
        if (step <= 4)
            fireball(p, c, radius[step] * (step >= 3 ? 0.7f : 1.0f), t.fireCore, t.fireOuter, seed);
        if (step == 0)
            drawTwinkle(p, c, 16, t.fireCore);
        // Debris flies from step 2, at distance 12, out to 21 at step 5.
        if (step >= 2)
            debris(p, c, 6.0f + step * 3.0f, 5, 2.6f, darken(t.fireOuter, 0.3f), seed + 50);
        if (step == 5)
            for (int i = 0; i < 6; ++i)
                p.fill(circle(polar(c, 12, i * 1.05f + 0.3f), 1.3f), t.fireCore);
        break;
    }
    case 2: {
        // The arrival shimmer: rings of light open and sparks settle.
        Rgb light = lighten(t.accent, 0.3f);
        static const float rings[] = {4, 9, 14, 17, 18.5f, 19};
        Style ringStyle;
        ringStyle.bevel = 1.2f;
        ringStyle.bevelStrength = 0.5f;
        // The ring width narrows as 3 − 0.35·step, from 3 down to 1.25 at step 5.
        p.fill(ring(c, rings[step], 3.0f - step * 0.35f), light, ringStyle);
        // The inner ring trails at 0.6 of the previous step's radius.
        if (step >= 1)
            p.fill(ring(c, rings[step - 1] * 0.6f, 1.6f), lighten(t.accent, 0.6f));
        // The core shrinks 7, 5.5, 4, then is gone from step 3.
        float core = step < 3 ? 7 - step * 1.5f : 0;
        if (core > 0)
            p.fill(circle(c, core), radialGradient(c, core, rgb(0xFFFFFF), light));
        for (int i = 0; i < 4; ++i) {
            Vec2 q = polar(c, 4 + step * 3.0f, i * kPi / 2 + step * 0.3f);
            // The twinkle size 6 − |step − 2.5| peaks at 5.5 on steps 2 and 3 and is 3.5 at steps
            // 0 and 5.
            drawTwinkle(p, q, 6 - std::abs(step - 2.5f), rgb(0xFFFFFF));
        }
        break;
    }
    default: {
        // The big, dark blast: a fierce flash, a smoky red ball and flying shards.
        Rgb red = mix(t.fireOuter, rgb(0xC01010), 0.6f);
        Rgb smoke = rgb(0x3A3034);
        static const float radius[] = {12, 19, 21, 20, 16, 10};
        if (step >= 2)
            for (int i = 0; i < 6; ++i)
                puff(p, polar(c, 11, i * 1.05f + step * 0.5f), radius[step] * 0.5f, lighten(smoke, 0.08f * (i % 3)),
                     seed + i);
        // The red ball lasts through step 3 and shrinks by 0.75 from step 2. The smoke starts at
        // step 2 and the shards fly on steps 1..4.
        if (step <= 3)
            fireball(p, c, radius[step] * (step >= 2 ? 0.75f : 1.0f), lighten(t.fireCore, 0.2f), red, seed);
        if (step == 0) {
            drawTwinkle(p, c, 19, rgb(0xFFFFFF));
            drawTwinkle(p, c, 13, t.fireCore);
        }
        if (step >= 1 && step <= 4)
            debris(p, c, 5.0f + step * 4.0f, 7, 3.2f, mix(t.steelBase, red, 0.3f), seed + 80);
        if (step >= 4)
            for (int i = 0; i < 5; ++i)
                p.fill(circle(polar(c, 6 + i * 2.5f, i * 1.3f), 1.2f), mix(t.fireCore, red, 0.5f));
        break;
    }
    }
}

void drawEffect(Painter& p, const WorldTheme& t, EffectKind kind, int step, int steps)
{
    // For example, steps 5 with step 2 gives k = 0.5. steps of 1 or less divides by 1, so k equals
    // step.
    float k = static_cast<float>(step) / std::max(steps - 1, 1); // 0..1 through the effect
    // The seed leaves out step, so each generator yields the same values every frame. Only k moves
    // things.
    std::uint32_t seed = t.seed * 5 + static_cast<std::uint32_t>(kind) * 11;
    switch (kind) {
    case EffectKind::Dust: {
        // Earth-coloured puffs billow out sideways from the ground and settle.
        Rng rng(seed);
        for (int i = 0; i < 7; ++i) {
            // Seven puffs fan across angles π to 2π, moving out from 3 to 16 while sinking 4.
            float a = kPi * (1.0f + i / 6.0f);
            Vec2 q = polar({20, 30}, 3 + k * 13, a) + Vec2{0, k * 4};
            // The puff size factor falls from 1.1 at k 0 to 0.35 at k 1.
            float r = (4.5f + rng.range(0, 2.5f)) * (1.1f - k * 0.75f);
            puff(p, q, r, mix(t.earthLight, t.earthBase, rng.uniform() * 0.6f), seed + i);
        }
        for (int i = 0; i < 5; ++i)
            p.fill(circle(polar({20, 28}, 5 + k * 14, kPi * (1.15f + 0.17f * i)) + Vec2{0, k * k * 12}, 1.2f),
                   t.earthSpeck);
        break;
    }
    case EffectKind::Sparkle: {
        Rng rng(seed);
        for (int i = 0; i < 4; ++i) {
            Vec2 q{rng.range(8, 32), rng.range(8, 32)};
            // Twinkle i is visible for k between 0.125·i and (1 + 0.2i)/1.6. For example, i 0
            // shows for 0..0.625 and i 3 for 0.375..1.
            float local = k * 1.6f - i * 0.2f; // each twinkle starts a little later
            float size = local > 0 && local < 1 ? std::sin(kPi * local) * (6 + i) : 0;
            drawTwinkle(p, q, size, i % 2 ? gemHighlight(t) : lighten(t.accent, 0.5f));
        }
        break;
    }
    case EffectKind::Splash: {
        // A crown of liquid rises, throws drops in arcs and falls back.
        Rgb water = mix(t.accent, rgb(0xC0E8FF), 0.4f);
        Style wet;
        wet.bevel = 1.5f;
        wet.bevelStrength = 0.5f;
        // rise peaks at 1 near k 0.36 and returns to 0 at k ≈ 0.71, then stays 0 because of the
        // min.
        float rise = std::sin(kPi * std::min(k * 1.4f, 1.0f));
        std::vector<Vec2> crown{{6, 36}};
        // Peaks alternate tall (11) and short (6), scaled by rise, each followed by a low point at
        // 0.3 of its height. The two ends close at y 36.
        for (int i = 0; i <= 6; ++i) {
            float x = 8 + i * 4.0f;
            float h = (i % 2 ? 6.0f : 11.0f) * rise;
            crown.push_back({x, 34 - h});
            crown.push_back({x + 2, 34 - h * 0.3f});
        }
        crown.push_back({34, 36});
        if (rise > 0.05f)
            p.fill(polygon(crown), water, wet);
        p.fill(ellipse({20, 35}, {8 + k * 10, 2.5f}), lighten(water, 0.15f), wet);
        for (int i = 0; i < 6; ++i) {
            float a = kPi * (1.15f + 0.7f * i / 5);
            float speed = 20 + (i % 3) * 4;
            // Each drop flies out from (20, 30) along its angle at speed·k plus 22·k², tracing a
            // falling arc.
            Vec2 q = Vec2{20, 30} + Vec2{std::cos(a), std::sin(a)} * (speed * k) + Vec2{0, 22 * k * k};
            float r = 2.6f * (1 - k * 0.4f);
            // At k 0 all drops would sit on the launch point, so the first frame skips them.
            if (k > 0)
                p.fill(ellipse(q, {r * 0.85f, r * 1.15f}), water, wet);
        }
        break;
    }
    case EffectKind::Smoke: {
        // A cluster of puffs rises, swells and thins out.
        Rng rng(seed);
        for (int i = 0; i < 5; ++i) {
            // The braced list draws x before y. The puffs rise 18 over the effect and sway
            // sideways with sin.
            Vec2 q{20 + rng.range(-7, 7) + std::sin(k * 5 + i) * 2, 31 - k * 18 - rng.range(0, 6)};
            // The size factor is 0.8 at k 0, about 0.91 at k 0.5 and 0.42 at k 1: it swells, then
            // thins.
            float r = (4 + rng.range(0, 2)) * (0.8f + k * 0.6f) * (1 - k * k * 0.7f);
            // The mix weight grows with k, so the smoke darkens as it rises.
            puff(p, q, r, mix(rgb(0xB0ACB4), rgb(0x6A6670), rng.uniform() * 0.6f + k * 0.3f), seed + i);
        }
        break;
    }
    }
}

} // namespace art
