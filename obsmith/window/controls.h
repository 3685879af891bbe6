#pragma once
// Small building blocks the editor's pages share: texts between the world's code page and the
// window, lists filled without firing their change signals, a track bar with its value beside
// it, and named buttons.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace obsmith {

QString shown(const std::string& bytes);   // a world text for the window
std::string stored(const QString& text);   // a typed text for the world

QPushButton* namedButton(const QString& objectName, const QString& text, QWidget* parent);
// A read-only text that shows one slot's name.
QLineEdit* slotText(const QString& objectName, QWidget* parent);
QComboBox* namedChoice(const QString& objectName, const QStringList& items, QWidget* parent);
QListWidget* namedList(const QString& objectName, QWidget* parent);

// Replaces the items of a list or drop-down without signals; nothing stays selected.
void setItems(QListWidget* list, const std::vector<std::string>& items);
void setItems(QComboBox* box, const QStringList& items);
// Selects a row (or none with -1) without signals.
void selectRow(QListWidget* list, int row);
void selectRow(QComboBox* box, int row);
// The text of the selected item as stored in the world; empty when none is selected.
std::string selectedItem(const QListWidget* list);

// A horizontal track bar with its value shown beside it.
class TrackBar : public QWidget {
    Q_OBJECT
public:
    TrackBar(const QString& objectName, int minimum, int maximum, QWidget* parent);
    int value() const;
    void setValueQuietly(int value); // without valueChanged
    QSlider* slider() const { return slider_; }

signals:
    void valueChanged(int value);

private:
    QSlider* slider_;
    QLabel* value_;
};

} // namespace obsmith
