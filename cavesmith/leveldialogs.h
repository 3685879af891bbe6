#pragma once
// The four level dialogs: map size, level properties, load and number. Each is a borderless
// modal window with a title in a larger font, made once so its controls keep their values.
// OK and Cancel go to the level commands, which hide the dialog and carry the command on.

#include "cavesmith/levelcommands.h"
#include "cavesmith/leveleditor.h"

#include <QDialog>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QCheckBox;
class QSlider;

namespace cavesmith {

class LevelDialogBase : public QDialog {
    Q_OBJECT
public:
    LevelDialogBase(const QString& objectName, const QString& title, QWidget* parent);
    // Shows the dialog centred over `owner` without waiting for it.
    void showOver(QWidget* owner);

protected:
    QBoxLayout* body() const { return body_; }
    // OK and Cancel buttons at the bottom; without `cancel` there is OK only.
    void addButtons(bool cancel);
    virtual void okPressed() = 0;
    virtual void cancelPressed() = 0;
    // Escape counts as Cancel.
    void reject() override { cancelPressed(); }

private:
    QBoxLayout* body_;
};

class PreviewRectangle;

class MapSizeDialog : public LevelDialogBase {
    Q_OBJECT
public:
    MapSizeDialog(LevelCommands& commands, QWidget* parent);
    // Takes the sizes and the fill list from the commands' choice.
    void prepare();

protected:
    void okPressed() override { commands_.mapSizeConfirmed(); }
    void cancelPressed() override { commands_.mapSizeCancelled(); }

private:
    void sizesChanged();

    LevelCommands& commands_;
    QSlider* sizeX_;
    QSlider* sizeY_;
    QLabel* labelX_;
    QLabel* labelY_;
    PreviewRectangle* preview_;
    QComboBox* fill_;
};

class PropertiesDialog : public LevelDialogBase {
    Q_OBJECT
public:
    PropertiesDialog(LevelCommands& commands, LevelEditor& editor, QWidget* parent);
    // Shows the level's values.
    void prepare();

protected:
    void okPressed() override { commands_.propertiesConfirmed(); }
    // No Cancel: the changes have taken effect already.
    void cancelPressed() override { commands_.propertiesConfirmed(); }

private:
    QSlider* addSlider(const char* name, int lowest, int highest, QLabel* label, bool withSpin);
    void valuesChanged();
    void showLabels();

    LevelCommands& commands_;
    LevelEditor& editor_;
    bool preparing_ = false;
    QSlider* time_;
    QSlider* diamonds_;
    QSlider* pace_;
    QLabel* timeLabel_;
    QLabel* diamondsLabel_;
    QLabel* paceLabel_;
    QLineEdit* name_;
    QLineEdit* author_;
    QCheckBox* intermission_;
};

class LoadDialog : public LevelDialogBase {
    Q_OBJECT
public:
    LoadDialog(LevelCommands& commands, QWidget* parent);
    void prepare();

protected:
    void okPressed() override;
    void cancelPressed() override { commands_.loadCancelled(); }

private:
    LevelCommands& commands_;
    QListWidget* list_;
};

class NumberDialog : public LevelDialogBase {
    Q_OBJECT
public:
    NumberDialog(LevelCommands& commands, QWidget* parent);

protected:
    void okPressed() override;
    void cancelPressed() override { commands_.numberCancelled(); }

private:
    LevelCommands& commands_;
    QSlider* number_;
    QLabel* label_;
};

} // namespace cavesmith
