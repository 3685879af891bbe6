#pragma once
// The object palette: ten slots in five rows of two showing the defined objects in ascending
// number order from object 2 x (paletteRow - 1), the current item, and scrolling by rows.

#include "cavesmith/objectsummary.h"

#include <array>
#include <string>

namespace cavesmith {

constexpr int kPaletteSlots = 10;

struct PaletteSlot {
    int object = -1;          // -1: the slot is empty
    std::string caption = "None";
    std::string picture;      // graphics-list name; empty for an empty slot
    bool current = false;     // framed blue
};

class Palette {
public:
    explicit Palette(const ObjectSummary& summary) : summary_(summary) {}

    int currentItem() const { return currentItem_; }
    int paletteRow() const { return paletteRow_; }
    const std::array<PaletteSlot, kPaletteSlots>& slotList() const { return slots_; }

    // After a world is opened: item 0, first row.
    void reset();
    // Fills the slots from paletteRow on.
    void refresh();
    // Clicking slot k (0-based) paints with its object; an empty slot does nothing. Refreshes.
    void clickSlot(int slot);
    // Picking from the map.
    void setCurrentItem(int object);
    // Whether the row moved; both refresh.
    bool scrollUp();
    bool scrollDown();

    // " Item : " + the current item's name.
    std::string itemPanelText() const;

private:
    const ObjectSummary& summary_;
    int currentItem_ = 0;
    int paletteRow_ = 1;
    std::array<PaletteSlot, kPaletteSlots> slots_{};
};

} // namespace cavesmith
