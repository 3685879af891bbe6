// gticons OUTDIR: draws the icons of the suite's programs into OUTDIR/hicolor/SIZE/apps/NAME.png,
// the layout of the freedesktop icon theme.

#include "platform/artkit/motifs.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter&)>; // draws on a 256 x 256 canvas

// The rounded dark tile every icon sits on, in the program's own colour.
void tile(QPainter& painter, QColor top, QColor bottom) {
    // The gradient spans the whole 256-pixel canvas height, while the tile runs only from 10 to
    // 246, so the tile's top and bottom edges show colours slightly inside the two given stops.
    QLinearGradient shade(0, 0, 0, 256);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    // The outline is the bottom colour darkened by a factor of 1.8. A 6-pixel pen straddles the
    // rectangle's edge, so 3 pixels fall outside, still within the 10-pixel margin.
    painter.setPen(QPen(bottom.darker(180), 6));
    painter.setBrush(shade);
    // 236 is 256 minus a 10-pixel margin on each side. The corner radius of 44 makes the corners
    // outside the curve stay transparent on the canvas.
    painter.drawRoundedRect(QRectF(10, 10, 236, 236), 44, 44);
}

void drawGame(QPainter& painter) {
    tile(painter, QColor(44, 36, 84), QColor(14, 10, 30));
    artkit::drawBoulder(painter, QPointF(82, 178), 46, QColor(140, 128, 116), 7);
    artkit::drawCutGem(painter, QPointF(150, 110), 74, QColor(60, 160, 255));
}

void drawLevelEditor(QPainter& painter) {
    tile(painter, QColor(92, 62, 36), QColor(40, 24, 12));
    // A painted map: earth and wall cells under a gem.
    painter.setPen(QPen(QColor(30, 18, 8), 3));
    // This draws a 3 x 3 grid of 56-pixel cells stepped every 60, covering 40 to 216. Cells where
    // row plus column is even are walls: the four corners and the centre.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool wall = (row + column) % 2 == 0;
            painter.setBrush(wall ? QColor(170, 72, 52) : QColor(150, 104, 60));
            painter.drawRect(QRectF(40 + column * 60, 40 + row * 60, 56, 56));
        }
    // The gem at (128, 128) sits on the centre cell, which spans 100 to 156 and is a wall cell.
    artkit::drawCutGem(painter, QPointF(128, 128), 38, QColor(80, 220, 140));
    // The cursor's frame over one cell.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 240, 120), 8));
    // The frame spans 156 to 220, over the bottom-right cell (160 to 216), so its 8-pixel pen
    // outlines that cell.
    painter.drawRect(QRectF(156, 156, 64, 64));
}

void drawObjectEditor(QPainter& painter) {
    tile(painter, QColor(36, 80, 86), QColor(10, 30, 34));
    artkit::drawBoulder(painter, QPointF(104, 112), 58, QColor(150, 140, 128), 3);
    // Property sliders.
    painter.setPen(Qt::NoPen);
    // Tracks lie at y 182, 202 and 222. Knobs sit 4 lower so they are centred on the 8-high track,
    // and step right by 50 each row: x 80, 130, 180.
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(QColor(220, 230, 230));
        painter.drawRoundedRect(QRectF(60, 182 + i * 20, 140, 8), 4, 4);
        painter.setBrush(QColor(255, 190, 60));
        painter.drawEllipse(QPointF(80 + i * 50, 186 + i * 20), 10, 10);
    }
}

void drawMediaEditor(QPainter& painter) {
    tile(painter, QColor(96, 40, 88), QColor(34, 10, 30));
    // A picture frame with a mountain, and a note.
    painter.setPen(QPen(QColor(240, 220, 170), 8));
    painter.setBrush(QColor(40, 70, 120));
    // The picture frame covers 40 to 170 by 50 to 160. The hill's points, from x 44 to 166 at y
    // 156, keep it inside the frame.
    painter.drawRect(QRectF(40, 50, 130, 110));
    QPainterPath hill;
    hill.moveTo(44, 156);
    hill.lineTo(90, 96);
    hill.lineTo(120, 130);
    hill.lineTo(140, 110);
    hill.lineTo(166, 156);
    // The pen is cleared here, so the hill, the sun and all parts of the note are filled with no
    // outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 170, 110));
    painter.drawPath(hill);
    painter.setBrush(QColor(255, 230, 120));
    painter.drawEllipse(QPointF(140, 78), 12, 12);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QPointF(176, 200), 22, 17);
    painter.drawRect(QRectF(190, 110, 9, 90));
    painter.drawRect(QRectF(190, 110, 40, 12));
}

void drawWorldManager(QPainter& painter) {
    tile(painter, QColor(40, 76, 44), QColor(12, 30, 14));
    // Three stacked world folders.
    for (int i = 2; i >= 0; --i) {
        const QRectF folder(48 + i * 18, 70 + i * 30, 140, 96);
        painter.setPen(QPen(QColor(60, 44, 10), 4));
        // Back folders are darker: i = 2 gives (170, 140, 80).
        painter.setBrush(QColor(230 - i * 30, 190 - i * 25, 80));
        painter.drawRoundedRect(folder.adjusted(0, -14, -80, -70), 6, 6);
        painter.drawRoundedRect(folder, 8, 8);
    }
    artkit::drawCutGem(painter, QPointF(154, 168), 30, QColor(240, 80, 90));
}

void drawFourWins(QPainter& painter) {
    tile(painter, QColor(40, 70, 160), QColor(14, 26, 70));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // row * 3 is always a multiple of 3, so the owner depends only on the column. (2 *
            // column) % 3 gives 0, 2, 1, 0 for columns 0 to 3: empty, yellow, red, empty.
            const int owner = (row * 3 + column * 5) % 3;
            painter.setPen(QPen(QColor(10, 20, 50), 3));
            painter.setBrush(owner == 0 ? QColor(20, 30, 70) : owner == 1 ? QColor(240, 70, 60) : QColor(250, 210, 60));
            painter.drawEllipse(QPointF(62 + column * 44, 62 + row * 44), 18, 18);
        }
}

void drawMemory(QPainter& painter) {
    tile(painter, QColor(30, 110, 100), QColor(8, 40, 36));
    // The second card overlaps the first and is drawn over it. Each card's gem sits at that card's
    // own centre.
    const QRectF cards[] = {QRectF(46, 52, 90, 130), QRectF(120, 74, 90, 130)};
    for (const QRectF& card : cards) {
        painter.setPen(QPen(QColor(20, 20, 20), 4));
        painter.setBrush(QColor(250, 246, 232));
        painter.drawRoundedRect(card, 12, 12);
        artkit::drawCutGem(painter, card.center(), 26, QColor(60, 160, 255));
    }
}

bool write(const std::filesystem::path& out, const char* name, const Drawing& draw) {
    // A transparent premultiplied canvas keeps everything outside the rounded tile see-through in
    // the PNG.
    QImage canvas(256, 256, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    for (const int size : {48, 64, 128, 256}) {
        const std::filesystem::path folder = out / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(folder);
        // The 256 size reuses the canvas as drawn. Scaling a square to a square with
        // KeepAspectRatio yields exactly size x size.
        const QImage icon = size == 256 ? canvas : canvas.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const std::filesystem::path file = folder / (std::string(name) + ".png");
        // The first failed save stops this icon's remaining sizes, and main then stops the
        // remaining icons.
        if (!icon.save(QString::fromStdString(file.string()), "PNG")) {
            std::fprintf(stderr, "gticons: cannot write %s\n", file.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The exit codes are 2 for wrong usage, 1 for a failed write and 0 when every icon is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: gticons OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // Each name becomes the PNG file name under every size folder.
    const std::pair<const char*, Drawing> icons[] = {
        {"gemtrove", drawGame},       {"cavesmith", drawLevelEditor}, {"obsmith", drawObjectEditor},
        {"mediasmith", drawMediaEditor}, {"worldhub", drawWorldManager}, {"gt-four-wins", drawFourWins},
        {"gt-memory", drawMemory},
    };
    for (const auto& [name, draw] : icons)
        if (!write(out, name, draw))
            return 1;
    return 0;
}
