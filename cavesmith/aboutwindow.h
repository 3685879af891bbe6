#pragma once
// The About window: who made the editor, with three pictures of the world being edited.

#include <QDialog>
#include <QImage>

#include <array>

namespace cavesmith {

class AboutWindow : public QDialog {
public:
    AboutWindow(const std::array<QImage, 3>& pictures, QWidget* parent);
    // Centred on the screen; the main window takes no input until "Yo !" closes it.
    void showCentred();
};

} // namespace cavesmith
