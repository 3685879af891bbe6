/*
 * Builds the "HUD" page as nine rows in the SlotPage grid. The first five rows are pictures and
 * the last four are sounds. Each RowSpec names its widgets and, for multi-entry slots, a drop-down
 * of entries. Each also holds a lambda that returns the field of hudSection the row reads and
 * writes. Sound rows also get a play button, and the sound list beside the grid comes from
 * makeSoundList.
 */
#include "obsmith/window/hudpage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace obsmith {

HudPage::HudPage(EditorContext& context, QWidget* parent) : SlotPage(context, parent) {
    using W = worlddata::WorldObjects;
    // There are eleven entries, "Number 0" to "Number 9" and "Number /", and drop-down index i is
    // numbers[i] directly, so "Number /" is numbers[10].
    QStringList numbers;
    for (int i = 0; i <= 9; ++i)
        numbers << QString("Number %1").arg(i);
    numbers << "Number /";
    // The nine time sounds map drop-down index i to timeSounds[i + 1]: "Time 1" is timeSounds[1],
    // and element 0 is never shown.
    QStringList times;
    for (int i = 1; i <= 9; ++i)
        times << (i == 7 ? QString("Time 7 ") : QString("Time %1").arg(i));

    auto* grid = new QGridLayout;
    // The rows are laid out in this table's order, row 0 at the top.
    const RowSpec rows[] = {
        {"Diamonds", {}, {}, "hud_diamonds", "Button2", Source::Graphics, {},
         [](W& w, int) -> std::string& { return w.hudSection.diamonds; }},
        {"Lives", {}, {}, "hud_lives", "Button3", Source::Graphics, {},
         [](W& w, int) -> std::string& { return w.hudSection.lives; }},
        {"Cave", {}, {}, "hud_cave", "Button4", Source::Graphics, {},
         [](W& w, int) -> std::string& { return w.hudSection.cave; }},
        {"Time", {}, {}, "hud_time", "Button5", Source::Graphics, {},
         [](W& w, int) -> std::string& { return w.hudSection.time; }},
        {"Numbers", "hud_change", numbers, "hud_numbers", "Button6", Source::Graphics, {},
         [](W& w, int i) -> std::string& { return w.hudSection.numbers[static_cast<std::size_t>(i)]; }},
        {"Sound Life Up", {}, {}, "hud_liveup", "Button7", Source::Sounds, "BitBtn1",
         [](W& w, int) -> std::string& { return w.hudSection.liveUp; }},
        {"Sound Enough", {}, {}, "hud_enough", "Button8", Source::Sounds, "BitBtn2",
         [](W& w, int) -> std::string& { return w.hudSection.enoughDiamondsSound; }},
        {"Sound Timeup", {}, {}, "hud_timeup", "Button9", Source::Sounds, "BitBtn3",
         [](W& w, int) -> std::string& { return w.hudSection.timeup; }},
        {"Time Sounds", "hud_timesounds", times, "hud_sounds", "Button10", Source::Sounds, "BitBtn4",
         [](W& w, int i) -> std::string& { return w.hudSection.timeSounds[static_cast<std::size_t>(i + 1)]; }},
    };
    int row = 0;
    for (const RowSpec& spec : rows)
        addRow(grid, row++, spec);
    // The stretch row after the last row keeps the rows at the top, and the third column takes the
    // spare width.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);

    auto* sounds = new QVBoxLayout;
    sounds->addWidget(new QLabel("Available Sounds", this));
    sounds->addWidget(makeSoundList("soundlist"), 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 2);
    layout->addLayout(sounds, 1);
}

} // namespace obsmith
