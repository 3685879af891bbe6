#pragma once
// The Windows font names the programs ask for, mapped to Debian font files that stand in for
// them with similar metrics: Liberation Sans for "arial", Liberation Serif for "times new roman",
// DejaVu Sans Bold for the heavy "arial black", Comic Neue for "comic sans ms". The files are
// registered with Qt on first use; a missing file leaves Qt's nearest match in place.

#include <QFont>

#include <string_view>

namespace platform {

// Registers the font files once. Needs a QGuiApplication; fontFor calls it itself.
void loadFonts();

// The stand-in for `name` (any letter case; unknown names get the "arial" stand-in) at a
// Windows point size, measured as on a 96 dpi display.
QFont fontFor(std::string_view name, int pointSize, bool bold);

// Pixel height of the em square for a Windows point size at 96 dpi.
int pixelSizeForPoints(int pointSize);

} // namespace platform
