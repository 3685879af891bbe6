#pragma once
// Ready-made motifs of a cave game drawn with the shading rules: cut gems and boulders.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace artkit {

// A gem seen from above in a brilliant cut: a table in the middle and facets around it, each
// lit by how much it faces the top left. `corners` is the number of sides of its outline.
void drawCutGem(QPainter& painter, QPointF centre, double radius, const QColor& base, int corners = 8,
                double rotationDegrees = 22.5);

// A round, uneven boulder with a lit face, a few cracks and speckles; `seed` varies its outline.
void drawBoulder(QPainter& painter, QPointF centre, double radius, const QColor& base, unsigned seed);

} // namespace artkit
