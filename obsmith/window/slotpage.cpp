/*
 * Builds grid rows that each tie one world slot to a read-only text, an optional step selector, a
 * ">" button and an optional play button. A row's slot function returns a reference into the
 * world's objects, so one function serves reading in refresh, writing from the ">" button and
 * playing. Rows live in rows_ and are reached by index from their handlers. load resets the
 * selectors and refills the sound list, then refresh copies every slot into its text.
 */
#include "obsmith/window/slotpage.h"

#include <QStyle>
#include <QToolButton>

namespace obsmith {

SlotPage::SlotPage(EditorContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

void SlotPage::addRow(QGridLayout* grid, int row, const RowSpec& spec) {
    Row entry;
    entry.slot = spec.slot;
    grid->addWidget(new QLabel(spec.label, this), row, 0);
    if (!spec.selector.isEmpty()) {
        entry.selector = namedChoice(spec.selector, spec.selectorItems, this);
        grid->addWidget(entry.selector, row, 1);
        // Switching step only changes which slot is shown, so a full refresh of all rows is
        // enough.
        connect(entry.selector, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    }
    entry.text = slotText(spec.text, this);
    grid->addWidget(entry.text, row, 2);
    auto* set = namedButton(spec.button, ">", this);
    grid->addWidget(set, row, 3);
    // The handlers capture this index, not a reference to the entry, because rows_ may reallocate
    // as later rows are pushed.
    const std::size_t index = rows_.size();
    connect(set, &QPushButton::clicked, this, [this, index, source = spec.source] {
        const std::string name = source == Source::Graphics ? context_.selectedGraphic() : selectedItem(sounds_);
        // With nothing chosen in the row's source, the slot is left untouched.
        if (name.empty())
            return;
        const Row& row = rows_[index];
        // The returned reference is assigned directly, so the name lands in the world's objects;
        // refresh then shows it.
        row.slot(context_.world().objects(), row.selector ? row.selector->currentIndex() : 0) = name;
        refresh();
    });
    if (!spec.play.isEmpty()) {
        auto* play = new QToolButton(this);
        play->setObjectName(spec.play);
        play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        grid->addWidget(play, row, 4);
        connect(play, &QToolButton::clicked, this, [this, index] {
            const Row& row = rows_[index];
            context_.play(row.slot(context_.world().objects(), row.selector ? row.selector->currentIndex() : 0));
        });
    }
    rows_.push_back(entry);
}

QListWidget* SlotPage::makeSoundList(const QString& objectName) {
    sounds_ = namedList(objectName, this);
    return sounds_;
}

void SlotPage::load() {
    for (const Row& row : rows_)
        if (row.selector)
            selectRow(row.selector, 0);
    if (sounds_) {
        const EditorWorld& world = context_.world();
        std::vector<std::string> names;
        // Only the first listedSoundCount entries of the sound section are offered, not every
        // entry it holds.
        for (int i = 0; i < world.listedSoundCount(); ++i)
            names.push_back(world.sounds().entry(i).name);
        setItems(sounds_, names);
    }
    refresh();
}

void SlotPage::refresh() {
    worlddata::WorldObjects& objects = context_.world().objects();
    // An empty selector reports index -1; clamping with max makes such a row read step 0.
    for (const Row& row : rows_)
        row.text->setText(shown(row.slot(objects, row.selector ? std::max(row.selector->currentIndex(), 0) : 0)));
}

} // namespace obsmith
