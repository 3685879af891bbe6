/*
 * The main window: it lists the worlds, and each button asks for confirmation before calling one
 * WorldFolders operation on the selected world. runAndRefresh shows any WorldError and then
 * rebuilds the list from disk, whatever the outcome. Names are held as CP1252 bytes and converted
 * to QString only for display and back when selected. Opening Gfx & Sound disables this window
 * until the child window emits closed; the child has no parent, so it stays enabled.
 */
#include "worldhub/overviewwindow.h"

#include "platform/cp1252.h"
#include "platform/editorkit/messages.h"
#include "worldhub/gfxsoundwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace worldhub {

using editorkit::Answer;

namespace {

// World names are CP1252 bytes; this turns one into text for the list.
QString shown(const std::string& name) { return platform::fromCp1252(name); }

QPushButton* button(QWidget* parent, const QString& text, const char* name, QRect place) {
    auto* created = new QPushButton(text, parent);
    created->setObjectName(name);
    created->setGeometry(place);
    return created;
}

} // namespace

OverviewWindow::OverviewWindow(WorldFolders& folders, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), folders_(folders),
      worldList_(new QListWidget(this)), renameField_(new QLineEdit(this)) {
    setWindowTitle("Vosk Overview");
    setFixedSize(329, 288);
    auto* caption = new QLabel("Available Worlds", this);
    caption->setGeometry(10, 6, 180, 18);
    worldList_->setObjectName("worldlist");
    worldList_->setGeometry(10, 26, 176, 214);
    renameField_->setObjectName("renamefield");
    renameField_->setGeometry(10, 250, 176, 26);
    renameField_->setToolTip("Type a new name and press Enter to rename the world");

    // "&&" shows one ampersand on a button.
    const int x = 196, width = 124, height = 32;
    connect(button(this, "Create New World", "createworld", {x, 26, width, height}), &QPushButton::clicked, this,
            &OverviewWindow::createWorld);
    connect(button(this, "Copy World", "copyworld", {x, 64, width, height}), &QPushButton::clicked, this,
            &OverviewWindow::copyWorld);
    connect(button(this, "Link World", "linkworld", {x, 102, width, height}), &QPushButton::clicked, this,
            &OverviewWindow::linkWorld);
    connect(button(this, "Linked && Copied", "copyandlink", {x, 140, width, height}), &QPushButton::clicked, this,
            &OverviewWindow::copyAndLinkWorld);
    connect(button(this, "Gfx && Sound", "gfxsound", {x, 178, width, height}), &QPushButton::clicked, this,
            &OverviewWindow::openGfxAndSound);
    connect(button(this, "Delete", "delete", {x, 250, 64, 26}), &QPushButton::clicked, this,
            &OverviewWindow::deleteWorld);

    // Choosing a row copies its name into the rename field, ready for editing.
    connect(worldList_, &QListWidget::currentTextChanged, renameField_, &QLineEdit::setText);
    connect(renameField_, &QLineEdit::returnPressed, this, &OverviewWindow::renameWorld);

    // A single child window is created here and reused for every world. Its closed signal is the
    // only thing that enables this window again after openGfxAndSound disables it.
    gfxSound_ = std::make_unique<GfxSoundWindow>(folders_);
    connect(gfxSound_.get(), &GfxSoundWindow::closed, this, [this] { setEnabled(true); });
    refreshWorlds();
}

OverviewWindow::~OverviewWindow() = default;

// Every rebuild selects the first row, so after any operation the selection and the rename field
// go back to the first world, or are cleared when there are none.
void OverviewWindow::refreshWorlds() {
    worldList_->clear();
    for (const std::string& world : folders_.list())
        worldList_->addItem(shown(world));
    if (worldList_->count() > 0)
        worldList_->setCurrentRow(0);
    renameField_->setText(worldList_->currentItem() != nullptr ? worldList_->currentItem()->text() : QString());
}

std::string OverviewWindow::selectedWorld() const {
    const QListWidgetItem* item = worldList_->currentItem();
    // An empty string stands for "nothing selected", and askAndRun and openGfxAndSound stop on it.
    return item != nullptr ? platform::toCp1252(item->text()) : std::string();
}

template <typename Operation>
void OverviewWindow::runAndRefresh(Operation&& operation) {
    try {
        operation();
    } catch (const WorldError& error) {
        editorkit::showError(this, QString::fromLocal8Bit(error.what()));
    }
    refreshWorlds();
}

void OverviewWindow::createWorld() {
    if (editorkit::askYesNo(this, "This will create a new and empty world-folder.") != Answer::Yes)
        return;
    runAndRefresh([this] { folders_.createWorld(); });
}

template <typename Operation>
void OverviewWindow::askAndRun(const std::function<QString(const QString& world)>& question, Operation operation) {
    const std::string world = selectedWorld();
    if (world.empty())
        return;
    if (editorkit::askYesNo(this, question(shown(world))) != Answer::Yes)
        return;
    runAndRefresh([this, &world, operation] { (folders_.*operation)(world); });
}

void OverviewWindow::copyWorld() {
    askAndRun([](const QString& world) { return "This will copy all files from " + world +
                                                " to a new folder except for the levels."; },
              &WorldFolders::copyWorld);
}

void OverviewWindow::linkWorld() {
    askAndRun([](const QString& world) { return "This will create a new empty world which media is linked to " +
                                                world + "."; },
              &WorldFolders::linkWorld);
}

void OverviewWindow::copyAndLinkWorld() {
    askAndRun([](const QString& world) { return "This will copy and link " + world + "."; },
              &WorldFolders::copyAndLinkWorld);
}

void OverviewWindow::deleteWorld() {
    askAndRun([](const QString&) { return QString("WARNING : This will delete the entire World! Proceed?"); },
              &WorldFolders::deleteWorld);
}

void OverviewWindow::renameWorld() {
    const std::string world = selectedWorld();
    const std::string text = platform::toCp1252(renameField_->text());
    // renameStep judges the typed text alone. refuse explains the name rules; ask renames only
    // when a world is selected and the user confirms. The list is refreshed in every case, which
    // replaces whatever was typed with the first world's name.
    switch (folders_.renameStep(text)) {
    case RenameStep::refresh:
        break;
    case RenameStep::refuse:
        editorkit::showError(this, "A world's name is one folder name: it must not hold \"/\" or \"\\\" and must "
                                   "not be \".\" or \"..\".");
        break;
    case RenameStep::ask:
        if (!world.empty() &&
            editorkit::askYesNo(this, "Caution : When you rename Worlds you have to change all Custom Games using "
                                      "this World, too.") == Answer::Yes)
            folders_.renameWorld(world, text);
        break;
    }
    refreshWorlds();
}

void OverviewWindow::openGfxAndSound() {
    const std::string world = selectedWorld();
    // With nothing selected, the window shows an error and stays enabled.
    if (world.empty()) {
        editorkit::showError(this, "There are no worlds currently.");
        return;
    }
    // The overview stays disabled while the child edits the world, so the list cannot change
    // underneath it; closed enables it again.
    setEnabled(false);
    gfxSound_->showFor(world);
}

} // namespace worldhub
