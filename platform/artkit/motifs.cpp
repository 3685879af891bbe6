/*
 * Draws two motifs onto a caller's QPainter with the shading helpers. Angles count clockwise from
 * straight up, so light from the top left is at -45 degrees. drawCutGem paints crown facets, a
 * table, facet edges and an outline, each over the last, then a sparkle; drawBoulder fills a
 * seeded lumpy outline and paints speckles and cracks clipped to it. Each motif saves and restores
 * the painter state around its drawing.
 */
#include "platform/artkit/motifs.h"

#include "platform/artkit/shading.h"
#include "platform/artkit/shapes.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>
#include <random>

namespace artkit {

namespace {

QPointF corner(QPointF centre, double radius, double degreesFromUp) {
    const double radians = degreesFromUp * std::numbers::pi / 180.0;
    // Screen y grows downward, so the cosine is subtracted: 0 degrees points up, 90 points right.
    return {centre.x() + radius * std::sin(radians), centre.y() - radius * std::cos(radians)};
}

// Brightness of a facet whose outward direction points `degreesFromUp`: facets turned to the
// top left (-45 degrees) catch the light.
double facetLight(double degreesFromUp) {
    // Example: -45 gives cos 0, so 1.0; 45 gives 0.5; 135 gives cos 180, so 0.
    const double radians = (degreesFromUp + 45.0) * std::numbers::pi / 180.0;
    return 0.5 + 0.5 * std::cos(radians);
}

} // namespace

void drawCutGem(QPainter& painter, QPointF centre, double radius, const QColor& base, int corners,
                double rotationDegrees) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // With the default 8 corners the step is 45 degrees, and the default rotation of 22.5 is half
    // a step, which puts a flat side on top.
    const double step = 360.0 / corners;
    const double tableRadius = radius * 0.52;
    const QColor light = mix(base, Qt::white, 0.6), dark = mix(base, Qt::black, 0.55);

    // Crown facets: between the outline and the table, two triangles per side.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < corners; ++i) {
        const double a0 = rotationDegrees + step * i, a1 = a0 + step, mid = a0 + step / 2;
        const QPointF outer0 = corner(centre, radius, a0), outer1 = corner(centre, radius, a1);
        const QPointF inner0 = corner(centre, tableRadius, a0), inner1 = corner(centre, tableRadius, a1);
        const QPointF outerMid = corner(centre, radius * 0.97, mid);
        const double lightLevel = facetLight(mid);
        QPolygonF left, right;
        left << outer0 << outerMid << inner0;
        right << outerMid << outer1 << inner1 << inner0;
        // The two pieces of a side get different shades so they read as separate facets: at
        // lightLevel 1 they sit 0.95 and 0.75 of the way from dark to light.
        painter.setBrush(mix(dark, light, lightLevel * 0.9 + 0.05));
        painter.drawPolygon(left);
        painter.setBrush(mix(dark, light, lightLevel * 0.75));
        painter.drawPolygon(right);
    }
    // The table: a flat top lit evenly, brighter towards the light.
    QLinearGradient table(corner(centre, tableRadius, -45), corner(centre, tableRadius, 135));
    // The gradient runs from the table's -45 degree point to its 135 degree point, top left to
    // lower right, following the light.
    table.setColorAt(0.0, mix(base, Qt::white, 0.45));
    table.setColorAt(1.0, mix(base, Qt::black, 0.1));
    painter.setBrush(table);
    painter.drawPath(regularPolygon(centre, tableRadius, corners, rotationDegrees));
    // Facet edges, then the outline.
    painter.setPen(QPen(mix(base, Qt::white, 0.25), 0.6));
    for (int i = 0; i < corners; ++i) {
        const double a0 = rotationDegrees + step * i;
        // Edges run only along the corner directions, from outline to table, over the already
        // filled facets.
        painter.drawLine(corner(centre, radius, a0), corner(centre, tableRadius, a0));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outlineFor(base), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(regularPolygon(centre, radius, corners, rotationDegrees));
    painter.restore();
    // Drawn after restore; addSparkle saves and restores its own state.
    addSparkle(painter, corner(centre, tableRadius * 0.9, -40), radius * 0.38);
}

void drawBoulder(QPainter& painter, QPointF centre, double radius, const QColor& base, unsigned seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = lumpPath(centre, radius, 0.09, 9, seed);
    fillLit(painter, outline, base, 1.7);
    // Clipping keeps speckles and the crack starts, which begin at 1.05 radius, inside the
    // boulder.
    painter.setClipPath(outline);
    // A seed derived differently from lumpPath's keeps the speckles from reusing the outline's
    // random sequence; unsigned arithmetic wraps on overflow.
    std::mt19937 generator(seed * 7919u + 17u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Speckles: small pits, darker than the face, with a light rim on their lower right.
    for (int i = 0; i < 9; ++i) {
        // Taking the square root of a uniform value spreads speckles evenly over the disc area
        // instead of crowding the middle.
        const double angle = unit(generator) * 360.0, distance = std::sqrt(unit(generator)) * radius * 0.75;
        const QPointF at = corner(centre, distance, angle);
        const double size = radius * (0.05 + 0.07 * unit(generator));
        painter.setPen(Qt::NoPen);
        painter.setBrush(mix(base, Qt::white, 0.25));
        // The light disc, offset to the lower right, goes first and the dark pit over it, so only
        // a light crescent shows on the lower right.
        painter.drawEllipse(at + QPointF(size * 0.4, size * 0.4), size, size);
        painter.setBrush(mix(base, Qt::black, 0.45));
        painter.drawEllipse(at, size, size);
    }
    // Two cracks running from the rim towards the middle.
    painter.setPen(QPen(mix(base, Qt::black, 0.6), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 2; ++i) {
        // Crack angles fall in 100..140 and 240..280 degrees. They use generator values after the
        // 27 drawn for speckles, so changing the speckle count changes the cracks.
        const double angle = 100.0 + 140.0 * i + unit(generator) * 40.0;
        QPainterPath crack;
        crack.moveTo(corner(centre, radius * 1.05, angle));
        crack.lineTo(corner(centre, radius * 0.6, angle + 12.0));
        crack.lineTo(corner(centre, radius * 0.35, angle - 6.0));
        painter.drawPath(crack);
    }
    painter.restore();
}

} // namespace artkit
