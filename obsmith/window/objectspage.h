#pragma once
// The "Objects" page: the object selector with Add, Dublicate and Del, the selected object's
// properties, its animations and its four event groups. It shows an ObjectPage model and
// forwards every input to it; while it shows an object no control reports a change, so showing
// never stores one object's values into another.

#include "obsmith/model/objectpage.h"
#include "obsmith/window/controls.h"
#include "obsmith/window/editorcontext.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <memory>

namespace obsmith {

class EventRow;

class ObjectsPage : public QWidget {
    Q_OBJECT
public:
    // `borderButton` is the window's "Set as Border"; the page sets its caption and enabling.
    ObjectsPage(EditorContext& context, QPushButton* borderButton, QWidget* parent);
    ~ObjectsPage() override;

    // A world was opened: the lists are refilled and the last object is shown.
    void load();
    // Shows the current data again, keeping the selections.
    void refresh();
    // The Sfx page's effect list changed: a copy of it, its first item selected.
    void setEffectNames(const std::vector<std::string>& names);

    int shownObject() const { return page_ ? page_->selectedNumber() : 0; }
    int shownVariant() const { return page_ ? page_->variant() : 1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSelector();
    QWidget* buildAnimation();
    QWidget* buildProperties();
    QWidget* buildEvents();
    void connectInputs();

    void fillSelector();
    void render(const ObjectView& view);
    void renderAndList(const ObjectView& view);
    void storeNumbers();
    void deletePressed();
    void assignSound(int group);
    void chooseVariants(int group, int row);
    void inform(const std::optional<std::string>& message);

    EditorContext& context_;
    std::unique_ptr<ObjectPage> page_;
    QPushButton* border_;

    QListWidget* selector_;
    QLineEdit* name_;
    QComboBox* type_;
    QComboBox* variant_;
    QToolButton* variantUp_;
    QToolButton* variantDown_;
    QWidget* stat_;
    QRadioButton* statOff_;
    QRadioButton* statOn_;
    TrackBar* speed_;
    TrackBar* steps_;
    QListWidget* pictures_;
    QPushButton* setPicture_;
    QPushButton* blankPicture_;
    QComboBox* earthChoice_;
    QLineEdit* earthPicture_;
    QPushButton* setEarthPicture_;
    std::array<QCheckBox*, kFlags> flags_{};
    QComboBox* radius_;
    QComboBox* expType_;
    QComboBox* heavyness_;
    std::array<QLineEdit*, kNumberBoxes> numbers_{};
    std::array<EventRow*, kEventGroups> events_{};
    QListWidget* effects_;
    QListWidget* sounds_;
};

} // namespace obsmith
