#pragma once
// The palette panel: ten slots in five rows of two, each a rounded frame (blue for the current
// item) around a 40 x 40 picture with a caption below, and two arrow buttons that scroll it.

#include "cavesmith/palette.h"
#include "platform/editorkit/picturelookup.h"
#include "platform/picturebook.h"

#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

namespace cavesmith {

class PaletteSlotWidget;

class PalettePanel : public QWidget {
    Q_OBJECT
public:
    PalettePanel(platform::PictureBook& book, editorkit::PictureLookup& lookup, QWidget* parent);

    // Shows the palette's slots.
    void showPalette(const Palette& palette);

signals:
    void slotClicked(int slot);
    void scrollUpClicked();
    void scrollDownClicked();

private:
    platform::PictureBook& book_;
    editorkit::PictureLookup& lookup_;
    std::array<PaletteSlotWidget*, kPaletteSlots> slots_{};
    std::array<QLabel*, kPaletteSlots> captions_{};
};

// A picture as the slot shows it: the whole picture unscaled, clipped to 40 x 40 from its top
// left; transparent pixels show the panel.
QImage slotImage(const platform::SurfacePicture& picture);

} // namespace cavesmith
