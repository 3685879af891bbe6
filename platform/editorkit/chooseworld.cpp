/*
 * Fills an editable combo box with the world names and wires "Go" to emit goPressed with the box's
 * current text. In goOnFirstMouseMove, the window enlarges itself and turns on mouse tracking and
 * this event filter on itself and every child that exists at that moment. The first mouse move
 * that reaches the filter then acts as one press of Go.
 */
#include "platform/editorkit/chooseworld.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace editorkit {

ChooseWorldWindow::ChooseWorldWindow(const QStringList& worlds, QWidget* parent)
    : QDialog(parent, Qt::Tool), worlds_(new QComboBox(this)), go_(new QPushButton("Go", this)) {
    setWindowTitle("Choose World");
    worlds_->setObjectName("worldbox");
    worlds_->setEditable(true);
    // Typed text is never added as an entry, but currentText still returns it, so a typed name
    // reaches goPressed unchanged.
    worlds_->setInsertPolicy(QComboBox::NoInsert);
    worlds_->addItems(worlds);
    worlds_->setMinimumWidth(180);
    if (!worlds.isEmpty())
        worlds_->setCurrentIndex(0);
    go_->setObjectName("go");
    go_->setDefault(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(worlds_, 1);
    layout->addWidget(go_);
    connect(go_, &QPushButton::clicked, this, &ChooseWorldWindow::pressGo);
}

QString ChooseWorldWindow::chosenWorld() const { return worlds_->currentText(); }

void ChooseWorldWindow::selectWorld(const QString& name) {
    const int index = worlds_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText gives -1 when nothing matches, which clears the selection; the edit text is then
    // emptied too, so the box shows nothing.
    worlds_->setCurrentIndex(index);
    if (index < 0)
        worlds_->setEditText(QString());
}

void ChooseWorldWindow::goOnFirstMouseMove() {
    goOnMouseMove_ = true;
    setMinimumSize(0, 0);
    setGeometry(1, 1, 1200, 1200);
    setMouseTracking(true);
    // The movement may reach any child under the mouse.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        // Only children that exist now are watched; widgets added later are not tracked.
        child->installEventFilter(this);
    }
    installEventFilter(this);
}

bool ChooseWorldWindow::eventFilter(QObject* watched, QEvent* event) {
    if (goOnMouseMove_ && event->type() == QEvent::MouseMove) {
        // The flag is cleared before pressing, so a burst of movements presses Go only once.
        goOnMouseMove_ = false;
        pressGo();
        // The triggering movement is consumed and reaches no widget.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ChooseWorldWindow::pressGo() {
    emit goPressed(chosenWorld());
}

} // namespace editorkit
