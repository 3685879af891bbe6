/*
 * Draws each toolbar icon in code from plain vector shapes onto a transparent 32 x 32 pixmap, so
 * no image files are needed. toolbarPicture creates the pixmap and an antialiased painter, then
 * passes the painter to one small drawing function chosen by the enum value. Each drawing function
 * sets its own pen and brush before it draws, so none depends on what another left behind.
 * Painting is ended before the pixmap is wrapped in the returned QIcon.
 */
#include "cavesmith/toolbarpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace cavesmith {

namespace {

// Side length in pixels of every icon; all the coordinates below assume a 0..32 square.
constexpr int kSize = 32;

// A sheet with its top right corner folded; the polyline draws the fold's edges over the filled
// sheet, and the loop rules four text lines at y = 13, 17, 21 and 25.
void page(QPainter& p) {
    QPolygonF sheet({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}});
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    p.drawPolyline(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
    p.setPen(QPen(QColor(120, 120, 160), 1));
    for (int y = 13; y <= 25; y += 4)
        p.drawLine(10, y, 23, y);
}

void folder(QPainter& p) {
    p.setPen(QPen(QColor(110, 80, 0), 1.2));
    p.setBrush(QColor(230, 190, 60));
    // The back of the folder with its tab is drawn first, so the lighter front flap drawn next
    // covers its lower part.
    p.drawPolygon(QPolygonF({{3, 8}, {11, 8}, {14, 11}, {28, 11}, {28, 27}, {3, 27}}));
    p.setBrush(QColor(250, 215, 100));
    p.drawPolygon(QPolygonF({{3, 27}, {7, 15}, {31, 15}, {28, 27}}));
}

void disk(QPainter& p) {
    p.setPen(QPen(QColor(10, 20, 80), 1.2));
    p.setBrush(QColor(40, 70, 170));
    // The layers go in order: body, white label, grey shutter, then a small body-coloured slot
    // over the label.
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(8, 18, 16, 10));
    p.setBrush(QColor(40, 70, 170));
    p.drawRect(QRectF(18, 5, 3, 6));
}

void undoArrow(QPainter& p) {
    QPainterPath path;
    path.moveTo(25, 26);
    path.cubicTo(29, 14, 20, 8, 10, 11);
    p.setPen(QPen(QColor(30, 90, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
    // No brush, so the curve is stroked as a line and not filled as a shape; the filled arrowhead
    // sits at the curve's left end.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 30));
    p.drawPolygon(QPolygonF({{3, 12}, {13, 4}, {13, 19}}));
}

void dice(QPainter& p) {
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Five pips: the four corners and the centre, as on the face showing five.
    for (const QPointF& pip : {QPointF(11, 11), QPointF(16, 16), QPointF(21, 21), QPointF(21, 11), QPointF(11, 21)})
        p.drawEllipse(pip, 2.2, 2.2);
}

void mapGrid(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    const QColor cells[] = {QColor(120, 80, 40), QColor(90, 90, 90), QColor(60, 160, 220), QColor(0, 0, 0)};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // A fixed scatter of the four colours, e.g. x = 1, y = 2: 3 + 10 + 2 = 15, and 15 % 4
            // = 3 picks the fourth colour.
            p.setBrush(cells[(x * 3 + y * 5 + x * y) % 4]);
            p.drawRect(4 + x * 6, 4 + y * 6, 6, 6);
        }
    p.setPen(QPen(QColor(40, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The lens is semi-transparent (alpha 180) so the cells under it still show; the handle runs
    // from the lens edge towards the corner.
    p.setBrush(QColor(220, 240, 255, 180));
    p.drawEllipse(QPointF(21, 21), 6, 6);
    p.drawLine(QPointF(25.5, 25.5), QPointF(30, 30));
}

void propertiesList(QPainter& p) {
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(245, 240, 220));
    p.drawRect(QRectF(5, 3, 22, 26));
    for (int i = 0; i < 4; ++i) {
        const double y = 8 + i * 5.5;
        // Boxes alternate green and red; rows are 5.5 pixels apart, starting at y = 8.
        p.setBrush(i % 2 == 0 ? QColor(40, 120, 40) : QColor(180, 40, 40));
        p.drawRect(QRectF(8, y - 1.5, 3, 3));
        p.drawLine(QPointF(13, y), QPointF(24, y));
    }
}

void playTriangle(QPainter& p) {
    p.setPen(QPen(QColor(0, 70, 0), 1.2));
    p.setBrush(QColor(40, 180, 40));
    p.drawPolygon(QPolygonF({{8, 4}, {28, 16}, {8, 28}}));
}

void minimiseBar(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 140));
    p.drawRect(QRectF(7, 22, 18, 4));
}

} // namespace

QIcon toolbarPicture(ToolPicture picture) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // No default case: a value not listed leaves the pixmap fully transparent.
    switch (picture) {
    case ToolPicture::newLevel: page(p); break;
    case ToolPicture::open: folder(p); break;
    case ToolPicture::save: disk(p); break;
    case ToolPicture::undo: undoArrow(p); break;
    case ToolPicture::random: dice(p); break;
    case ToolPicture::view: mapGrid(p); break;
    case ToolPicture::properties: propertiesList(p); break;
    case ToolPicture::play: playTriangle(p); break;
    case ToolPicture::minimise: minimiseBar(p); break;
    }
    // The painter must be ended before the pixmap is copied into the icon, so that all drawing is
    // finished.
    p.end();
    return QIcon(pixmap);
}

} // namespace cavesmith
