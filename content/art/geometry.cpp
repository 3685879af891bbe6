/*
 * Builds each shape as a closure that returns a signed distance (negative inside), paired with a
 * bounding box. Primitives compute the distance directly. Combinations take the min or max of
 * their members' distances. Transforms move the query point into the member's own space before
 * asking it, so a composed Shape is a tree of closures evaluated for every pixel. Point and member
 * lists are held through shared_ptr, so copies of one Shape share a single list.
 */
#include "content/art/geometry.h"

#include "content/art/noise.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace art {

Box Box::united(const Box& o) const
{
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

Box Box::intersected(const Box& o) const
{
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

float Box::distance(Vec2 p) const
{
    // Each axis gap is zero when p lies between that axis's edges; e.g. box 0..10 and p (13, 14)
    // give dx 3, dy 4 and a distance of 5.
    float dx = std::max({x0 - p.x, 0.0f, p.x - x1});
    float dy = std::max({y0 - p.y, 0.0f, p.y - y1});
    return std::sqrt(dx * dx + dy * dy);
}

namespace {

float segmentDistance(Vec2 p, Vec2 a, Vec2 b)
{
    Vec2 pa = p - a, ba = b - a;
    float len2 = dot(ba, ba);
    // h is where p projects onto the segment, clamped to its ends; a zero-length segment falls
    // back to the distance from a.
    float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * h);
}

Box pointsBounds(const std::vector<Vec2>& points)
{
    // Starts inverted so that the first point sets every edge; an empty list leaves the box
    // inverted.
    Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
          std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 p : points)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
}

} // namespace

Shape circle(Vec2 c, float r)
{
    return {[c, r](Vec2 p) { return length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(Vec2 c, Vec2 radii)
{
    // Radii that are nearly equal use the exact circle distance instead.
    if (std::abs(radii.x - radii.y) < 1e-4f)
        return circle(c, radii.x);
    // A close approximation of the ellipse distance, good enough for coverage and bevels.
    return {[c, radii](Vec2 p) {
                Vec2 q = p - c;
                float k0 = length(Vec2{q.x / radii.x, q.y / radii.y});
                float k1 = length(Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
                // At the centre the gradient term is zero, so the depth there is taken as the
                // smaller radius.
                if (k1 < 1e-6f)
                    return -std::min(radii.x, radii.y);
                // Exact along the axes: radii (4, 2) and q (8, 0) give k0 2, k1 0.5, and 2 * 1 /
                // 0.5 = 4.
                return k0 * (k0 - 1.0f) / k1;
            },
            {c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y}};
}

Shape rect(Box box) { return roundedRect(box, 0); }

Shape roundedRect(Box box, float radius)
{
    Vec2 c{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    Vec2 half{(box.x1 - box.x0) / 2, (box.y1 - box.y0) / 2};
    // Clamping keeps the corner arcs inside the box; radius 0 gives sharp corners, which is how
    // rect is built.
    radius = std::min({radius, half.x, half.y});
    return {[c, half, radius](Vec2 p) {
                float qx = std::abs(p.x - c.x) - half.x + radius;
                float qy = std::abs(p.y - c.y) - half.y + radius;
                float outside = length(Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)});
                // Outside, the length term measures to the rounded corner; inside, the max term is
                // the negative depth to the nearest side, e.g. -5 at the centre of a 10 x 10 box.
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            box};
}

Shape polygon(std::vector<Vec2> pts)
{
    Box bounds = pointsBounds(pts);
    auto shared = std::make_shared<const std::vector<Vec2>>(std::move(pts));
    return {[shared](Vec2 p) {
                const auto& v = *shared;
                std::size_t n = v.size();
                float d = std::numeric_limits<float>::max();
                bool inside = false;
                // Each pass takes the edge from j to i with j trailing i, so the first pass closes
                // the loop from the last vertex back to the first.
                for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                    d = std::min(d, segmentDistance(p, v[j], v[i]));
                    // Even-odd crossing test on a ray to the right of p; it decides only the sign,
                    // which is why either winding works.
                    if ((v[i].y > p.y) != (v[j].y > p.y) &&
                        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                        inside = !inside;
                }
                return inside ? -d : d;
            },
            bounds};
}

Shape line(Vec2 a, Vec2 b, float width)
{
    float r = width / 2;
    // A capsule: the distance to the segment minus half the width, which gives round caps.
    return {[a, b, r](Vec2 p) { return segmentDistance(p, a, b) - r; },
            pointsBounds({a, b}).grown(r)};
}

Shape polyline(std::vector<Vec2> pts, float width)
{
    float r = width / 2;
    Box bounds = pointsBounds(pts).grown(r);
    auto shared = std::make_shared<const std::vector<Vec2>>(std::move(pts));
    return {[shared, r](Vec2 p) {
                const auto& v = *shared;
                float d = std::numeric_limits<float>::max();
                for (std::size_t i = 1; i < v.size(); ++i)
                    d = std::min(d, segmentDistance(p, v[i - 1], v[i]));
                // A single point has no segment, so it is drawn as a dot as wide as the line.
                if (v.size() == 1)
                    d = length(p - v[0]);
                return d - r;
            },
            bounds};
}

Shape ring(Vec2 c, float r, float width)
{
    float outer = r + width / 2;
    // The distance to the centre circle, folded so that both sides count the same, less half the
    // width.
    return {[c, r, width](Vec2 p) { return std::abs(length(p - c) - r) - width / 2; },
            {c.x - outer, c.y - outer, c.x + outer, c.y + outer}};
}

Shape pie(Vec2 c, float r, float from, float to)
{
    std::vector<Vec2> pts{c};
    // About one edge per 0.15 radians, with at least two; a quarter turn gives 10 steps, so 11 arc
    // points plus the centre.
    int steps = std::max(2, static_cast<int>(std::abs(to - from) / 0.15f));
    for (int i = 0; i <= steps; ++i)
        pts.push_back(polar(c, r, from + (to - from) * i / steps));
    return polygon(std::move(pts));
}

Shape star(Vec2 c, float outer, float inner, int points, float turn)
{
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i)
        pts.push_back(polar(c, i % 2 ? inner : outer, turn - kPi / 2 + i * kPi / points));
    return polygon(std::move(pts));
}

Shape unite(const Shape& a, const Shape& b)
{
    return {[a, b](Vec2 p) { return std::min(a(p), b(p)); }, a.bounds.united(b.bounds)};
}

Shape group(std::vector<Shape> shapes)
{
    if (shapes.empty())
        return {[](Vec2) { return 1e9f; }, {0, 0, 0, 0}};
    Box bounds = shapes.front().bounds;
    for (const Shape& s : shapes)
        bounds = bounds.united(s.bounds);
    auto shared = std::make_shared<const std::vector<Shape>>(std::move(shapes));
    return {[shared](Vec2 p) {
                float d = std::numeric_limits<float>::max();
                for (const Shape& s : *shared)
                    if (s.bounds.distance(p) < d)
                        d = std::min(d, s(p));
                return d;
            },
            bounds};
}

Shape subtract(const Shape& a, const Shape& cut)
{
    // Negating the cut turns its inside into outside; the result can only lie within a, so a's box
    // still holds.
    return {[a, cut](Vec2 p) { return std::max(a(p), -cut(p)); }, a.bounds};
}

Shape intersect(const Shape& a, const Shape& b)
{
    return {[a, b](Vec2 p) { return std::max(a(p), b(p)); }, a.bounds.intersected(b.bounds)};
}

Shape translated(const Shape& s, Vec2 by)
{
    // The query point is moved back by the offset instead of moving the shape.
    return {[s, by](Vec2 p) { return s(p - by); },
            {s.bounds.x0 + by.x, s.bounds.y0 + by.y, s.bounds.x1 + by.x, s.bounds.y1 + by.y}};
}

Shape rotated(const Shape& s, Vec2 pivot, float radians)
{
    // The box around the rotated corners encloses the rotated shape, though it may be looser than
    // the shape itself.
    std::vector<Vec2> corners{{s.bounds.x0, s.bounds.y0}, {s.bounds.x1, s.bounds.y0},
                              {s.bounds.x0, s.bounds.y1}, {s.bounds.x1, s.bounds.y1}};
    for (Vec2& c : corners)
        c = pivot + rotate(c - pivot, radians);
    return {[s, pivot, radians](Vec2 p) { return s(pivot + rotate(p - pivot, -radians)); },
            pointsBounds(corners)};
}

Shape scaled(const Shape& s, Vec2 pivot, float k)
{
    Box b = s.bounds;
    // The point is scaled into the member's space and the distance is scaled back out, so
    // distances stay in outer design units.
    return {[s, pivot, k](Vec2 p) { return s(pivot + (p - pivot) * (1 / k)) * k; },
            {pivot.x + (b.x0 - pivot.x) * k, pivot.y + (b.y0 - pivot.y) * k,
             pivot.x + (b.x1 - pivot.x) * k, pivot.y + (b.y1 - pivot.y) * k}};
}

Shape grown(const Shape& s, float amount)
{
    // The box only ever widens; a shrunk shape keeps its old box, which still encloses it.
    return {[s, amount](Vec2 p) { return s(p) - amount; }, s.bounds.grown(std::max(amount, 0.0f))};
}

Shape wobbled(const Shape& s, float amplitude, float frequency, unsigned seed)
{
    return {[s, amplitude, frequency, seed](Vec2 p) {
                // Noise in 0..1 is mapped to -1..1, so the edge moves by up to amplitude either
                // way, which matches the grown box.
                float n = valueNoise(p * frequency, seed) * 2 - 1;
                return s(p) + n * amplitude;
            },
            s.bounds.grown(amplitude)};
}

} // namespace art
