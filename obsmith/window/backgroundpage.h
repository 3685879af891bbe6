#pragma once
// The "Background" page: the ten background pictures, the speed and the number of pictures
// the background animation uses.

#include "obsmith/window/controls.h"
#include "obsmith/window/editorcontext.h"

#include <QWidget>

namespace obsmith {

class BackgroundPage : public QWidget {
    Q_OBJECT
public:
    BackgroundPage(EditorContext& context, QWidget* parent);

    void load();    // a world was opened: the first picture row chosen
    void refresh(); // pictures and track bars from the record, the chosen row kept

private:
    void setPicture(const std::string& picture);

    EditorContext& context_;
    QListWidget* pictures_;
    TrackBar* speed_;
    TrackBar* steps_;
};

} // namespace obsmith
