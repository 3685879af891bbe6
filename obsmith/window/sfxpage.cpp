/*
 * Edits the world's effect table. The list shows the effect names, and the selected name is kept
 * in chosen_. The track bars and the picture list show the first entry with that name, and every
 * edit goes through changeChosen with chosen_. refreshList rebuilds the list, selects its first
 * name and emits effectNamesChanged, which other pages use to copy the list. The editing controls
 * are enabled only while the table holds entries.
 */
#include "obsmith/window/sfxpage.h"

#include "obsmith/model/effectedits.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace obsmith {

SfxPage::SfxPage(EditorContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    list_ = namedList("sfx_list", this);
    auto* add = namedButton("sfx_add", "Add", this);
    auto* remove = namedButton("sfx_delete", "Delete", this);
    name_ = new QLineEdit(this);
    name_->setObjectName("sfx_name");
    middleX_ = new TrackBar("sfx_middlex", 0, 40, this);
    middleY_ = new TrackBar("sfx_middley", 0, 40, this);
    speed_ = new TrackBar("sfx_speed", 1, 15, this);
    steps_ = new TrackBar("sfx_steps", 1, 15, this);
    pictures_ = namedList("anipics", this);
    auto* over = namedButton("sfx_over", ">", this);
    auto* blank = namedButton("sfx_blank", "Blank", this);
    // The Add button is left out, so it stays usable when the table is empty.
    controls_ = {list_, remove, name_, middleX_, middleY_, speed_, steps_, pictures_, over, blank};

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addLayout(listButtons);

    auto* form = new QFormLayout;
    form->addRow("Entry Name", name_);
    form->addRow("Middle X", middleX_);
    form->addRow("Middle Y", middleY_);
    form->addRow("AnimationSpeed", speed_);
    form->addRow("AnimationSteps", steps_);
    auto* pictureButtons = new QVBoxLayout;
    pictureButtons->addWidget(over);
    pictureButtons->addWidget(blank);
    pictureButtons->addStretch();
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(pictures_, 1);
    pictureRow->addLayout(pictureButtons);
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(new QLabel("Animation Pics", this));
    right->addLayout(pictureRow, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 occurs when the list is cleared; it is ignored so chosen_ is not overwritten from
        // an empty selection.
        if (row >= 0)
            showChosen();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        // A negative result means nothing was added, so neither enabling nor the list is touched.
        if (addEffect(context_.world().effects()) < 0)
            return;
        updateEnabling();
        refreshList();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const std::string name = selectedItem(list_);
        // Deleting needs a selected row and a successful deleteEffect; otherwise the page stays as
        // it is.
        if (list_->currentRow() < 0 || !deleteEffect(context_.world().effects(), name))
            return;
        updateEnabling();
        refreshList();
    });
    // The rename happens only on Return, not on every keystroke.
    connect(name_, &QLineEdit::returnPressed, this, &SfxPage::rename);
    connect(middleX_, &TrackBar::valueChanged, this,
            [this](int v) { changeChosen([v](worlddata::specialfx& fx) { fx.middleX = static_cast<std::int8_t>(v); }); });
    connect(middleY_, &TrackBar::valueChanged, this,
            [this](int v) { changeChosen([v](worlddata::specialfx& fx) { fx.middleY = static_cast<std::int8_t>(v); }); });
    connect(speed_, &TrackBar::valueChanged, this,
            [this](int v) { changeChosen([v](worlddata::specialfx& fx) { fx.aniSpeed = static_cast<std::int8_t>(v); }); });
    connect(steps_, &TrackBar::valueChanged, this,
            [this](int v) { changeChosen([v](worlddata::specialfx& fx) { fx.aniSteps = static_cast<std::int8_t>(v); }); });
    connect(over, &QPushButton::clicked, this, [this] {
        // With no graphic selected, nothing changes.
        const std::string picture = context_.selectedGraphic();
        if (!picture.empty())
            setPicture(picture);
    });
    connect(blank, &QPushButton::clicked, this, [this] { setPicture("blank"); });
}

void SfxPage::load() {
    updateEnabling();
    refreshList();
}

template <typename Change>
void SfxPage::changeChosen(Change&& change) {
    if (list_->currentRow() >= 0)
        changeEffectsNamed(context_.world().effects(), chosen_, change);
}

void SfxPage::refreshList() {
    const std::vector<std::string> names = effectNames(context_.world().effects());
    setItems(list_, names);
    if (!names.empty()) {
        // Each rebuild moves the selection back to the first name; rename restores its row
        // afterwards.
        selectRow(list_, 0);
        showChosen();
    } else {
        chosen_.clear();
    }
    // Emitted even for an empty list, so listeners also clear theirs.
    emit effectNamesChanged(names);
}

void SfxPage::showChosen() {
    chosen_ = selectedItem(list_);
    {
        // Stops name_ from emitting while its text is replaced.
        const QSignalBlocker blocker(name_);
        name_->setText(shown(chosen_));
    }
    // Emitted before the lookup, so it fires even when the name is not in the table.
    emit effectChosen();
    const worlddata::EffectTable& table = context_.world().effects();
    const int entry = firstEffectNamed(table, chosen_);
    // If the name is not found, the track bars and pictures keep their previous values.
    if (entry < 0)
        return;
    const worlddata::specialfx& fx = table.entries[static_cast<std::size_t>(entry)];
    // The quiet setters show stored values without going through the valueChanged handlers, so
    // showing does not write them back.
    middleX_->setValueQuietly(fx.middleX);
    middleY_->setValueQuietly(fx.middleY);
    speed_->setValueQuietly(fx.aniSpeed);
    steps_->setValueQuietly(fx.aniSteps);
    fillPictures();
}

void SfxPage::fillPictures() {
    const worlddata::EffectTable& table = context_.world().effects();
    const int entry = firstEffectNamed(table, chosen_);
    // Keeps the current picture row, or row 0 when none is selected, across the refill.
    const int row = std::max(pictures_->currentRow(), 0);
    std::vector<std::string> pictures;
    if (entry >= 0)
        pictures.assign(table.entries[static_cast<std::size_t>(entry)].aniPic.begin() + 1,
                        table.entries[static_cast<std::size_t>(entry)].aniPic.end());
    setItems(pictures_, pictures);
    selectRow(pictures_, row);
}

void SfxPage::updateEnabling() {
    const bool any = context_.world().effects().count > 0;
    for (QWidget* control : controls_)
        control->setEnabled(any);
}

void SfxPage::rename() {
    const int row = list_->currentRow();
    if (row < 0)
        return;
    renameEffect(context_.world().effects(), chosen_, stored(name_->text()));
    refreshList();
    // refreshList selected row 0; this moves the selection back to the old row, capped at the last
    // one, so row 4 in a list now holding 3 names becomes row 2.
    selectRow(list_, std::min(row, list_->count() - 1));
    showChosen();
}

void SfxPage::setPicture(const std::string& picture) {
    const int row = pictures_->currentRow();
    if (list_->currentRow() < 0 || row < 0)
        return;
    // Row 0 writes aniPic[1], matching the offset used in fillPictures.
    changeChosen([&picture, row](worlddata::specialfx& fx) { fx.aniPic[static_cast<std::size_t>(row + 1)] = picture; });
    fillPictures();
}

} // namespace obsmith
