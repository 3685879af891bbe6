#pragma once
// The "Sfx" page: the effect list with Add, Delete and renaming by Enter, and the chosen
// effect's anchor, speed, step count and pictures. Every edit acts on the entries that carry
// the chosen name.

#include "obsmith/window/controls.h"
#include "obsmith/window/editorcontext.h"

#include <QWidget>

#include <string>
#include <vector>

namespace obsmith {

class SfxPage : public QWidget {
    Q_OBJECT
public:
    SfxPage(EditorContext& context, QWidget* parent);

    // A world was opened: enabling and list refreshed, the first effect shown.
    void load();
    // The effect the preview plays.
    const std::string& chosenEffect() const { return chosen_; }

signals:
    // The list of effect names changed; the Objects and Player pages take a copy.
    void effectNamesChanged(const std::vector<std::string>& names);
    // Another effect was shown: its preview starts over.
    void effectChosen();

private:
    void refreshList();
    void showChosen();
    void fillPictures();
    void updateEnabling();
    void rename();
    void setPicture(const std::string& picture);
    template <typename Change>
    void changeChosen(Change&& change);

    EditorContext& context_;
    std::string chosen_;
    QListWidget* list_;
    QLineEdit* name_;
    TrackBar* middleX_;
    TrackBar* middleY_;
    TrackBar* speed_;
    TrackBar* steps_;
    QListWidget* pictures_;
    std::vector<QWidget*> controls_;
};

} // namespace obsmith
