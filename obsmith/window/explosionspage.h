#pragma once
// The "Explosions" page: six pictures and one sound for each of the three explosion types.
// Explosion sounds are whole sample names.

#include "obsmith/window/slotpage.h"

namespace obsmith {

class ExplosionsPage : public SlotPage {
    Q_OBJECT
public:
    ExplosionsPage(EditorContext& context, QWidget* parent);
};

} // namespace obsmith
