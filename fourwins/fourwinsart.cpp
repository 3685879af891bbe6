/*
 * Paints the board cell and two kinds of piece, a diamond and a stone, each in one look per tile
 * set, as antialiased vector drawings on a fresh canvas. Pieces go through piece(), which hands a
 * painter to a drawing lambda, finishes painting and keys the canvas against black with a soft
 * alpha edge. The board cell does the same steps inline, with its own matte and threshold. Pieces
 * have radius 15.5 and the board's hole 16.5, so a piece shown behind a hole fits inside it.
 * Shapes and shading come from artkit helpers, and most highlights sit at the top left.
 */
#include "fourwins/fourwinsart.h"

#include "fourwins/fourwinsgame.h"
#include "platform/artkit/keyedpicture.h"
#include "platform/artkit/motifs.h"
#include "platform/artkit/shading.h"
#include "platform/artkit/shapes.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace fourwins {

namespace {

using artkit::mix;

constexpr int kSize = kCellSize;
// Centre of the cell in canvas pixels; every piece and the board's hole are drawn around it.
const QPointF kCentre(20.0, 20.0);
// One pixel smaller than the hole, so a piece seen behind the board stays inside the hole's rim.
constexpr double kPieceRadius = 15.5;
constexpr double kHoleRadius = 16.5;
// Pieces are always seen against black: above the board, and behind the board's holes.
constexpr std::uint32_t kMatte = 0x000000;
constexpr int kSoftEdge = 40; // alpha below this is transparent; above it blends into the matte

// Angles run clockwise from straight up because canvas y grows downwards: 0 degrees gives (x, y -
// r), 90 gives (x + r, y). Used for the gear's teeth.
QPointF polar(double radius, double degreesFromUp, QPointF centre = kCentre) {
    const double radians = degreesFromUp * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::sin(radians), centre.y() - radius * std::cos(radians)};
}

// The painter lives in its own block, so it has finished painting before the canvas is keyed
// against black, with alpha below kSoftEdge dropped.
template <typename Draw>
worlddata::Picture piece(Draw draw) {
    QImage canvas = artkit::newCanvas(kSize, kSize);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    return artkit::toKeyedPicture(canvas, kMatte, kSoftEdge);
}

// A glossy ball: pearls and marble.
void drawBall(QPainter& painter, const QColor& base) {
    artkit::fillLit(painter, artkit::circlePath(kCentre, kPieceRadius), base, 1.6);
}

void drawIceBlock(QPainter& painter) {
    const QColor ice(150, 200, 235);
    QPainterPath block;
    block.addRoundedRect(QRectF(5, 5, 30, 30), 6, 6);
    artkit::fillLit(painter, block, ice, 1.6);
    // Frost cracks and a bright bevel along the lit edges.
    painter.setPen(QPen(QColor(240, 250, 255, 200), 1.0));
    painter.drawLine(QPointF(10, 28), QPointF(17, 20));
    painter.drawLine(QPointF(17, 20), QPointF(16, 13));
    painter.drawLine(QPointF(17, 20), QPointF(26, 23));
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.4));
    // The bevel lines run 2.5 pixels inside the block's top and left edges, the lit sides, and
    // stop short of the rounded corners.
    painter.drawLine(QPointF(9, 7.5), QPointF(30, 7.5));
    painter.drawLine(QPointF(7.5, 9), QPointF(7.5, 30));
    artkit::addGlint(painter, QPointF(13, 12), 6, 0.7);
}

void drawCell(QPainter& painter) {
    const QColor membrane(46, 125, 91);
    const QPainterPath body = artkit::lumpPath(kCentre, kPieceRadius, 0.07, 7, 3);
    artkit::fillLit(painter, body, membrane, 1.6);
    // Inner plasma, a nucleus and a few organelles.
    artkit::fillLit(painter, artkit::lumpPath(kCentre + QPointF(0.5, 0.5), kPieceRadius - 4, 0.08, 6, 5),
                    QColor(92, 170, 96), 0);
    artkit::fillLit(painter, artkit::circlePath(kCentre + QPointF(2, 1), 5.5), QColor(230, 200, 60), 1.2);
    artkit::fillFlat(painter, artkit::circlePath(QPointF(12, 25), 1.8), QColor(180, 230, 120), 0.8);
    artkit::fillFlat(painter, artkit::circlePath(QPointF(27, 12), 1.6), QColor(180, 230, 120), 0.8);
    artkit::fillFlat(painter, artkit::circlePath(QPointF(13, 14), 1.3), QColor(180, 230, 120), 0.8);
    artkit::addGlint(painter, QPointF(13, 11), 5, 0.55);
}

void drawPearl(QPainter& painter) {
    drawBall(painter, QColor(236, 222, 226));
    // Nacre: a pink-blue sheen across the lower half and a sharp highlight.
    QRadialGradient sheen(QPointF(24, 27), 12);
    sheen.setColorAt(0.0, QColor(170, 210, 255, 90));
    sheen.setColorAt(1.0, QColor(255, 180, 220, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawEllipse(kCentre, kPieceRadius - 1, kPieceRadius - 1);
    artkit::addGlint(painter, QPointF(14, 13), 7, 0.95);
    artkit::addSparkle(painter, QPointF(13.5, 12.5), 3.5);
}

void drawSeaRock(QPainter& painter) {
    const QColor rock(88, 121, 138);
    artkit::drawBoulder(painter, kCentre, kPieceRadius, rock, 11);
    // Barnacles and a tuft of weed.
    for (const QPointF at : {QPointF(25, 14), QPointF(14, 26), QPointF(27, 26)}) {
        // Each barnacle is a lit disc with a dark dot at its middle.
        artkit::fillLit(painter, artkit::circlePath(at, 2.6), QColor(225, 220, 200), 1.0);
        artkit::fillFlat(painter, artkit::circlePath(at, 0.9), QColor(60, 60, 60), 0);
    }
    painter.setPen(QPen(QColor(70, 160, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11, 13), QPointF(13, 9));
    painter.drawLine(QPointF(13, 14), QPointF(16, 9.5));
}

void drawSkullStone(QPainter& painter) {
    const QColor stone(78, 56, 58);
    artkit::drawBoulder(painter, kCentre, kPieceRadius, stone, 5);
    // A skull carved into the face: bone-coloured dome, dark sockets.
    const QColor bone(200, 184, 160);
    QPainterPath skull;
    skull.addEllipse(QPointF(20, 18.5), 8.5, 8);
    skull.addRoundedRect(QRectF(15, 21, 10, 7), 2, 2);
    // simplified() merges the dome and the jaw into one outline; under a path's default odd-even
    // fill their overlap would be left unpainted, and merged they are lit as a single shape.
    artkit::fillLit(painter, skull.simplified(), bone, 1.2);
    artkit::fillFlat(painter, artkit::circlePath(QPointF(16.8, 19), 2.4), QColor(40, 10, 12), 0);
    artkit::fillFlat(painter, artkit::circlePath(QPointF(23.2, 19), 2.4), QColor(40, 10, 12), 0);
    artkit::fillFlat(painter, artkit::regularPolygon(QPointF(20, 23.2), 1.4, 3, 0), QColor(40, 10, 12), 0);
    painter.setPen(QPen(QColor(60, 40, 40), 0.8));
    // Three short lines across the jaw mark the teeth.
    for (double x : {17.5, 20.0, 22.5})
        painter.drawLine(QPointF(x, 25.5), QPointF(x, 28));
}

void drawChip(QPainter& painter) {
    // Gold pins on every side, a green board and a glowing core.
    const QColor gold(225, 180, 60);
    for (int i = 0; i < 4; ++i) {
        // Pin centres at 11.5, 17.2, 22.9 and 28.6, four per side spread about the middle.
        const double offset = 11.5 + i * 5.7;
        for (const QRectF pin : {QRectF(offset - 1.3, 3, 2.6, 6), QRectF(offset - 1.3, 31, 2.6, 6),
                                 QRectF(3, offset - 1.3, 6, 2.6), QRectF(31, offset - 1.3, 6, 2.6)}) {
            QPainterPath path;
            path.addRect(pin);
            artkit::fillLit(painter, path, gold, 0.8);
        }
    }
    // The board is drawn after the pins and covers their inner ends, so the pins seem to come out
    // from under it.
    QPainterPath board;
    board.addRoundedRect(QRectF(7, 7, 26, 26), 3, 3);
    artkit::fillLit(painter, board, QColor(28, 110, 72), 1.5);
    painter.setPen(QPen(QColor(120, 220, 150, 150), 0.8));
    painter.drawLine(QPointF(10, 14), QPointF(15, 14));
    painter.drawLine(QPointF(25, 26), QPointF(30, 26));
    painter.drawLine(QPointF(14, 29), QPointF(14, 25));
    artkit::drawCutGem(painter, kCentre, 7.5, QColor(40, 220, 255), 8);
}

void drawGear(QPainter& painter) {
    const QColor steel(150, 156, 166);
    QPainterPath gear;
    // Winding fill, so each tooth that overlaps the disc adds to it instead of cutting a hole;
    // simplified() later merges them into one outline.
    gear.setFillRule(Qt::WindingFill);
    gear.addEllipse(kCentre, 12, 12);
    for (int i = 0; i < 8; ++i) {
        QPolygonF tooth;
        const double a = i * 45.0;
        // Each tooth is a trapezoid 26 degrees wide at radius 11, inside the disc, narrowing to 16
        // degrees at its tip at radius 16.5, one every 45 degrees.
        tooth << polar(11, a - 13) << polar(16.5, a - 8) << polar(16.5, a + 8) << polar(11, a + 13);
        gear.addPolygon(tooth);
        gear.closeSubpath();
    }
    // The bolt hole of radius 4 is cut out after merging, so it is a real hole in the filled
    // shape.
    gear = gear.simplified().subtracted(artkit::circlePath(kCentre, 4));
    artkit::fillLit(painter, gear, steel, 1.6);
    // A raised hub ring and a bolt hole.
    painter.setPen(QPen(mix(steel, Qt::black, 0.45), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kCentre, 8, 8);
    painter.setPen(QPen(mix(steel, Qt::white, 0.5), 0.8));
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock: this
    // highlight runs from 60 to 180 degrees, over the upper left of a circle of radius 7.4 just
    // inside the hub ring.
    painter.drawArc(QRectF(12.6, 12.6, 14.8, 14.8), 60 * 16, 120 * 16);
}

void drawGraveStone(QPainter& painter) {
    const QColor stone(110, 94, 128);
    artkit::drawBoulder(painter, kCentre, kPieceRadius, stone, 7);
    // A cross cut into it, glowing faintly violet.
    const QPainterPath cross = artkit::plusPath(QPointF(20, 19), 14, 4);
    // A violet copy shifted 0.6 pixels down and right, then the dark cross on top, leaves only a
    // thin violet rim along the lower right edges as the glow.
    artkit::fillFlat(painter, cross.translated(0.6, 0.6), QColor(210, 170, 255), 0);
    artkit::fillFlat(painter, cross, QColor(40, 24, 56), 0);
}

void drawEnergyCrystal(QPainter& painter) {
    // Three shards growing from a common base.
    const QColor energy(60, 235, 200);
    // The outline runs through both base corners, shoulders at 70 percent of the height shifted by
    // 70 percent of the lean, and the tip shifted by the full lean; a pale line along the face
    // catches the light.
    const auto shard = [&](QPointF base, double height, double width, double lean, const QColor& colour) {
        QPolygonF outline;
        const QPointF tip = base + QPointF(lean, -height);
        outline << base + QPointF(-width, 0) << base + QPointF(-width, -height * 0.7) + QPointF(lean * 0.7, 0) << tip
                << base + QPointF(width, -height * 0.7) + QPointF(lean * 0.7, 0) << base + QPointF(width, 0);
        QPainterPath path;
        path.addPolygon(outline);
        path.closeSubpath();
        artkit::fillLit(painter, path, colour, 1.4);
        painter.setPen(QPen(mix(colour, Qt::white, 0.6), 0.8));
        painter.drawLine(base + QPointF(-width * 0.2, -1), tip + QPointF(-width * 0.1, 3));
    };
    shard(QPointF(13, 34), 20, 4.5, -4, mix(energy, Qt::black, 0.15));
    shard(QPointF(28, 34), 19, 4.5, 4, mix(energy, Qt::black, 0.1));
    // The tall middle shard is drawn last so it overlaps the two darker side shards; with its base
    // at 35 and a height of 30, its tip reaches y 5.
    shard(QPointF(20.5, 35), 30, 6, 0, energy);
    artkit::addSparkle(painter, QPointF(18, 12), 4);
}

void drawAsteroid(QPainter& painter) {
    const QColor rock(142, 136, 128);
    const QPainterPath body = artkit::lumpPath(kCentre, kPieceRadius, 0.13, 8, 21);
    artkit::fillLit(painter, body, rock, 1.6);
    painter.save();
    // Clipping to the rock keeps craters near the edge inside its outline; save and restore drop
    // the clip again.
    painter.setClipPath(body);
    for (const auto& [at, radius] : {std::pair{QPointF(15, 15), 4.5}, std::pair{QPointF(25, 23), 5.5},
                                     std::pair{QPointF(13, 27), 3.0}, std::pair{QPointF(26, 12), 2.4}}) {
        // A crater: a light rim on the lower right, a shadowed floor on the upper left.
        artkit::fillFlat(painter, artkit::circlePath(at + QPointF(0.8, 0.8), radius), mix(rock, Qt::white, 0.35), 0);
        // The dark disc covers all of the light one except a crescent at its lower right, which
        // forms the rim; the smaller mid-tone disc then lightens part of the floor.
        artkit::fillFlat(painter, artkit::circlePath(at, radius), mix(rock, Qt::black, 0.35), 0);
        artkit::fillFlat(painter, artkit::circlePath(at + QPointF(0.8, 0.8), radius * 0.6), mix(rock, Qt::black, 0.15), 0);
    }
    painter.restore();
}

void drawLavaRock(QPainter& painter) {
    const QColor basalt(58, 48, 46);
    const QPainterPath body = artkit::lumpPath(kCentre, kPieceRadius, 0.09, 9, 13);
    artkit::fillLit(painter, body, basalt, 1.6);
    painter.save();
    // Clipping here makes the veins, whose ends lie outside the rock, stop at its outline.
    painter.setClipPath(body);
    // Glowing veins: a wide soft orange under a thin yellow core.
    QPainterPath veins;
    veins.moveTo(7, 16);
    veins.lineTo(14, 19);
    veins.lineTo(19, 15);
    veins.lineTo(26, 18);
    veins.lineTo(34, 14);
    // Each moveTo starts a new branch at a point on an earlier stroke, so the veins fork instead
    // of running as one line.
    veins.moveTo(19, 15);
    veins.lineTo(21, 24);
    veins.lineTo(17, 33);
    veins.moveTo(21, 24);
    veins.lineTo(29, 29);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 90, 20, 150), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The same path is stroked twice: first wide and half transparent, then thin and opaque on
    // top.
    painter.drawPath(veins);
    painter.setPen(QPen(QColor(255, 220, 90), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(veins);
    painter.restore();
}

void drawMarble(QPainter& painter) {
    const QColor marble(232, 228, 218);
    drawBall(painter, marble);
    painter.save();
    // Clipped 0.8 pixels inside the ball, so the veins, which start and end outside it, stop short
    // of the rim; the glint is added after restore and so is not clipped.
    painter.setClipPath(artkit::circlePath(kCentre, kPieceRadius - 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 118, 125, 170), 1.1));
    QPainterPath vein;
    vein.moveTo(4, 14);
    vein.cubicTo(12, 10, 16, 24, 24, 20);
    vein.cubicTo(29, 18, 31, 27, 37, 26);
    vein.moveTo(16, 22);
    vein.cubicTo(17, 28, 12, 31, 11, 37);
    painter.drawPath(vein);
    painter.setPen(QPen(QColor(200, 170, 90, 160), 0.8));
    QPainterPath gold;
    gold.moveTo(20, 4);
    gold.cubicTo(23, 10, 28, 9, 36, 12);
    painter.drawPath(gold);
    painter.restore();
    artkit::addGlint(painter, QPointF(14, 13), 6.5, 0.9);
}

} // namespace

worlddata::Picture makeBoardCell() {
    QImage canvas = artkit::newCanvas(kSize, kSize);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor plate(38, 62, 124);
        QPainterPath face;
        face.addRect(QRectF(0, 0, kSize, kSize));
        // The square minus the hole, so the hole itself is never painted.
        face = face.subtracted(artkit::circlePath(kCentre, kHoleRadius));
        // The plate, a little lighter towards the top left.
        QLinearGradient shade(QPointF(0, 0), QPointF(kSize, kSize));
        shade.setColorAt(0.0, mix(plate, Qt::white, 0.15));
        shade.setColorAt(1.0, mix(plate, Qt::black, 0.2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPath(face);
        // Cell edges: lit top and left, shadowed bottom and right, so the board reads as panels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(mix(plate, Qt::white, 0.35));
        painter.drawLine(0, 0, kSize - 1, 0);
        painter.drawLine(0, 0, 0, kSize - 1);
        painter.setPen(mix(plate, Qt::black, 0.5));
        // The shadow lines start at 1, so the bottom-left and top-right corner pixels keep the lit
        // colour from the first two lines.
        painter.drawLine(1, kSize - 1, kSize - 1, kSize - 1);
        painter.drawLine(kSize - 1, 1, kSize - 1, kSize - 1);
        painter.setRenderHint(QPainter::Antialiasing);
        // The hole's inner wall: in shadow at the top left, catching light at the bottom right.
        QConicalGradient wall(kCentre, 135);
        wall.setColorAt(0.0, mix(plate, Qt::black, 0.75));
        wall.setColorAt(0.5, mix(plate, Qt::white, 0.45));
        wall.setColorAt(1.0, mix(plate, Qt::black, 0.75));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QBrush(wall), 2.4));
        // The wall ring is centred 1 pixel outside the hole and 2.4 pixels wide, so it slightly
        // overlaps the hole's edge; the dark line at radius 19.1 outlines it.
        painter.drawEllipse(kCentre, kHoleRadius + 1.0, kHoleRadius + 1.0);
        painter.setPen(QPen(mix(plate, Qt::black, 0.8), 1.0));
        painter.drawEllipse(kCentre, kHoleRadius + 2.6, kHoleRadius + 2.6);
        // Rivets in the corners.
        for (const QPointF at : {QPointF(3.5, 3.5), QPointF(36.5, 3.5), QPointF(3.5, 36.5), QPointF(36.5, 36.5)})
            artkit::fillLit(painter, artkit::circlePath(at, 1.6), QColor(150, 160, 185), 0.6);
    }
    // The board uses its own matte and a threshold of 128, so pixels less than half covered, such
    // as the soft inner edge of the hole, become transparent instead of blending.
    return artkit::toKeyedPicture(canvas, 0x101010, 128);
}

// Tile sets 2 to 10 each have their own gem; any other value, including 1, gives the classic blue
// diamond.
worlddata::Picture makeDiamond(int tileSet) {
    return piece([tileSet](QPainter& painter) {
        switch (tileSet) {
        case 2: // Frozen: a six-sided ice crystal
            artkit::drawCutGem(painter, kCentre, kPieceRadius + 0.5, QColor(160, 230, 255), 6, 0);
            break;
        case 3: // Micro: a bright green gem
            artkit::drawCutGem(painter, kCentre, kPieceRadius, QColor(60, 220, 90), 10, 0);
            break;
        case 4: // SubDives: a pearl
            drawPearl(painter);
            break;
        case 5: // Doomed: a ruby
            artkit::drawCutGem(painter, kCentre, kPieceRadius, QColor(215, 25, 40), 8);
            break;
        case 6: // Tech: a chip with a glowing core
            drawChip(painter);
            break;
        case 7: // Scary: an amethyst
            artkit::drawCutGem(painter, kCentre, kPieceRadius, QColor(160, 70, 255), 7, 0);
            break;
        case 8: // Spacebase: an energy crystal
            drawEnergyCrystal(painter);
            break;
        case 9: // Volcano: a fire gem, glowing from inside
            artkit::drawCutGem(painter, kCentre, kPieceRadius, QColor(255, 120, 16), 8);
            artkit::addGlint(painter, kCentre, 7, 0.45);
            break;
        case 10: // Master: gold
            artkit::drawCutGem(painter, kCentre, kPieceRadius, QColor(255, 196, 40), 12, 15);
            break;
        default: // Classic: a blue diamond
            artkit::drawCutGem(painter, kCentre, kPieceRadius, QColor(50, 110, 255), 8);
            break;
        }
    });
}

// Same numbering as makeDiamond: 2 to 10 choose a world's stone, and any other value gives the
// brown boulder.
worlddata::Picture makeStone(int tileSet) {
    return piece([tileSet](QPainter& painter) {
        switch (tileSet) {
        case 2:
            drawIceBlock(painter);
            break;
        case 3:
            drawCell(painter);
            break;
        case 4:
            drawSeaRock(painter);
            break;
        case 5:
            drawSkullStone(painter);
            break;
        case 6:
            drawGear(painter);
            break;
        case 7:
            drawGraveStone(painter);
            break;
        case 8:
            drawAsteroid(painter);
            break;
        case 9:
            drawLavaRock(painter);
            break;
        case 10:
            drawMarble(painter);
            break;
        default: // Classic: a brown boulder
            artkit::drawBoulder(painter, kCentre, kPieceRadius, QColor(140, 112, 84), 1);
            break;
        }
    });
}

} // namespace fourwins
