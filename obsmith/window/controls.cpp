/*
 * Holds the helpers every page uses. shown and stored convert between the world's bytes and the
 * window's text through code page 1252. setItems and selectRow hold back the widget's signals with
 * QSignalBlocker, so a page filling its widgets never looks like a user edit to its own handlers.
 * TrackBar pairs a QSlider with a label. It forwards slider changes as its own valueChanged, and
 * setValueQuietly moves the slider without that signal.
 */
#include "obsmith/window/controls.h"

#include "platform/cp1252.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

namespace obsmith {

QString shown(const std::string& bytes) { return platform::fromCp1252(bytes); }
std::string stored(const QString& text) { return platform::toCp1252(text); }

QPushButton* namedButton(const QString& objectName, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    // Only the one-character arrow captions get a narrow fixed width; other buttons size to their
    // text.
    if (text == ">" || text == "<" || text == "V")
        button->setFixedWidth(28);
    return button;
}

QLineEdit* slotText(const QString& objectName, QWidget* parent) {
    auto* text = new QLineEdit(parent);
    text->setObjectName(objectName);
    text->setReadOnly(true);
    return text;
}

QComboBox* namedChoice(const QString& objectName, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(items);
    return box;
}

QListWidget* namedList(const QString& objectName, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    return list;
}

void setItems(QListWidget* list, const std::vector<std::string>& items) {
    const QSignalBlocker blocker(list);
    list->clear();
    for (const std::string& item : items)
        list->addItem(shown(item));
    // The row is cleared explicitly after filling, so no item is selected and the caller chooses
    // the row with selectRow.
    list->setCurrentRow(-1);
}

void setItems(QComboBox* box, const QStringList& items) {
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(items);
}

void selectRow(QListWidget* list, int row) {
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
}

void selectRow(QComboBox* box, int row) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(row);
}

std::string selectedItem(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    // No current item gives an empty string, which callers read as "nothing selected".
    return item != nullptr ? stored(item->text()) : std::string();
}

TrackBar::TrackBar(const QString& objectName, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), slider_(new QSlider(Qt::Horizontal, this)), value_(new QLabel(this)) {
    slider_->setObjectName(objectName);
    slider_->setRange(minimum, maximum);
    // A page step of 1 makes a click on the groove move the value by one.
    slider_->setPageStep(1);
    value_->setObjectName(objectName + "_value");
    value_->setMinimumWidth(24);
    value_->setNum(minimum);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider_, 1);
    layout->addWidget(value_);
    // The label follows every slider change, but only changes made while the slider is not blocked
    // reach valueChanged listeners.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        value_->setNum(value);
        emit valueChanged(value);
    });
}

int TrackBar::value() const { return slider_->value(); }

void TrackBar::setValueQuietly(int value) {
    const QSignalBlocker blocker(slider_);
    slider_->setValue(value);
    // The label reads the value back from the slider, not from the argument, because setValue
    // clamps into the range: 20 on a 1..15 bar shows 15. The label must be set here because the
    // blocked slider does not run the lambda above.
    value_->setNum(slider_->value());
}

} // namespace obsmith
