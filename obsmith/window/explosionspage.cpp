/*
 * Builds the "Explosions" page as two rows per explosion type in the SlotPage grid. The first row
 * is a picture slot with a six-step drop-down; the second is a sound slot with a play button. Each
 * row carries a lambda that returns a reference to the field of WorldObjects that the row reads
 * and writes, so SlotPage handles display and assignment without knowing the fields. The sound
 * list beside the grid comes from makeSoundList.
 */
#include "obsmith/window/explosionspage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace obsmith {

ExplosionsPage::ExplosionsPage(EditorContext& context, QWidget* parent) : SlotPage(context, parent) {
    using W = worlddata::WorldObjects;
    const QStringList steps = {"Step 1", "Step 2", "Step 3", "Step 4", "Step 5", "Step 6"};
    // Buttons and play buttons keep the names the three types always had.
    const char* const pictureButtons[] = {"Button14", "Button16", "Button15"};
    const char* const soundButtons[] = {"Button11", "Button13", "Button12"};
    const char* const playButtons[] = {"BitBtn6", "BitBtn5", "BitBtn7"};

    auto* grid = new QGridLayout;
    int row = 0;
    // t runs from 1 to 3 and is used directly as the index into pictures and sounds, so element 0
    // of those arrays is never touched here.
    for (int t = 1; t <= 3; ++t) {
        const QString n = QString::number(t);
        addRow(grid, row++,
               {"Explosion Type " + n, "exp" + n + "change", steps, "exp" + n, pictureButtons[t - 1], Source::Graphics, {},
                [t](W& w, int i) -> std::string& {
                    // Drop-down index i maps to picture i + 1: "Step 1" (index 0) of type 2 is
                    // pictures[2][1].
                    return w.explosion.pictures[static_cast<std::size_t>(t)][static_cast<std::size_t>(i + 1)];
                }});
        addRow(grid, row++,
               {"Sound", {}, {}, "exp" + n + "sound", soundButtons[t - 1], Source::Sounds, playButtons[t - 1],
                [t](W& w, int) -> std::string& { return w.explosion.sounds[static_cast<std::size_t>(t)]; }});
    }
    // The empty row under the last one takes the spare height, and the grid's third column takes
    // the spare width.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);

    auto* sounds = new QVBoxLayout;
    sounds->addWidget(new QLabel("Available Sounds", this));
    sounds->addWidget(makeSoundList("expsoundlist"), 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 2);
    layout->addLayout(sounds, 1);
}

} // namespace obsmith
