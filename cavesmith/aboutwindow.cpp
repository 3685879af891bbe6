/*
 * Builds a modal dialog that stays on top: centred lines of text, a row of the three given
 * pictures and a button that accepts and closes it; showCentred sizes it to its content before
 * centring it.
 */
#include "cavesmith/aboutwindow.h"

#include "platform/windowplacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace cavesmith {

AboutWindow::AboutWindow(const std::array<QImage, 3>& pictures, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("about");
    setWindowTitle("About");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // A size above 0 makes the line bold at that point size, italic if asked; size 0 keeps the
    // label's own font.
    auto line = [this, layout](const QString& text, int size, bool italic) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignHCenter);
        if (size > 0) {
            QFont font = label->font();
            font.setPointSize(size);
            font.setBold(true);
            font.setItalic(italic);
            label->setFont(font);
        }
        layout->addWidget(label);
    };
    line("Vosk 3in1", 20, false);
    line("Cave Editor", 16, true);
    line("for Gemtrove", 0, false);
    line("Author : Orvane", 0, false);
    line("orvane@gemtrove.example", 0, false);
    line("https://gemtrove.example/", 0, false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // Each picture sits centred in a fixed 44 x 44 label, with stretches on both sides keeping the
    // row in the middle.
    for (const QImage& picture : pictures) {
        auto* shown = new QLabel(this);
        shown->setPixmap(QPixmap::fromImage(picture));
        shown->setFixedSize(44, 44);
        shown->setAlignment(Qt::AlignCenter);
        row->addWidget(shown);
    }
    row->addStretch();
    layout->addLayout(row);
    auto* close = new QPushButton("Yo !", this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

void AboutWindow::showCentred() {
    // Sized first, so the centring uses the final size.
    adjustSize();
    platform::centreOnScreen(*this);
    show();
    raise();
}

} // namespace cavesmith
