/*
 * Builds the "Background" page over the world's background record: a list of picture names, ">"
 * and "Blank" buttons that write into the chosen row, and two track bars that write straight into
 * aniSpeed and aniSteps. The ">" button writes the graphic selected in the window's shared list,
 * and "Blank" writes "blank". load clears the row choice and calls refresh. refresh redraws
 * everything from the record and keeps the chosen row, so the window can call it whenever the
 * record may have changed elsewhere.
 */
#include "obsmith/window/backgroundpage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace obsmith {

BackgroundPage::BackgroundPage(EditorContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    pictures_ = namedList("backanipic", this);
    auto* set = namedButton("Button18", ">", this);
    auto* blank = namedButton("Button17", "Blank", this);
    speed_ = new TrackBar("backspeed", 1, 15, this);
    steps_ = new TrackBar("backsteps", 1, 10, this);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(set);
    buttons->addWidget(blank);
    buttons->addStretch();
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(pictures_, 1);
    pictureRow->addLayout(buttons);
    auto* form = new QFormLayout;
    form->addRow("Speed", speed_);
    form->addRow("Steps", steps_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Background Pictures", this));
    layout->addLayout(pictureRow);
    layout->addLayout(form);
    layout->addStretch();

    connect(set, &QPushButton::clicked, this, [this] {
        const std::string picture = context_.selectedGraphic();
        // An empty name means nothing is selected in the graphics list, so the chosen row keeps
        // its picture.
        if (!picture.empty())
            setPicture(picture);
    });
    connect(blank, &QPushButton::clicked, this, [this] { setPicture("blank"); });
    connect(speed_, &TrackBar::valueChanged, this, [this](int v) { context_.world().objects().background.aniSpeed = v; });
    connect(steps_, &TrackBar::valueChanged, this, [this](int v) { context_.world().objects().background.aniSteps = v; });
}

void BackgroundPage::load() {
    selectRow(pictures_, -1);
    refresh();
}

void BackgroundPage::refresh() {
    const worlddata::backgrund& background = context_.world().objects().background;
    // A row of -1 (nothing chosen, as after load) becomes 0, so after refresh the first picture
    // row is always chosen unless the list is empty.
    const int row = std::max(pictures_->currentRow(), 0);
    // Element 0 of the pictures array is never listed, so list row r stands for pictures[r + 1];
    // row 0 shows pictures[1].
    setItems(pictures_, std::vector<std::string>(background.pictures.begin() + 1, background.pictures.end()));
    selectRow(pictures_, row);
    // The values are set quietly so that filling the bars does not fire the handlers that write
    // back into the record.
    speed_->setValueQuietly(background.aniSpeed);
    steps_->setValueQuietly(background.aniSteps);
}

void BackgroundPage::setPicture(const std::string& picture) {
    const int row = pictures_->currentRow();
    // With no row chosen there is no picture to replace.
    if (row < 0)
        return;
    // The same offset as in refresh: row 2 writes pictures[3]. refresh then rebuilds the list and
    // selects the same row again.
    context_.world().objects().background.pictures[static_cast<std::size_t>(row + 1)] = picture;
    refresh();
}

} // namespace obsmith
