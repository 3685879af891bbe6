// HUD icons, the HUD digits and separator, and the "gameover" banner.

#include "content/art/drawing.h"
#include "content/art/strokefont.h"

#include <cmath>
#include <string>

namespace art {

namespace {

Style shaded(float bevel, float strength = 0.5f)
{
    Style s;
    s.bevel = bevel;
    s.bevelStrength = strength;
    return s;
}

// Bright lettering with a cool-to-warm sheen, readable over any cave.
Paint letterPaint(const WorldTheme& t, float top, float bottom)
{
    return linearGradient({0, top}, {0, bottom}, {{0, rgb(0xFFFFFF)}, {0.45f, lighten(t.hudText, 0.3f)},
                                                  {1, mix(t.hudText, t.fireOuter, 0.35f)}});
}

} // namespace

void drawHudIcon(Painter& p, const WorldTheme& t, HudIcon icon)
{
    switch (icon) {
    case HudIcon::Diamonds:
        drawGem(p, t, 0, 6);
        break;
    // The bust painter is moved by (-10, 3) and scaled 1.5 times, so the player drawing at row 8,
    // step 0 is enlarged and cropped to its upper part inside the 40-unit icon box.
    case HudIcon::Lives: {
        // The player's head and shoulders, larger.
        Painter bust = p.nested({-10, 3}, 1.5f);
        drawPlayer(bust, t, 8, 0);
        break;
    }
    case HudIcon::Time: {
        Vec2 c{20, 21};
        // The stem knob is drawn before the dial so the dial's rim covers its lower half.
        p.fill(group({circle({20, 4}, 3), rect({18, 3, 22, 8})}), t.steelBase, shaded(1.2f));
        p.fill(circle(c, 17), radialGradient({14, 14}, 26, lighten(t.steelBase, 0.4f), darken(t.steelBase, 0.3f)),
               shaded(3.0f));
        p.fill(circle(c, 12.5f), radialGradient({16, 16}, 18, rgb(0xFFFFFF), lighten(t.hudText, 0.2f)), shaded(1.5f, -0.4f));
        // This draws twelve ticks, 30 degrees apart. When i % 3 is nonzero the tick runs from
        // radius 10 to 11.3. Ticks 0, 3, 6 and 9 reach in to radius 9, so the quarter marks stand
        // out.
        for (int i = 0; i < 12; ++i)
            p.fill(line(polar(c, 10, i * kPi / 6), polar(c, i % 3 ? 11.3f : 9, i * kPi / 6), 1.5f), rgb(0x303040));
        // The long dark hand is drawn at angle -π/2, and the red hand at π/6 is shorter (6.5
        // against 9). The centre cap is drawn last so it covers where the two hands meet.
        p.fill(line(c, polar(c, 9, -kPi / 2), 2.6f), rgb(0x202030));
        p.fill(line(c, polar(c, 6.5f, kPi / 6), 2.6f), rgb(0xC02020));
        p.fill(circle(c, 1.8f), rgb(0x202030));
        break;
    }
    case HudIcon::Cave: {
        // A hill with a dark cave mouth and a flag on top.
        Shape hill = polygon({{2, 37}, {8, 19}, {16, 9}, {24, 10}, {33, 20}, {38, 37}});
        p.fill(hill, linearGradient({8, 8}, {34, 38}, lighten(t.earthBase, 0.35f), darken(t.earthBase, 0.2f)),
               shaded(3.0f));
        // The circle of radius 7 at y 27 sits on a rectangle from y 27 to 37, which makes a
        // rounded arch whose foot lines up with the hill's base at y 37.
        Shape mouth = unite(circle({20, 27}, 7), rect({13, 27, 27, 37}));
        p.fill(mouth, rgb(0x100808), shaded(2.0f, -0.5f));
        p.fill(line({21, 2}, {21, 11}, 1.8f), rgb(0x604020));
        p.fill(polygon({{22, 2}, {31, 4.5f}, {22, 7.5f}}), t.fireOuter, shaded(1.0f));
        break;
    }
    }
}

void drawHudCharacter(Painter& p, const WorldTheme& t, char c)
{
    TextLayout layout;
    layout.height = 19;
    layout.stroke = 3.8f;
    // The width is measured for this one character alone, so each glyph is centred on its own.
    // With width 10 the left edge is (18 - 10) / 2 = 4.
    float width = textWidth(std::string(1, c), layout);
    Vec2 topLeft{(18 - width) / 2, 2.5f};
    // The gradient runs from 2.5 to 21.5 because the glyph's top is at 2.5 and layout.height is
    // 19, so the sheen spans exactly the letter's height.
    p.fill(textShape(std::string(1, c), topLeft, layout), letterPaint(t, 2.5f, 21.5f), shaded(1.2f, 0.45f));
}

void drawGameOver(Painter& p, const WorldTheme& t)
{
    TextLayout layout;
    layout.height = 40;
    layout.stroke = 8.5f;
    layout.gap = 4.5f;
    const float wordGap = 16;
    float game = textWidth("GAME", layout), over = textWidth("OVER", layout);
    // This centres both words and the 16-unit gap in the 300-unit banner. For example, if each
    // word measures 110 units, x = (300 - 110 - 16 - 110) / 2 = 32.
    float x = (300 - game - wordGap - over) / 2;
    Shape text = unite(textShape("GAME", {x, 10}, layout), textShape("OVER", {x + game + wordGap, 10}, layout));
    // A dark slab behind the letters gives them depth.
    p.fill(translated(text, {2.5f, 3}), darken(t.outline, 0.2f));
    p.fill(text, letterPaint(t, 10, 50), shaded(3.0f, 0.55f));
    // The lettering is clipped to the band from y 10 to 22, the top 12 of its 40 units, and a
    // white layer is laid over only that part.
    p.fill(intersect(text, rect({0, 10, 300, 22})), rgb(0xFFFFFF), Style{0.35f});
}

} // namespace art
