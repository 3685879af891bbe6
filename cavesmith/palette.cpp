/*
 * Keeps the current item and the first row shown, and refresh rebuilds the ten slots from them.
 * Every change calls refresh, so slotList always matches the state. Row r stands for objects 2r -
 * 2 and 2r - 1.
 */
#include "cavesmith/palette.h"

namespace cavesmith {

namespace {
constexpr int kLastPaletteRow = 100; // rows hold objects 2r - 2 and 2r - 1, so up to 199
}

void Palette::reset() {
    currentItem_ = 0;
    paletteRow_ = 1;
    refresh();
}

void Palette::refresh() {
    slots_.fill(PaletteSlot{});
    int k = 0;
    // Undefined objects are skipped, so the ten slots can reach past five rows, e.g. from row 1
    // with object 3 undefined the slots hold 0, 1, 2, 4, 5 and so on.
    for (int row = paletteRow_; row <= kLastPaletteRow && k < kPaletteSlots; ++row) {
        for (int object : {2 * row - 2, 2 * row - 1}) {
            const blamich& entry = summary_.objectList[object];
            if (!entry.defined || k >= kPaletteSlots)
                continue;
            PaletteSlot& slot = slots_[k++];
            slot.object = object;
            slot.caption = entry.name;
            slot.picture = entry.picture;
            // Only the slot holding the current item is marked, so no slot is framed when that
            // item has scrolled out of view.
            slot.current = object == currentItem_;
        }
    }
}

void Palette::clickSlot(int slot) {
    if (slot < 0 || slot >= kPaletteSlots || slots_[slot].object < 0)
        return;
    currentItem_ = slots_[slot].object;
    refresh();
}

void Palette::setCurrentItem(int object) {
    currentItem_ = object;
    refresh();
}

bool Palette::scrollUp() {
    const bool moved = paletteRow_ > 1;
    if (moved)
        --paletteRow_;
    refresh();
    return moved;
}

bool Palette::scrollDown() {
    // The limit uses definedCount, not the highest number, e.g. with 20 defined objects the row
    // stops at 6, since 6 * 2 + 8 = 20 is not below 20.
    const bool moved = paletteRow_ * 2 + 8 < summary_.definedCount;
    if (moved)
        ++paletteRow_;
    refresh();
    return moved;
}

std::string Palette::itemPanelText() const { return " Item : " + summary_.nameOf(currentItem_); }

} // namespace cavesmith
