/*
 * Blends colours and fills QPainter paths under one lighting rule: light from the top left and a
 * dark outline derived from the fill colour. mix underlies every other colour here. Each fill and
 * highlight saves and restores the painter, so the caller's pen, brush and hints come back
 * unchanged.
 */
#include "platform/artkit/shading.h"

#include "platform/artkit/shapes.h"

#include <algorithm>

namespace artkit {

QColor mix(const QColor& a, const QColor& b, double t) {
    // Out-of-range t is clamped, so mix never extrapolates; alpha is blended like the colour
    // channels.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Going 78% of the way to near-black keeps a trace of the base hue in the outline.
QColor outlineFor(const QColor& base) { return mix(base, QColor(8, 6, 12), 0.78); }

QRadialGradient litGradient(const QRectF& bounds, const QColor& base) {
    // Example: bounds (0,0,20,20) give centre (10,10), radius 12.4 and focal point (6.4,5.6).
    const QPointF light(bounds.left() + bounds.width() * 0.32, bounds.top() + bounds.height() * 0.28);
    QRadialGradient gradient(bounds.center(), std::max(bounds.width(), bounds.height()) * 0.62, light);
    // The highlight sits at the focal point, base holds at 35%, and the colour darkens to 55%
    // black at the rim.
    gradient.setColorAt(0.0, mix(base, Qt::white, 0.55));
    gradient.setColorAt(0.35, base);
    gradient.setColorAt(0.8, mix(base, Qt::black, 0.35));
    gradient.setColorAt(1.0, mix(base, Qt::black, 0.55));
    return gradient;
}

void fillLit(QPainter& painter, const QPainterPath& shape, const QColor& base, double outlineWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An outline width of 0 or less draws no outline at all.
    painter.setPen(outlineWidth > 0 ? QPen(outlineFor(base), outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                    : QPen(Qt::NoPen));
    painter.setBrush(litGradient(shape.boundingRect(), base));
    painter.drawPath(shape);
    painter.restore();
}

void fillFlat(QPainter& painter, const QPainterPath& shape, const QColor& colour, double outlineWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outlineWidth > 0
                       ? QPen(outlineFor(colour), outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen));
    painter.setBrush(colour);
    painter.drawPath(shape);
    painter.restore();
}

void addGlint(QPainter& painter, QPointF centre, double radius, double strength) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(centre, radius);
    // Strength is clamped to 0..1; the default 0.8 gives alpha 204 at the centre.
    glow.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(255 * std::clamp(strength, 0.0, 1.0))));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void addSparkle(QPainter& painter, QPointF centre, double size, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // An inner radius of 0.22 of the size makes four thin arms.
    painter.drawPath(starPath(centre, size, size * 0.22, 4));
    painter.restore();
}

} // namespace artkit
