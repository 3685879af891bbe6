/*
 * A Qt panel that shows a Palette: ten PaletteSlotWidgets with captions in two columns, and up and
 * down arrow buttons. It only displays the palette. Slot clicks and arrow clicks go out as
 * signals, and the owner calls showPalette with the refreshed Palette. slotImage turns each
 * PictureBook picture into a 40 x 40 ARGB image for its slot.
 */
#include "cavesmith/palettepanel.h"

#include "platform/cp1252.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace cavesmith {

namespace {
constexpr int kPicture = 40;
constexpr int kSlotWidth = 56;
constexpr int kSlotHeight = 52;
constexpr int kCaptionHeight = 14;
// One row is the slot (52) plus its caption (14) plus a 6-pixel gap, which is 72 pixels.
constexpr int kRowHeight = kSlotHeight + kCaptionHeight + 6;
} // namespace

// One slot's framed picture; a click selects the slot.
class PaletteSlotWidget : public QWidget {
public:
    PaletteSlotWidget(int slot, PalettePanel* panel) : QWidget(panel), slot_(slot), panel_(panel) {
        setObjectName(QString("slot%1").arg(slot + 1));
        setFixedSize(kSlotWidth, kSlotHeight);
        setCursor(Qt::PointingHandCursor);
    }
    void setPicture(const QImage& picture, bool current) {
        picture_ = picture;
        current_ = current;
        // update schedules a repaint with the new picture and frame colour.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A blue frame for the current item, white otherwise, three pixels wide.
        painter.setPen(QPen(current_ ? QColor(0, 0, 255) : QColor(255, 255, 255), 3));
        painter.setBrush(Qt::NoBrush);
        // The two-pixel inset keeps the three-pixel pen from being clipped at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // An empty slot has a null image and shows only its frame.
        if (!picture_.isNull())
            painter.drawImage((width() - kPicture) / 2, (height() - kPicture) / 2, picture_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Only the left button selects; the panel's signal carries the 0-based slot.
        if (event->button() == Qt::LeftButton)
            emit panel_->slotClicked(slot_);
    }

private:
    int slot_;
    PalettePanel* panel_;
    QImage picture_;
    bool current_ = false;
};

QImage slotImage(const platform::SurfacePicture& picture) {
    // The transparent fill leaves see-through both the pixels the picture marks transparent and
    // any area a smaller picture does not cover.
    QImage image(kPicture, kPicture, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A larger picture is cropped to its top-left 40 x 40 pixels.
    const int width = std::min(kPicture, picture.width()), height = std::min(kPicture, picture.height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!picture.transparentAt(x, y))
                image.setPixel(x, y, 0xFF000000u | platform::toRgb888(picture.pixel(x, y)));
    return image;
}

PalettePanel::PalettePanel(platform::PictureBook& book, editorkit::PictureLookup& lookup, QWidget* parent)
    : QWidget(parent), book_(book), lookup_(lookup) {
    setObjectName("palette");
    QFont small = font();
    small.setPointSize(7);
    for (int k = 0; k < kPaletteSlots; ++k) {
        // Slot k sits in column k % 2 and row k / 2, e.g. k = 3 is at x = 4 + 60 = 64, y = 6 + 72
        // = 78.
        const int x = 4 + (k % 2) * (kSlotWidth + 4), y = 6 + (k / 2) * kRowHeight;
        slots_[k] = new PaletteSlotWidget(k, this);
        slots_[k]->move(x, y);
        captions_[k] = new QLabel("None", this);
        captions_[k]->setObjectName(QString("caption%1").arg(k + 1));
        captions_[k]->setFont(small);
        captions_[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The caption is two pixels wider than the slot on each side and starts one pixel below
        // it.
        captions_[k]->setGeometry(x - 2, y + kSlotHeight + 1, kSlotWidth + 4, kCaptionHeight);
    }
    auto* up = new QToolButton(this);
    up->setObjectName("paletteup");
    up->setArrowType(Qt::UpArrow);
    // The arrows sit to the right of the second column, at x = 2 * 60 + 8 = 128.
    up->setGeometry(2 * (kSlotWidth + 4) + 8, 6, 24, 40);
    auto* down = new QToolButton(this);
    down->setObjectName("palettedown");
    down->setArrowType(Qt::DownArrow);
    down->setGeometry(2 * (kSlotWidth + 4) + 8, 52, 24, 40);
    connect(up, &QToolButton::clicked, this, &PalettePanel::scrollUpClicked);
    connect(down, &QToolButton::clicked, this, &PalettePanel::scrollDownClicked);
}

void PalettePanel::showPalette(const Palette& palette) {
    for (int k = 0; k < kPaletteSlots; ++k) {
        const PaletteSlot& slot = palette.slotList()[k];
        // Captions are converted from cp1252, the encoding the summary's names are kept in.
        captions_[k]->setText(platform::fromCp1252(slot.caption));
        QImage picture;
        // Empty slots (object -1) get a null image, and lookup_ is not asked.
        if (slot.object >= 0)
            picture = slotImage(book_.picture(lookup_.find(slot.picture)));
        slots_[k]->setPicture(picture, slot.current);
    }
    update();
}

} // namespace cavesmith
