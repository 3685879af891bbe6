#pragma once
// Shading for small game pictures: light falls from the top left, shapes carry a dark outline.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace artkit {

// `a` blended towards `b` by t (0: a, 1: b).
QColor mix(const QColor& a, const QColor& b, double t);
// The dark outline colour for a surface of colour `base`.
QColor outlineFor(const QColor& base);

// A rounded surface lit from the top left: bright near the upper left, `base` in the middle,
// dark towards the lower right of `bounds`.
QRadialGradient litGradient(const QRectF& bounds, const QColor& base);

// Fills `shape` with the lit gradient of its bounds and strokes it with a dark outline.
void fillLit(QPainter& painter, const QPainterPath& shape, const QColor& base, double outlineWidth = 1.5);
// Fills with one flat colour and a dark outline.
void fillFlat(QPainter& painter, const QPainterPath& shape, const QColor& colour, double outlineWidth = 1.5);
// A soft white glint, strongest at `centre`, gone at `radius`; `strength` 0..1.
void addGlint(QPainter& painter, QPointF centre, double radius, double strength = 0.8);
// A small four-pointed sparkle.
void addSparkle(QPainter& painter, QPointF centre, double size, const QColor& colour = Qt::white);

} // namespace artkit
