/*
 * Main window of the level editor: it owns the opened world, a picture book built from its
 * graphics, the editor state, the command handler and the drawing surface. A 50 ms timer drives
 * tick, which reads the steering, advances the editor, redraws the view and copies status texts
 * and enablement into the panels and actions. The command handler calls back into the window to
 * show and hide the level dialogs, ask questions and start or end the program. Construction builds
 * everything; start sizes, shows and begins ticking.
 */
#include "cavesmith/editorwindow.h"

#include "cavesmith/aboutwindow.h"
#include "cavesmith/levelview.h"
#include "cavesmith/palettepanel.h"
#include "cavesmith/toolbarpictures.h"
#include "platform/cp1252.h"
#include "platform/editorkit/messages.h"
#include "platform/programstart.h"
#include "platform/windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

namespace cavesmith {

namespace {

// The client area is 756 x 513 below the menu: the 152-wide palette and the view area share the
// 408 rows of the centre, and the toolbar and status bar take the rest.
constexpr int kClientWidth = 756;
constexpr int kClientHeight = 513;
constexpr int kPaletteWidth = 152;
constexpr int kViewAreaHeight = 408;
// 50 ms between ticks, so 20 ticks a second while the timer runs.
constexpr int kTickMilliseconds = 50;
const QColor kFocusColour(0, 0, 255);
const QColor kNoFocusColour(192, 192, 192);

// Any answer but Yes or No counts as cancel.
Reply fromAnswer(editorkit::Answer answer) {
    switch (answer) {
    case editorkit::Answer::Yes: return Reply::yes;
    case editorkit::Answer::No: return Reply::no;
    default: return Reply::cancel;
    }
}

} // namespace

// The menu item and the toolbar tool of a command are separate actions, kept here so their enabled
// state and texts can be changed after the menus and toolbar are built.
struct EditorWindow::Commands {
    QAction* newTool = nullptr;
    QAction* openTool = nullptr;
    QAction* saveTool = nullptr;
    QAction* undoTool = nullptr;
    QAction* randomTool = nullptr;
    QAction* viewTool = nullptr;
    QAction* propertiesTool = nullptr;
    QAction* playTool = nullptr;
    QAction* newItem = nullptr;
    QAction* openItem = nullptr;
    QAction* saveItem = nullptr;
    QAction* saveAsItem = nullptr;
    QAction* undoItem = nullptr;
    QAction* randomItem = nullptr;
    QAction* completeViewItem = nullptr;
    QAction* propertiesItem = nullptr;
    QAction* testPlayItem = nullptr;
};

// The lookup sends missing-picture messages to reportLater, so they queue up instead of
// interrupting the drawing.
EditorWindow::EditorWindow(OpenedWorld world, WorldPlace place, std::unique_ptr<platform::InstanceLock> lock,
                           bool testReturn)
    : world_(std::move(world)),
      gameFolder_(place.gameFolder),
      lookup_(book_, [this](const std::string& text) { reportLater(text); }),
      editor_(world_.summary, random_),
      commands_(editor_, *this, std::move(place)),
      lock_(std::move(lock)),
      painter_(surface_, book_, lookup_),
      actions_(std::make_unique<Commands>()) {
    book_.addList(world_.graphics);
    world_.graphics.clear(); // the book holds the pictures from here on
    // With testReturn set, the first tick hands control to returnFromTestPlay instead of editing.
    editor_.testReturn = testReturn;

    setObjectName("editor");
    setWindowTitle("Vosk 3in1 Level Editor");
    // Clears the Tool flag so the editor is a normal top-level window.
    setWindowFlag(Qt::Tool, false);
    buildMenus();
    buildToolbar();
    buildCentre();
    buildStatusBar();

    // The four dialogs are made once, owned by the window and reused by showDialog and hideDialog.
    mapSizeDialog_ = new MapSizeDialog(commands_, this);
    propertiesDialog_ = new PropertiesDialog(commands_, editor_, this);
    loadDialog_ = new LoadDialog(commands_, this);
    numberDialog_ = new NumberDialog(commands_, this);

    // Only set up here; the timer starts when updateTimer finds a tick wanted.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    // A change of application state re-checks the timer, so ticking pauses while the application
    // is not active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { updateTimer(); });
    // Fills the palette and item panel before the window is first shown.
    refreshPalette();
}

EditorWindow::~EditorWindow() = default;

// Save, Save As, Undo, Random, Complete View, Properties and Test Play start disabled; levelReady
// and tick enable them once a level is shown.
void EditorWindow::buildMenus() {
    Commands& a = *actions_;
    QMenu* file = menuBar()->addMenu("File");
    a.newItem = file->addAction("New...", this, [this] { commands_.newLevel(); });
    a.openItem = file->addAction("Open...", this, [this] { commands_.openLevel(); });
    file->addSeparator();
    a.saveItem = file->addAction("Save", this, [this] { commands_.saveLevel(); });
    a.saveAsItem = file->addAction("Save As...", this, [this] { commands_.saveLevelAs(); });
    file->addSeparator();
    file->addAction("About", this, [this] { showAbout(); });
    file->addAction("Exit", this, [this] { close(); });
    QMenu* edit = menuBar()->addMenu("Edit");
    a.undoItem = edit->addAction("Undo", this, [this] { undo(); });
    edit->addSeparator();
    a.randomItem = edit->addAction("Random", this, [this] { randomFill(); });
    QMenu* game = menuBar()->addMenu("Game");
    a.completeViewItem = game->addAction("Complete View", this, [this] { toggleCompleteView(); });
    game->addSeparator();
    a.propertiesItem = game->addAction("Properties", this, [this] { commands_.editProperties(); });
    game->addSeparator();
    a.testPlayItem = game->addAction("Test Play", this, [this] { commands_.testPlay(); });
    for (QAction* item : {a.saveItem, a.saveAsItem, a.undoItem, a.randomItem, a.completeViewItem, a.propertiesItem,
                          a.testPlayItem})
        item->setEnabled(false);
}

void EditorWindow::buildToolbar() {
    Commands& a = *actions_;
    auto* bar = new QToolBar(this);
    bar->setObjectName("toolbar");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(32, 32));
    // Hiding the toggle action keeps the toolbar from being switched off through its context menu.
    bar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, bar);
    auto add = [this, bar](ToolPicture picture, const char* text, auto slot) {
        QAction* action = bar->addAction(toolbarPicture(picture), text, this, slot);
        // Object names come from the text, e.g. "Open" gives "openbutton".
        bar->widgetForAction(action)->setObjectName(QString(text).toLower() + "button");
        bar->widgetForAction(action)->setMinimumWidth(58);
        return action;
    };
    a.newTool = add(ToolPicture::newLevel, "New", [this] { commands_.newLevel(); });
    a.openTool = add(ToolPicture::open, "Open", [this] { commands_.openLevel(); });
    a.saveTool = add(ToolPicture::save, "Save", [this] { commands_.saveLevel(); });
    bar->addSeparator();
    a.undoTool = add(ToolPicture::undo, "Undo", [this] { undo(); });
    a.randomTool = add(ToolPicture::random, "Random", [this] { randomFill(); });
    a.viewTool = add(ToolPicture::view, "View", [this] { toggleCompleteView(); });
    bar->addSeparator();
    a.propertiesTool = add(ToolPicture::properties, "Properties", [this] { commands_.editProperties(); });
    a.playTool = add(ToolPicture::play, "Play", [this] { commands_.testPlay(); });
    // The expanding spacer pushes the minimise button to the right end of the toolbar.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    // The minimise button shows its picture only.
    auto* minimise = new QToolButton(bar);
    minimise->setObjectName("minimisebutton");
    minimise->setToolButtonStyle(Qt::ToolButtonIconOnly);
    minimise->setIcon(toolbarPicture(ToolPicture::minimise));
    minimise->setIconSize(QSize(32, 32));
    minimise->setToolTip("Minimise");
    bar->addWidget(minimise);
    connect(minimise, &QToolButton::clicked, this, [this] { showMinimized(); });
    // As with the menus, tools that need a level start disabled; New and Open stay usable.
    for (QAction* tool : {a.saveTool, a.undoTool, a.randomTool, a.playTool, a.propertiesTool, a.viewTool})
        tool->setEnabled(false);
}

void EditorWindow::buildCentre() {
    auto* centre = new QWidget(this);
    centre->setObjectName("centre");
    palette_ = new PalettePanel(book_, lookup_, centre);
    palette_->setGeometry(0, 0, kPaletteWidth, kViewAreaHeight);
    // Each palette signal first changes the editor's palette, then refreshPalette draws the new
    // state.
    connect(palette_, &PalettePanel::slotClicked, this, [this](int slot) {
        editor_.palette().clickSlot(slot);
        refreshPalette();
    });
    connect(palette_, &PalettePanel::scrollUpClicked, this, [this] {
        editor_.palette().scrollUp();
        refreshPalette();
    });
    connect(palette_, &PalettePanel::scrollDownClicked, this, [this] {
        editor_.palette().scrollDown();
        refreshPalette();
    });

    // The view lies over an area coloured blue while it has the focus, silver otherwise.
    viewArea_ = new QWidget(centre);
    viewArea_->setObjectName("viewarea");
    viewArea_->setGeometry(kPaletteWidth, 0, kViewWidth, kViewAreaHeight);
    viewArea_->setAutoFillBackground(true);
    QPalette colours = viewArea_->palette();
    colours.setColor(QPalette::Window, kNoFocusColour);
    viewArea_->setPalette(colours);
    view_ = new LevelView(surface_, viewArea_);
    // Centres the view vertically inside the 408-row area, leaving the coloured margin above and
    // below it.
    view_->move(0, (kViewAreaHeight - kViewHeight) / 2);
    connect(view_, &LevelView::mouseMoved, this,
            [this](int x, int y, bool leftHeld) { editor_.mouseMoved(x, y, leftHeld); });
    connect(view_, &LevelView::mousePressed, this,
            [this](int x, int y, bool leftButton) { editor_.mousePressed(x, y, leftButton); });
    // Gaining the focus resumes a tick stopped by stopTick, e.g. after the complete view was
    // drawn.
    connect(view_, &LevelView::focusChanged, this, [this](bool focused) {
        QPalette area = viewArea_->palette();
        area.setColor(QPalette::Window, focused ? kFocusColour : kNoFocusColour);
        viewArea_->setPalette(area);
        if (focused)
            restartTick();
    });
    centre->setFixedSize(kClientWidth, kViewAreaHeight);
    setCentralWidget(centre);
}

// Each panel's stretch equals its minimum width; refreshPalette fills in the item panel's text,
// and showStatus sets the others on each tick.
void EditorWindow::buildStatusBar() {
    auto panel = [this](const char* name, const std::string& text, int width) {
        auto* label = new QLabel(QString::fromStdString(text), this);
        label->setObjectName(name);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(width);
        statusBar()->addWidget(label, width);
        return label;
    };
    const StatusTexts initial;
    itemPanel_ = panel("itempanel", " Item : ", 150);
    diamondsPanel_ = panel("diamondspanel", initial.diamonds, 170);
    cameraPanel_ = panel("camerapanel", initial.camera, 120);
    cursorPanel_ = panel("cursorpanel", initial.cursor, 120);
    currentItemPanel_ = panel("currentitempanel", initial.currentItem, 170);
    statusBar()->setSizeGripEnabled(false);
}

void EditorWindow::fitToClientSize() {
    // The client area below the menu is 756 x 513; the toolbar takes what the view area and
    // the status bar leave.
    const int menu = menuBar()->sizeHint().height();
    // Worked example: with a 22-pixel status bar, the toolbar gets 513 - 408 - 22 = 83 rows, and
    // the window is fixed at 756 x (menu + 513).
    const int status = statusBar()->sizeHint().height();
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->setFixedHeight(kClientHeight - kViewAreaHeight - status);
    setFixedSize(kClientWidth, menu + kClientHeight);
}

// Sized before centring, so the centring uses the final size; the view gets the focus so keys
// steer at once, then ticking starts.
void EditorWindow::start() {
    fitToClientSize();
    platform::centreOnScreen(*this);
    show();
    raise();
    activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
    restartTick();
}

// ---- the tick ----

void EditorWindow::updateTimer() {
    // The timer runs only while a tick is wanted, the program is not ending and the application is
    // active; it is started or stopped only when its state has to change.
    const bool run = tickWanted_ && !ending_ && QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (run && !timer_.isActive())
        timer_.start();
    else if (!run && timer_.isActive())
        timer_.stop();
}

void EditorWindow::stopTick() {
    tickWanted_ = false;
    updateTimer();
}

void EditorWindow::restartTick() {
    tickWanted_ = true;
    updateTimer();
}

// Order matters: a pending return from test play takes the whole tick; otherwise the editor is
// advanced before drawing, so the view and status show this tick's state.
void EditorWindow::tick() {
    if (!isVisible())
        show(); // after a save refused while closing
    if (editor_.testReturn) {
        commands_.returnFromTestPlay();
        showReports();
        return;
    }
    // When the view lacks the focus, the editor gets empty steering, so keys typed elsewhere move
    // nothing.
    const platform::Steering held = view_->hasFocus()
                                        ? platform::merge(view_->takeSteering(), joystick_.poll())
                                        : platform::Steering{};
    const TickOutcome outcome = editor_.tick(held);
    // The complete view is drawn once and the timer stopped; it stays on screen until something
    // restarts the tick.
    if (outcome.completeView) {
        painter_.drawComplete(editor_);
        view_->update();
        stopTick();
        showReports();
        return;
    }
    // Save, Test Play and Undo follow the editor's answer only on ticks that show a level.
    if (outcome.levelShown) {
        const Commands& a = *actions_;
        for (QAction* action : {a.playTool, a.saveTool, a.saveItem, a.saveAsItem, a.testPlayItem})
            action->setEnabled(outcome.canSave);
        setEnabledBoth(a.undoTool, a.undoItem, outcome.canUndo);
    }
    if (outcome.picked)
        refreshPalette();
    painter_.drawView(editor_);
    view_->update();
    showStatus();
    showReports();
}

void EditorWindow::showStatus() {
    const StatusTexts& texts = editor_.statusTexts();
    // A label is set only when its text differs, since this runs on every tick.
    auto set = [](QLabel* label, const std::string& text) {
        const QString shown = platform::fromCp1252(text);
        if (label->text() != shown)
            label->setText(shown);
    };
    set(diamondsPanel_, texts.diamonds);
    set(cameraPanel_, texts.camera);
    set(cursorPanel_, texts.cursor);
    set(currentItemPanel_, texts.currentItem);
}

// Redraws the palette from the editor's state, then shows any reports the drawing queued.
void EditorWindow::refreshPalette() {
    palette_->showPalette(editor_.palette());
    itemPanel_->setText(platform::fromCp1252(editor_.palette().itemPanelText()));
    showReports();
}

// A missing picture is reported after the drawing that found it, never in the middle of it.
void EditorWindow::reportLater(const std::string& text) { reports_.push_back(text); }

// A call that arrives while the boxes are being shown returns at once, and the outer loop then
// shows whatever it queued; each text is copied before it is popped.
void EditorWindow::showReports() {
    if (reporting_)
        return;
    reporting_ = true;
    while (!reports_.empty()) {
        const std::string text = reports_.front();
        reports_.pop_front();
        editorkit::showError(this, platform::fromCp1252(text));
    }
    reporting_ = false;
}

// ---- map tools ----

void EditorWindow::setEnabledBoth(QAction* tool, QAction* item, bool enabled) {
    tool->setEnabled(enabled);
    item->setEnabled(enabled);
}

void EditorWindow::undo() { editor_.undo(); }

void EditorWindow::randomFill() { editor_.randomFill(); }

// Random is disabled while the complete view is on, and the labels name the view that a second
// press switches to; restarting the tick lets the next tick draw the chosen view.
void EditorWindow::toggleCompleteView() {
    Commands& a = *actions_;
    const bool on = editor_.toggleCompleteView();
    setEnabledBoth(a.randomTool, a.randomItem, !on);
    a.viewTool->setText(on ? "Map" : "View");
    a.completeViewItem->setText(on ? "Normal View" : "Complete View");
    restartTick();
}

// ---- what the commands ask of the windows ----

void EditorWindow::showDialog(LevelDialog dialog) {
    // The map-size, load and properties dialogs are prepared with current values before each
    // showing; the number dialog is shown as it is.
    switch (dialog) {
    case LevelDialog::mapSize:
        mapSizeDialog_->prepare();
        mapSizeDialog_->showOver(this);
        break;
    case LevelDialog::load:
        loadDialog_->prepare();
        loadDialog_->showOver(this);
        break;
    case LevelDialog::number: numberDialog_->showOver(this); break;
    case LevelDialog::properties:
        propertiesDialog_->prepare();
        propertiesDialog_->showOver(this);
        break;
    }
}

void EditorWindow::hideDialog(LevelDialog dialog) {
    switch (dialog) {
    case LevelDialog::mapSize: mapSizeDialog_->hide(); break;
    case LevelDialog::load: loadDialog_->hide(); break;
    case LevelDialog::number: numberDialog_->hide(); break;
    case LevelDialog::properties: propertiesDialog_->hide(); break;
    }
    // Returns activation to the main window once the dialog is gone.
    activateWindow();
}

void EditorWindow::information(const std::string& text) {
    editorkit::showInformation(this, platform::fromCp1252(text));
}

void EditorWindow::error(const std::string& text) { editorkit::showError(this, platform::fromCp1252(text)); }

// Replies other than Yes and No come back as cancel through fromAnswer.
Reply EditorWindow::askYesNoCancel(const std::string& text) {
    return fromAnswer(editorkit::askYesNoCancel(this, platform::fromCp1252(text)));
}

Reply EditorWindow::askYesNo(const std::string& text) {
    return fromAnswer(editorkit::askYesNo(this, platform::fromCp1252(text)));
}

// Random stays off if the level opens in the complete view; Properties and View become available.
void EditorWindow::levelReady() {
    Commands& a = *actions_;
    setEnabledBoth(a.randomTool, a.randomItem, !editor_.view().completeView);
    setEnabledBoth(a.propertiesTool, a.propertiesItem, true);
    setEnabledBoth(a.viewTool, a.completeViewItem, true);
}

bool EditorWindow::startGame(const std::string& world) {
    // The instance lock is released and the window minimised before the game starts; if starting
    // fails, a new lock is taken, the window restored and false returned.
    lock_->release();
    showMinimized();
    if (platform::startSuiteProgram(gameFolder_, "gemtrove", {"-test", platform::fromCp1252(world)}))
        return true;
    lock_ = std::make_unique<platform::InstanceLock>("Orvane");
    showNormal();
    return false;
}

void EditorWindow::endProgram() {
    // ending_ is set first, so updateTimer never restarts the timer and closeEvent lets the window
    // close.
    ending_ = true;
    timer_.stop();
    lock_->release();
    QApplication::quit();
}

// ---- window events ----

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    // Closing is refused here and left to the command handler, which decides what happens next.
    event->ignore();
    commands_.closeRequested();
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    // A key pressed while the main window has the focus gives the focus to the view.
    if (view_->hasFocus()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // The same key event is forwarded, so the key that moved the focus is not lost.
    view_->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(view_, event);
}

void EditorWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Each time the window becomes active again, the palette is redrawn.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshPalette();
}

void EditorWindow::showAbout() {
    // The dialog is built once, on the first request, with the pictures of the start, finish and
    // border objects.
    if (about_ == nullptr) {
        std::array<QImage, 3> pictures;
        const ObjectSummary& summary = editor_.summary();
        const int objects[] = {kStartObject, kFinishObject, summary.borderObject};
        for (int i = 0; i < 3; ++i)
            pictures[i] = slotImage(book_.picture(lookup_.find(summary.objectList[objects[i]].picture)));
        about_ = new AboutWindow(pictures, this);
    }
    about_->showCentred();
    // The picture lookups above may have queued reports of missing pictures.
    showReports();
}

// Returns nullopt for words it does not know and 0 when a check passes, and throws runtime_error
// with the reason when a check fails; std::stoi throws on words that are not numbers.
std::optional<int> EditorWindow::scriptCommand(const platform::ScriptCommand& command) {
    const std::vector<std::string>& words = command.words;
    if (words[0] == "expect-cell") {
        if (words.size() != 4)
            throw std::runtime_error("usage: expect-cell X Y OBJECT");
        const int x = std::stoi(words[1]), y = std::stoi(words[2]), wanted = std::stoi(words[3]);
        const EditedLevel& level = editor_.level();
        // Cells are counted from 1 to sizeX and sizeY, e.g. "expect-cell 3 4 12" passes only if a
        // level is loaded and cell (3, 4) holds 12.
        if (!level.loaded || x < 1 || y < 1 || x > level.sizeX || y > level.sizeY)
            throw std::runtime_error("no cell (" + words[1] + ", " + words[2] + ") in the level");
        if (level.map.at(x, y) != wanted)
            throw std::runtime_error("cell (" + words[1] + ", " + words[2] + ") holds " +
                                     std::to_string(level.map.at(x, y)) + ", not " + words[3]);
        return 0;
    }
    if (words[0] == "expect-level") {
        if (words.size() != 2)
            throw std::runtime_error("usage: expect-level NUMBER");
        // The level number is compared as text, so "7" does not match a level numbered "07".
        if (!editor_.level().loaded || editor_.level().number != words[1])
            throw std::runtime_error("the level shown is '" + editor_.level().number + "', not '" + words[1] + "'");
        return 0;
    }
    return std::nullopt;
}

} // namespace cavesmith
