/*
 * Turns text into vector strokes. Each glyph is a list of polylines on a 4 x 6 grid, with x to the
 * right and y down. textShape scales each point by a unit taken from the layout, shears it for
 * slant and places glyph i at i fixed advances from the left. It then makes each polyline a stroke
 * of the layout's width and groups all of them into one shape. textWidth uses the same unit,
 * advance and gap, so its result matches the extent textShape lays out.
 */
#include "content/art/strokefont.h"

#include <cctype>
#include <cmath>
#include <map>

namespace art {

namespace {

using Stroke = std::vector<Vec2>;
using Glyph = std::vector<Stroke>;

// Points along an elliptic arc; angles in degrees, clockwise on screen (0 right, 90 down).
Stroke arc(Vec2 c, float rx, float ry, float fromDeg, float toDeg)
{
    Stroke s;
    // One segment per 12 degrees of sweep, but never fewer than 3. A full circle (0 to 360) gets
    // 30 segments and 31 points; the C, from -40 to -320, sweeps 280 degrees and gets 23.
    int steps = std::max(3, static_cast<int>(std::abs(toDeg - fromDeg) / 12));
    for (int i = 0; i <= steps; ++i) {
        // Interpolating from fromDeg to toDeg lets a sweep run backwards: a target below the start
        // walks the arc anticlockwise on screen, as the C, G and S do.
        float a = (fromDeg + (toDeg - fromDeg) * i / steps) * kPi / 180;
        s.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return s;
}

Stroke join(Stroke a, const Stroke& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::map<char, Glyph>& glyphs()
{
    static const std::map<char, Glyph> table = [] {
        std::map<char, Glyph> g;
        g['A'] = {join(join({{0, 6}}, arc({2, 2}, 2, 2, 180, 360)), {{4, 6}}), {{0, 4}, {4, 4}}};
        g['B'] = {join(join(join({{0, 3}, {0, 0}}, arc({2.4f, 1.5f}, 1.5f, 1.5f, -90, 90)),
                            arc({2.5f, 4.5f}, 1.5f, 1.5f, -90, 90)),
                       {{0, 6}, {0, 3}, {2.4f, 3}})};
        g['C'] = {arc({2, 3}, 2, 3, -40, -320)};
        g['D'] = {join(join({{0, 6}, {0, 0}, {1, 0}}, arc({1, 3}, 3, 3, -90, 90)), {{0, 6}})};
        g['E'] = {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}};
        g['F'] = {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}};
        g['G'] = {join(arc({2, 3}, 2, 3, -40, -360), {{2.2f, 3}})};
        g['H'] = {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}};
        g['I'] = {{{2, 0}, {2, 6}}};
        g['J'] = {join({{4, 0}}, arc({2, 4}, 2, 2, 0, 180))};
        g['K'] = {{{0, 0}, {0, 6}}, {{4, 0}, {0.2f, 3.6f}}, {{1.5f, 2.5f}, {4, 6}}};
        g['L'] = {{{0, 0}, {0, 6}, {4, 6}}};
        g['M'] = {{{0, 6}, {0, 0}, {2, 3.5f}, {4, 0}, {4, 6}}};
        g['N'] = {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}};
        g['O'] = {arc({2, 3}, 2, 3, 0, 360)};
        g['P'] = {join(join({{0, 6}, {0, 0}, {2.4f, 0}}, arc({2.4f, 1.6f}, 1.6f, 1.6f, -90, 90)), {{0, 3.2f}})};
        g['Q'] = {arc({2, 3}, 2, 3, 0, 360), {{2.6f, 4.4f}, {4.2f, 6.3f}}};
        g['R'] = {join(join({{0, 6}, {0, 0}, {2.4f, 0}}, arc({2.4f, 1.6f}, 1.6f, 1.6f, -90, 90)), {{0, 3.2f}}),
                  {{2.2f, 3.2f}, {4, 6}}};
        g['S'] = {join(arc({2, 1.5f}, 2, 1.5f, -20, -270), arc({2, 4.5f}, 2, 1.5f, -90, 160))};
        g['T'] = {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}};
        g['U'] = {join(join({{0, 0}}, arc({2, 4}, 2, 2, 180, 0)), {{4, 0}})};
        g['V'] = {{{0, 0}, {2, 6}, {4, 0}}};
        g['W'] = {{{0, 0}, {1, 6}, {2, 2.5f}, {3, 6}, {4, 0}}};
        g['X'] = {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}};
        g['Y'] = {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}};
        g['Z'] = {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}};
        g['0'] = {arc({2, 3}, 2, 3, 0, 360)};
        g['1'] = {{{0.6f, 1.3f}, {2.2f, 0}, {2.2f, 6}}, {{0.6f, 6}, {3.8f, 6}}};
        g['2'] = {join(arc({2, 2}, 2, 2, -170, 30), {{0, 6}, {4, 6}})};
        g['3'] = {join(arc({2, 1.5f}, 2, 1.5f, -160, 90), arc({2, 4.5f}, 2, 1.5f, -90, 160))};
        g['4'] = {{{3, 6}, {3, 0}, {0, 4.2f}, {4, 4.2f}}};
        g['5'] = {join({{3.8f, 0}, {0.5f, 0}, {0.3f, 2.8f}}, arc({1.9f, 4.1f}, 2.1f, 1.9f, -130, 150))};
        g['6'] = {arc({2, 4.2f}, 2, 1.8f, 0, 360), arc({4, 4.2f}, 4, 4.2f, 180, 255)};
        g['7'] = {{{0, 0}, {4, 0}, {1.6f, 6}}};
        g['8'] = {arc({2, 1.5f}, 1.7f, 1.5f, 0, 360), arc({2, 4.4f}, 2, 1.6f, 0, 360)};
        g['9'] = {arc({2, 1.8f}, 2, 1.8f, 0, 360), arc({0, 1.8f}, 4, 4.2f, 0, 75)};
        g['-'] = {{{0.5f, 3}, {3.5f, 3}}};
        g['/'] = {{{3.5f, 0}, {0.5f, 6}}};
        g['\\'] = {{{0.5f, 0}, {3.5f, 6}}};
        g[':'] = {{{2, 1.8f}}, {{2, 4.6f}}};
        g['.'] = {{{2, 6}}};
        g['!'] = {{{2, 0}, {2, 3.8f}}, {{2, 6}}};
        g['\''] = {{{2, 0}, {1.6f, 1.6f}}};
        g[' '] = {};
        return g;
    }();
    return table;
}

// The grid is 6 units tall, but the stroke width is taken off the height first because the caps
// reach past the end points. With the defaults (height 24, stroke 4), a unit is 20 / 6, about
// 3.33.
float unitOf(const TextLayout& l) { return (l.height - l.stroke) / 6; }
// A negative gap asks for one derived from the stroke: with the defaults, 4 * 0.9 + 3.33 * 0.5,
// about 5.27.
float gapOf(const TextLayout& l) { return l.gap >= 0 ? l.gap : l.stroke * 0.9f + unitOf(l) * 0.5f; }

} // namespace

float textWidth(std::string_view text, const TextLayout& l)
{
    if (text.empty())
        return 0;
    float advance = 4 * unitOf(l) + l.stroke + gapOf(l);
    // Each slot is the 4-unit glyph, one stroke width and the gap, about 22.6 with the defaults.
    // The last letter has no gap after it, so n letters span n advances less one gap. The count is
    // in bytes, matching textShape.
    return text.size() * advance - gapOf(l);
}

Shape textShape(std::string_view text, Vec2 topLeft, const TextLayout& l)
{
    float unit = unitOf(l);
    float advance = 4 * unit + l.stroke + gapOf(l);
    std::vector<Shape> parts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast to unsigned char keeps toupper defined for bytes above 127. A character with no
        // glyph is skipped, but its slot stays empty because the origin is computed from i.
        auto it = glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))));
        if (it == glyphs().end())
            continue;
        Vec2 origin{topLeft.x + l.stroke / 2 + i * advance, topLeft.y + l.stroke / 2};
        for (const Stroke& stroke : it->second) {
            std::vector<Vec2> pts;
            for (Vec2 p : stroke)
                pts.push_back({origin.x + p.x * unit + (6 - p.y) * unit * l.slant, origin.y + p.y * unit});
            parts.push_back(polyline(std::move(pts), l.stroke));
        }
    }
    return group(std::move(parts));
}

} // namespace art
