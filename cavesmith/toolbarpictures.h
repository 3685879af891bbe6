#pragma once
// The pictures of the toolbar buttons, drawn in code.

#include <QIcon>

namespace cavesmith {

enum class ToolPicture { newLevel, open, save, undo, random, view, properties, play, minimise };

QIcon toolbarPicture(ToolPicture picture);

} // namespace cavesmith
