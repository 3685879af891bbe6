#pragma once
// The "Player" page: the fifteen player animations, picture by picture, and the player's push
// and walk events with their effects and sound families.

#include "obsmith/window/slotpage.h"

#include <array>

namespace obsmith {

class EventRow;

class PlayerPage : public SlotPage {
    Q_OBJECT
public:
    PlayerPage(EditorContext& context, QWidget* parent);

    void refresh() override;
    // The Sfx page's effect list changed: a copy of it, its first item selected.
    void setEffectNames(const std::vector<std::string>& names);

private:
    worlddata::EventSlot& slot(int event);
    void assignSound(int event);

    std::array<EventRow*, 2> events_{}; // push, walk
    QListWidget* effects_;
};

} // namespace obsmith
