/*
 * Paints the memory game's pictures with QPainter onto artkit canvases and converts them into
 * worlddata pictures. Both card sides share one rounded outline, inset 2.5 pixels in the 60-pixel
 * square, and become opaque pictures. Each symbol takes a shape and a colour from its number and
 * is drawn lit, with a shadow and a glint, on a 40-pixel canvas. It is then keyed against the card
 * front colour. Each painter lives in its own block, so it has finished before its canvas is
 * converted.
 */
#include "memory/memoryart.h"

#include "memory/memorygame.h"
#include "platform/artkit/keyedpicture.h"
#include "platform/artkit/motifs.h"
#include "platform/artkit/shading.h"
#include "platform/artkit/shapes.h"

#include <QPainter>

namespace memory {

namespace {

using artkit::mix;

constexpr int kSymbolSize = 40;
const QRectF kCardFace(2.5, 2.5, 55, 55); // a black gap remains between neighbouring cards
constexpr double kCardCorner = 6.0;

enum class Shape { Circle, Square, Triangle, Star, Heart, Plus, Moon };
constexpr int kShapes = 7;
constexpr int kColours = 5;

// Picked by index % kColours, so consecutive symbols cycle through all five colours before the
// shape changes.
const QColor kColours5[kColours] = {QColor(226, 52, 52), QColor(248, 196, 40), QColor(52, 168, 72),
                                    QColor(40, 118, 226), QColor(150, 72, 208)};

// Every path fits the 40 x 40 symbol canvas around its centre (20, 20); some shapes are offset
// from that centre by a few pixels.
QPainterPath shapePath(Shape shape) {
    const QPointF centre(20, 20);
    switch (shape) {
    case Shape::Circle:
        return artkit::circlePath(centre, 15.5);
    case Shape::Square: {
        QPainterPath path;
        path.addRoundedRect(QRectF(5.5, 5.5, 29, 29), 4.5, 4.5);
        return path;
    }
    case Shape::Triangle:
        return artkit::regularPolygon(centre + QPointF(0, 3.5), 19, 3);
    case Shape::Star:
        return artkit::starPath(centre + QPointF(0, 1.5), 18.5, 8, 5);
    case Shape::Heart:
        return artkit::heartPath(QRectF(3, 5, 34, 31));
    case Shape::Plus:
        return artkit::plusPath(centre, 33, 11);
    case Shape::Moon:
        return artkit::crescentPath(centre + QPointF(-2, 0), 16.5, 0.55);
    }
    return {};
}

QPainterPath cardOutline() {
    QPainterPath path;
    path.addRoundedRect(kCardFace, kCardCorner, kCardCorner);
    return path;
}

} // namespace

worlddata::Picture makeCardBack() {
    QImage canvas = artkit::newCanvas(kCardSize, kCardSize);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor blue(30, 62, 150);
        const QPainterPath card = cardOutline();
        QLinearGradient face(kCardFace.topLeft(), kCardFace.bottomRight());
        face.setColorAt(0.0, mix(blue, Qt::white, 0.25));
        face.setColorAt(1.0, mix(blue, Qt::black, 0.35));
        painter.setPen(QPen(mix(blue, Qt::black, 0.7), 1.5));
        painter.setBrush(face);
        painter.drawPath(card);
        // A lattice of diamonds inside a gold frame.
        const QRectF inner = kCardFace.adjusted(5, 5, -5, -5);
        painter.save();
        painter.setClipRect(inner);
        painter.setPen(QPen(QColor(120, 160, 255, 110), 1.0));
        for (double offset = -60; offset <= 60; offset += 8) {
            painter.drawLine(QPointF(inner.left() + offset, inner.top()), QPointF(inner.left() + offset + 60, inner.top() + 60));
            painter.drawLine(QPointF(inner.right() - offset, inner.top()), QPointF(inner.right() - offset - 60, inner.top() + 60));
        }
        // Restoring drops the clip, so the frame and the gem below are drawn unclipped.
        painter.restore();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(120, 90, 20), 2.4));
        painter.drawRoundedRect(inner, 3, 3);
        painter.setPen(QPen(QColor(236, 196, 80), 1.2));
        painter.drawRoundedRect(inner, 3, 3);
        // A gem in the middle on a dark medallion.
        artkit::fillLit(painter, artkit::circlePath(QPointF(30, 30), 11.5), QColor(20, 36, 90), 1.4);
        artkit::drawCutGem(painter, QPointF(30, 30), 9, QColor(250, 196, 50), 8);
        // A soft sheen across the top left.
        artkit::addGlint(painter, QPointF(16, 14), 14, 0.22);
    }
    return artkit::toOpaquePicture(canvas, 0x000000);
}

worlddata::Picture makeCardFront() {
    QImage canvas = artkit::newCanvas(kCardSize, kCardSize);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ivory = QColor::fromRgb(kCardFrontColour);
        QRadialGradient face(QPointF(30, 30), 40, QPointF(18, 16));
        face.setColorAt(0.0, mix(ivory, Qt::white, 0.6));
        face.setColorAt(0.45, ivory);
        face.setColorAt(1.0, mix(ivory, QColor(150, 130, 100), 0.5));
        painter.setPen(QPen(QColor(90, 76, 56), 1.5));
        painter.setBrush(face);
        painter.drawPath(cardOutline());
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(200, 180, 140), 1.0));
        painter.drawRoundedRect(kCardFace.adjusted(3.5, 3.5, -3.5, -3.5), 4, 4);
    }
    return artkit::toOpaquePicture(canvas, 0x000000);
}

worlddata::Picture makeSymbol(int symbol) {
    // Maps symbols 1..35 to indices 0..34. Symbol 1 gives index 0, a circle in the first colour.
    // Symbol 6 gives index 5, shape 1 (square) in colour 0. Symbol 35 gives index 34, a moon in
    // the fifth colour. Symbol 0 wraps to 34, the same as 35.
    const int index = (symbol - 1 + kSymbols) % kSymbols;
    const auto shape = static_cast<Shape>(index / kColours);
    const QColor colour = kColours5[index % kColours];
    QImage canvas = artkit::newCanvas(kSymbolSize, kSymbolSize);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath path = shapePath(shape);
        // A soft drop shadow on the card, then the lit shape and a glint.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(90, 70, 40, 70));
        // The shadow is the same path shifted 1.6 right and 1.8 down in translucent brown, drawn
        // before the shape so the shape covers most of it.
        painter.drawPath(path.translated(1.6, 1.8));
        artkit::fillLit(painter, path, colour, 1.8);
        const QRectF bounds = path.boundingRect();
        // The glint sits 32% across and 30% down the shape's bounding box, with a radius of a
        // fifth of its width.
        artkit::addGlint(painter, bounds.topLeft() + QPointF(bounds.width() * 0.32, bounds.height() * 0.3),
                         bounds.width() * 0.2, 0.55);
    }
    static_assert(kShapes * kColours == kSymbols);
    return artkit::toKeyedPicture(canvas, kCardFrontColour, 40);
}

} // namespace memory
