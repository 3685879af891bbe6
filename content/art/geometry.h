#pragma once
// Shapes as signed distance functions in design units (negative inside), each with a bounding
// box so that drawing only visits the pixels it may cover. The distance gives exact antialiased
// coverage, outlines and bevels at any scale.

#include <cmath>
#include <functional>
#include <vector>

namespace art {

struct Vec2 {
    float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
inline Vec2 rotate(Vec2 p, float radians)
{
    float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
// The point at `radians` on a circle (0 points right, angles turn clockwise on screen).
inline Vec2 polar(Vec2 centre, float radius, float radians)
{
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

constexpr float kPi = 3.14159265358979f;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Box united(const Box& o) const;
    Box intersected(const Box& o) const;
    // Distance from p to the box (0 inside); a lower bound of any shape's distance inside it.
    float distance(Vec2 p) const;
};

struct Shape {
    std::function<float(Vec2)> distance;
    Box bounds;
    float operator()(Vec2 p) const { return distance(p); }
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii);
Shape rect(Box box);
Shape roundedRect(Box box, float radius);
Shape polygon(std::vector<Vec2> points); // any simple polygon, either winding
Shape line(Vec2 a, Vec2 b, float width); // round caps
Shape polyline(std::vector<Vec2> points, float width);
Shape ring(Vec2 centre, float radius, float width);
// A circle sector between two angles (radians, clockwise on screen), as a pie slice.
Shape pie(Vec2 centre, float radius, float from, float to);
Shape star(Vec2 centre, float outer, float inner, int points, float turn);

Shape unite(const Shape& a, const Shape& b);
Shape group(std::vector<Shape> shapes); // union of many, skipping far-away members
Shape subtract(const Shape& a, const Shape& cut);
Shape intersect(const Shape& a, const Shape& b);
Shape translated(const Shape& s, Vec2 by);
Shape rotated(const Shape& s, Vec2 pivot, float radians);
Shape scaled(const Shape& s, Vec2 pivot, float factor);
Shape grown(const Shape& s, float amount); // negative shrinks
// Ruffles the outline with smooth noise (organic blobs, crumbling edges).
Shape wobbled(const Shape& s, float amplitude, float frequency, unsigned seed);

} // namespace art
