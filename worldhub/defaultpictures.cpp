#include "worldhub/defaultpictures.h"

#include "platform/artkit/keyedpicture.h"
#include "platform/jpeg.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

namespace worldhub {

namespace {

// A fixed sequence of numbers, so the pictures are the same on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    double between(double low, double high) {
        state_ = state_ * 1664525u + 1013904223u;
        return low + (high - low) * ((state_ >> 8) / double(1u << 24));
    }

private:
    std::uint32_t state_;
};

// A jagged band of rock along the top (ceiling) or the bottom (floor) of the picture.
void drawRockBand(QPainter& painter, int width, int height, bool ceiling, double depth, QColor light, QColor dark,
                  Dice& dice) {
    QPainterPath band;
    const double edge = ceiling ? 0 : height;
    band.moveTo(0, edge);
    for (double x = 0; x <= width + 40; x += dice.between(28, 64)) {
        // Now and then a long stalactite or a pointed mound.
        const double reach = dice.between(0.3, 1.0) * depth * (dice.between(0, 1) < 0.2 ? 1.9 : 1.0);
        band.lineTo(x, ceiling ? reach : height - reach);
    }
    band.lineTo(width, edge);
    band.closeSubpath();
    QLinearGradient shade(0, ceiling ? 0 : height - depth * 2, 0, ceiling ? depth * 2 : height);
    shade.setColorAt(0, ceiling ? dark : light);
    shade.setColorAt(1, ceiling ? light : dark);
    painter.setPen(QPen(dark.darker(160), 3));
    painter.setBrush(shade);
    painter.drawPath(band);
}

void drawBoulder(QPainter& painter, QPointF centre, double radius) {
    QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
    shade.setColorAt(0, QColor(168, 160, 150));
    shade.setColorAt(0.6, QColor(92, 86, 82));
    shade.setColorAt(1, QColor(38, 34, 34));
    painter.setPen(QPen(QColor(20, 16, 18), 2));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius * 0.9);
}

void drawGlow(QPainter& painter, QPointF centre, double radius, QColor colour) {
    QRadialGradient glow(centre, radius);
    QColor inner = colour;
    inner.setAlpha(110);
    QColor outer = colour;
    outer.setAlpha(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

// A cut gem seen from the front: a table on top, facets below, light from the top left.
void drawGem(QPainter& painter, QPointF centre, double size, QColor colour) {
    drawGlow(painter, centre, size * 2.2, colour);
    const double w = size, h = size * 1.1;
    const QPointF top[] = {centre + QPointF(-w * 0.5, -h * 0.45), centre + QPointF(w * 0.5, -h * 0.45),
                           centre + QPointF(w, -h * 0.1), centre + QPointF(0, h),
                           centre + QPointF(-w, -h * 0.1)};
    painter.setPen(QPen(colour.darker(260), 2));
    painter.setBrush(colour.darker(130));
    painter.drawPolygon(top, 5);
    const QPointF crown[] = {top[0], top[1], top[2], top[4]};
    painter.setBrush(colour.lighter(135));
    painter.drawPolygon(crown, 4);
    const QPointF leftFacet[] = {top[4], centre + QPointF(-w * 0.3, -h * 0.1), top[3]};
    painter.setBrush(colour.lighter(115));
    painter.drawPolygon(leftFacet, 3);
    const QPointF shine[] = {top[0], centre + QPointF(-w * 0.1, -h * 0.45), centre + QPointF(-w * 0.45, -h * 0.1)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawPolygon(shine, 3);
}

void drawSparkle(QPainter& painter, QPointF centre, double size) {
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -size));
    star.lineTo(centre + QPointF(size * 0.18, -size * 0.18));
    star.lineTo(centre + QPointF(size, 0));
    star.lineTo(centre + QPointF(size * 0.18, size * 0.18));
    star.lineTo(centre + QPointF(0, size));
    star.lineTo(centre + QPointF(-size * 0.18, size * 0.18));
    star.lineTo(centre + QPointF(-size, 0));
    star.lineTo(centre + QPointF(-size * 0.18, -size * 0.18));
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 220, 220));
    painter.drawPath(star);
}

// The cavern both pictures share: dark depth, rock above and below, boulders and gems.
// `textArea` stays free of gems and sparkles: the game writes there.
QImage drawCavern(int width, int height, std::uint32_t seed, const QRectF& textArea) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Dice dice(seed);

    QLinearGradient depth(0, 0, 0, height);
    depth.setColorAt(0, QColor(26, 20, 48));
    depth.setColorAt(0.55, QColor(14, 12, 28));
    depth.setColorAt(1, QColor(6, 5, 12));
    painter.fillRect(image.rect(), depth);
    drawGlow(painter, QPointF(width * 0.5, height * 0.42), width * 0.45, QColor(70, 60, 140));

    // Far rock, then near rock: the near bands are darker and larger.
    drawRockBand(painter, width, height, true, 70, QColor(62, 54, 84), QColor(30, 26, 44), dice);
    drawRockBand(painter, width, height, false, 60, QColor(58, 50, 74), QColor(26, 22, 38), dice);
    drawRockBand(painter, width, height, true, 40, QColor(44, 38, 58), QColor(18, 15, 26), dice);

    // Boulders rest on the floor, left to right with gaps between them.
    for (double x = dice.between(20, 80); x < width - 40; x += dice.between(90, 170)) {
        const double radius = dice.between(16, 28);
        drawBoulder(painter, QPointF(x, height - 34 - radius * 0.6), radius);
    }
    const QRectF keepFree = textArea.adjusted(-40, -40, 40, 40);
    const QColor gems[] = {QColor(60, 170, 255), QColor(80, 220, 140), QColor(240, 80, 90), QColor(250, 200, 70)};
    for (int placed = 0; placed < 9;) {
        const QPointF at(dice.between(40, width - 40), dice.between(height * 0.18, height * 0.8));
        const double size = dice.between(9, 17);
        if (keepFree.contains(at))
            continue;
        drawGem(painter, at, size, gems[placed++ % 4]);
    }
    for (int placed = 0; placed < 24;) {
        const QPointF at(dice.between(0, width), dice.between(height * 0.1, height * 0.9));
        const double size = dice.between(2, 6);
        if (keepFree.contains(at))
            continue;
        drawSparkle(painter, at, size);
        ++placed;
    }
    return image;
}

// A quiet panel with a thin frame, where the game writes its texts over the picture.
void drawTextPanel(QPainter& painter, const QRectF& area, double radius) {
    painter.setPen(QPen(QColor(200, 170, 90, 200), 2));
    painter.setBrush(QColor(8, 6, 16, 190));
    painter.drawRoundedRect(area, radius, radius);
}

// The cavern with a panel over the place where the game writes its texts.
worlddata::Picture pictureWithTextPanel(int width, int height, std::uint32_t seed, const QRectF& textArea,
                                        double cornerRadius) {
    QImage image = drawCavern(width, height, seed, textArea);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawTextPanel(painter, textArea, cornerRadius);
    painter.end();
    return artkit::toOpaquePicture(image, 0);
}

} // namespace

worlddata::Picture defaultLoadingPicture() {
    // The game's status line runs along the bottom left.
    return pictureWithTextPanel(800, 600, 20261213u, QRectF(2, 560, 520, 36), 8);
}

worlddata::Picture defaultChangePicture() {
    // The caption of the coming level is written inside (218, 358) to (700, 430).
    return pictureWithTextPanel(900, 600, 31415926u, QRectF(200, 342, 518, 104), 14);
}

const std::vector<std::uint8_t>& defaultLoadingJpeg() {
    static const std::vector<std::uint8_t> bytes = platform::encodeJpeg(defaultLoadingPicture(), 88);
    return bytes;
}

const std::vector<std::uint8_t>& defaultChangeJpeg() {
    static const std::vector<std::uint8_t> bytes = platform::encodeJpeg(defaultChangePicture(), 88);
    return bytes;
}

} // namespace worldhub
