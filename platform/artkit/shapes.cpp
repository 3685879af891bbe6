/*
 * Builds QPainterPath outlines from a centre or a frame given by the caller, for drawing with the
 * shading helpers. Polygon shapes place their vertices with onCircle, clockwise from straight up;
 * lumpPath turns seeded random radii into a smooth closed curve. The paths hold no painter state
 * and can be reused.
 */
#include "platform/artkit/shapes.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace artkit {

namespace {

QPointF onCircle(QPointF centre, double radius, double degreesFromUp) {
    const double radians = degreesFromUp * std::numbers::pi / 180.0;
    // Same convention as the motifs: 0 degrees is up, 90 is right, since screen y grows downward.
    return {centre.x() + radius * std::sin(radians), centre.y() - radius * std::cos(radians)};
}

} // namespace

QPainterPath circlePath(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath regularPolygon(QPointF centre, double radius, int corners, double rotationDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i)
        polygon << onCircle(centre, radius, rotationDegrees + 360.0 * i / corners);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath starPath(QPointF centre, double outerRadius, double innerRadius, int points) {
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i)
        polygon << onCircle(centre, i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / points);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(const QRectF& r) {
    QPainterPath path;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // The path starts at the bottom tip, climbs the left lobe, dips at 0.24 height in the middle,
    // runs over the right lobe and returns. Control points at -0.02 and 1.02 width let the lobes
    // bulge slightly outside r.
    path.moveTo(x + w * 0.5, y + h);
    path.cubicTo(x + w * 0.1, y + h * 0.72, x - w * 0.02, y + h * 0.42, x + w * 0.06, y + h * 0.2);
    path.cubicTo(x + w * 0.16, y - h * 0.04, x + w * 0.44, y - h * 0.02, x + w * 0.5, y + h * 0.24);
    path.cubicTo(x + w * 0.56, y - h * 0.02, x + w * 0.84, y - h * 0.04, x + w * 0.94, y + h * 0.2);
    path.cubicTo(x + w * 1.02, y + h * 0.42, x + w * 0.9, y + h * 0.72, x + w * 0.5, y + h);
    path.closeSubpath();
    return path;
}

QPainterPath crescentPath(QPointF centre, double radius, double cut) {
    const QPainterPath whole = circlePath(centre, radius);
    // The bite moves right by radius times cut and up by 0.35 of that. With cut 0 it is concentric
    // and leaves a ring 0.1 radius wide.
    const QPainterPath bite = circlePath(centre + QPointF(radius * cut, -radius * cut * 0.35), radius * 0.9);
    return whole.subtracted(bite);
}

QPainterPath plusPath(QPointF centre, double size, double thickness) {
    QPainterPath path;
    // Winding fill makes the overlap solid, and simplified merges both bars into one outline, so a
    // stroke does not cross the middle.
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(centre.x() - size / 2, centre.y() - thickness / 2, size, thickness), 2, 2);
    path.addRoundedRect(QRectF(centre.x() - thickness / 2, centre.y() - size / 2, thickness, size), 2, 2);
    return path.simplified();
}

QPainterPath lumpPath(QPointF centre, double radius, double wobble, int bumps, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> spread(-1.0, 1.0);
    // Each bump's radius lies within radius * (1 +/- wobble), and the same seed gives the same
    // shape. Example: radius 10 with wobble 0.09 gives 9.1 to 10.9.
    std::vector<double> radii(static_cast<std::size_t>(bumps));
    for (double& value : radii)
        value = radius * (1.0 + wobble * spread(generator));
    // A smooth closed curve through the bump points (Catmull-Rom turned into cubic segments).
    const auto point = [&](int i) {
        const int n = bumps;
        // The double modulo wraps negative indices, so -1 becomes n-1 and the closing segments use
        // neighbours across the seam.
        const int k = ((i % n) + n) % n;
        return onCircle(centre, radii[static_cast<std::size_t>(k)], 360.0 * k / n);
    };
    QPainterPath path;
    path.moveTo(point(0));
    for (int i = 0; i < bumps; ++i) {
        const QPointF p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
        // Catmull-Rom to cubic Bezier: control points p1 + (p2 - p0) / 6 and p2 - (p3 - p1) / 6,
        // so the curve passes through every bump point with matching tangents.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

} // namespace artkit
