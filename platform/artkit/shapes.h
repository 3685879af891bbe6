#pragma once
// Outlines of the shapes small game pictures are built from, as painter paths.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace artkit {

QPainterPath circlePath(QPointF centre, double radius);
// Corners on a circle; the first corner points up, turned by `rotationDegrees` clockwise.
QPainterPath regularPolygon(QPointF centre, double radius, int corners, double rotationDegrees = 0);
QPainterPath starPath(QPointF centre, double outerRadius, double innerRadius, int points);
QPainterPath heartPath(const QRectF& bounds);
// A moon: a circle with a circle of the same size cut away, shifted right by `cut` radii.
QPainterPath crescentPath(QPointF centre, double radius, double cut = 0.55);
QPainterPath plusPath(QPointF centre, double size, double thickness);
// An uneven round outline, for rocks and cells: the radius wanders by up to `wobble` of itself
// over `bumps` bumps, chosen by `seed`.
QPainterPath lumpPath(QPointF centre, double radius, double wobble, int bumps, unsigned seed);

} // namespace artkit
