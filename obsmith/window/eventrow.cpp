/*
 * Builds one event row and forwards the clicks of its buttons and drop-down as the row's own
 * signals. The page that owns the row decides what those signals do, and it shows the result back
 * through showSlot, setLabel and the enable calls. The row keeps no state beyond its widgets: the
 * effect and sound texts are read-only, and the "Var" drop-down always holds "1" to "9".
 */
#include "obsmith/window/eventrow.h"

#include "obsmith/window/controls.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>

namespace obsmith {

EventRow::EventRow(const EventRowNames& names, const QString& labelText, const QString& effectCaption,
                   const QString& soundCaption, QWidget* parent)
    : QWidget(parent), label_(new QLabel(labelText, this)), effect_(slotText(names.effect, this)),
      sound_(slotText(names.sound, this)),
      variants_(namedChoice(names.variants, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, this)) {
    label_->setObjectName(names.label);
    label_->setMinimumWidth(110);
    auto* addEffect = namedButton(names.addEffect, ">", this);
    auto* addSound = namedButton(names.addSound, ">", this);
    auto* play = new QToolButton(this);
    play->setObjectName(names.play);
    play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    auto* blank = namedButton(names.blank, "Blank", this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->addWidget(new QLabel(effectCaption, this));
    layout->addWidget(effect_, 1);
    layout->addWidget(addEffect);
    layout->addWidget(new QLabel(soundCaption, this));
    layout->addWidget(sound_, 1);
    layout->addWidget(addSound);
    layout->addWidget(play);
    layout->addWidget(new QLabel("Var", this));
    layout->addWidget(variants_);
    layout->addWidget(blank);

    connect(addEffect, &QPushButton::clicked, this, &EventRow::addEffectPressed);
    connect(addSound, &QPushButton::clicked, this, &EventRow::addSoundPressed);
    connect(play, &QToolButton::clicked, this, &EventRow::playPressed);
    connect(blank, &QPushButton::clicked, this, &EventRow::blankPressed);
    // activated fires only for a user's choice, so the selection set by showSlot never emits
    // variantsChosen; selectRow also blocks signals.
    connect(variants_, &QComboBox::activated, this, &EventRow::variantsChosen);
}

void EventRow::showSlot(const std::string& effect, const std::string& sound, int variantRow) {
    effect_->setText(shown(effect));
    sound_->setText(shown(sound));
    // variantRow is an index into "1".."9": row 2 shows "3", and -1 shows no choice.
    selectRow(variants_, variantRow);
}

} // namespace obsmith
