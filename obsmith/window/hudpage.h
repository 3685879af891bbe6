#pragma once
// The "HUD" page: the HUD's pictures (cave, diamonds, time, lives, the eleven number pictures)
// and its sounds (life up, enough diamonds, time up, the nine time sounds), stored as whole names.

#include "obsmith/window/slotpage.h"

namespace obsmith {

class HudPage : public SlotPage {
    Q_OBJECT
public:
    HudPage(EditorContext& context, QWidget* parent);
};

} // namespace obsmith
