/*
 * Builds the editor window and connects it to the six pages. It creates the pages with itself as
 * their EditorContext, plus a side column with the preview, a status label, the graphics list and
 * the buttons. worldOpened fills the picture book, the graphics list and every page from a newly
 * opened world. refreshPages re-reads the pages whenever the window becomes active. A precise
 * timer calls tick every kPreviewMilliseconds while the program is active. tick first repairs a
 * world whose own files are missing by saving it. It then tells the painter the current page,
 * effect, object and variant, and the painter draws into the surface the view shows.
 */
#include "obsmith/window/editorwindow.h"

#include "obsmith/window/backgroundpage.h"
#include "obsmith/window/controls.h"
#include "obsmith/window/explosionspage.h"
#include "obsmith/window/hudpage.h"
#include "obsmith/window/objectspage.h"
#include "obsmith/window/playerpage.h"
#include "obsmith/window/sfxpage.h"
#include "platform/editorkit/messages.h"
#include "platform/surfaceview.h"
#include "worlddata/fileerror.h"
#include "worlddata/wavefile.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace obsmith {

namespace {

// Tab order of the pages.
constexpr Page kPageOrder[] = {Page::Sfx, Page::Objects, Page::Hud, Page::Player, Page::Background, Page::Explosions};

} // namespace

// The members are initialised in declaration order: pictures_ uses book_, and painter_ uses
// surface_, book_ and pictures_, so all three exist before painter_ is built. Pictures the lookup
// cannot find are passed to reportMissingPicture.
EditorWindow::EditorWindow(std::filesystem::path gameFolder, std::unique_ptr<EditorWorld> world)
    : gameFolder_(std::move(gameFolder)), world_(std::move(world)),
      pictures_(book_, [this](const std::string& text) { reportMissingPicture(text); }),
      surface_(kPreviewSize, kPreviewSize), painter_(surface_, book_, pictures_) {
    setWindowTitle(kEditorTitle);
    setObjectName("editor");
    border_ = namedButton("border", "Set as Border", this);
    // The border button starts hidden. tick shows it while the Objects page is current, and
    // pageChanged hides it again.
    border_->setVisible(false);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("pages");
    sfx_ = new SfxPage(*this, pages_);
    // The border button is created before the Objects page because that page connects its click in
    // its constructor.
    objects_ = new ObjectsPage(*this, border_, pages_);
    hud_ = new HudPage(*this, pages_);
    playerPage_ = new PlayerPage(*this, pages_);
    background_ = new BackgroundPage(*this, pages_);
    explosions_ = new ExplosionsPage(*this, pages_);
    // The tab order must match kPageOrder, because tick maps the current tab index through that
    // table.
    pages_->addTab(sfx_, "Sfx");
    pages_->addTab(objects_, "Objects");
    pages_->addTab(hud_, "HUD");
    pages_->addTab(playerPage_, "Player");
    pages_->addTab(background_, "Background");
    pages_->addTab(explosions_, "Explosions");

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addWidget(buildSide());
    resize(1240, 740);

    // The Sfx page's effect names feed the effect lists of the Objects and Player pages.
    connect(sfx_, &SfxPage::effectNamesChanged, this, [this](const std::vector<std::string>& names) {
        objects_->setEffectNames(names);
        playerPage_->setEffectNames(names);
    });
    connect(sfx_, &SfxPage::effectChosen, this, [this] { counters_.effectChosen(); });
    connect(pages_, &QTabWidget::currentChanged, this, &EditorWindow::pageChanged);

    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kPreviewMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &EditorWindow::tick);
    // The preview runs while the program is the active one.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            timer_.start();
        else
            timer_.stop();
    });

    // worldOpened needs the status label and graphics list from buildSide and all six pages, so it
    // runs last. The timer is started here as well, so the preview also runs if no state change
    // arrives at start.
    worldOpened();
    timer_.start();
}

EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::buildSide() {
    auto* side = new QWidget(this);
    // The side column is the preview width plus 16 pixels.
    side->setFixedWidth(kPreviewSize + 16);
    view_ = new platform::SurfaceView(surface_, side);
    view_->setObjectName("preview");
    view_->setFixedSize(kPreviewSize, kPreviewSize);
    status_ = new QLabel(side);
    status_->setObjectName("status");
    status_->setWordWrap(true);
    graphics_ = namedList("gfxlist", side);
    auto* saveButton = namedButton("Ultimate_save", "Save that whole Crap", side);
    auto* reloadButton = namedButton("reload", "Reload All", side);
    auto* exit = namedButton("exit", "EXIT", side);

    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    layout->addWidget(status_);
    layout->addWidget(new QLabel("Available Gfx", side));
    layout->addWidget(graphics_, 1);
    layout->addWidget(border_);
    layout->addWidget(saveButton);
    layout->addWidget(reloadButton);
    layout->addWidget(exit);

    connect(saveButton, &QPushButton::clicked, this, [this] { save(true); });
    connect(reloadButton, &QPushButton::clicked, this, &EditorWindow::reload);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    return side;
}

std::string EditorWindow::selectedGraphic() const { return selectedItem(graphics_); }

void EditorWindow::play(const std::string& sample) {
    const std::optional<int> entry = world_->sounds().find(sample);
    // An unknown name is reported with an error box and nothing is played.
    if (!entry) {
        editorkit::showError(this, shown("Wave '" + sample + "' not found"));
        return;
    }
    try {
        player_.play(world_->sounds().entry(*entry).wave);
    } catch (const worlddata::WaveError& error) {
        editorkit::showError(this, shown(sample + ": " + error.what()));
    }
}

void EditorWindow::worldOpened() {
    world_->addSilentSamples();
    // A newly opened world gets a fresh automatic-save attempt.
    autoSaveFailed_ = false;
    // The picture book is emptied and refilled from this world's graphics, so the preview never
    // draws pictures of the previous world. The status label is cleared so its missing-picture
    // lines refer to this world only.
    book_.clear();
    book_.addList(world_->graphics());
    pictures_.reset();
    status_->clear();
    std::vector<std::string> names;
    for (int i = 0; i < world_->graphics().count(); ++i)
        names.push_back(world_->graphics().entry(i).name);
    // List row i is graphics entry i.
    setItems(graphics_, names);
    sfx_->load();
    objects_->load();
    hud_->load();
    playerPage_->load();
    background_->load();
    explosions_->load();
}

// The pages use refresh, not load, so the rows chosen in them are kept. The Sfx page is not
// refreshed here.
void EditorWindow::refreshPages() {
    world_->addSilentSamples();
    objects_->refresh();
    hud_->refresh();
    playerPage_->refresh();
    background_->refresh();
    explosions_->refresh();
}

void EditorWindow::changeEvent(QEvent* event) {
    // This runs each time the window becomes the active one, so changes made to the files while
    // the editor was in the background appear in the pages.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshPages();
    QWidget::changeEvent(event);
}

void EditorWindow::pageChanged() {
    counters_.pageChanged();
    // Hiding the button here is undone within one tick if the new page is Objects.
    border_->setVisible(false);
}

void EditorWindow::tick() {
    // While the world's own files are missing, nothing is drawn. One automatic save is tried, and
    // autoSaveFailed_ stops it from being repeated, with its error box, every 12 ms until a save
    // or load succeeds.
    if (world_->ownFilesMissing()) {
        // Every world the editor opened holds both files afterwards.
        if (!autoSaveFailed_)
            save(false);
        return;
    }
    // currentIndex is -1 when there is no tab, so it is clamped to the first entry of kPageOrder.
    subject_.page = kPageOrder[std::max(pages_->currentIndex(), 0)];
    if (subject_.page == Page::Objects)
        border_->setVisible(true);
    if (subject_.effect != sfx_->chosenEffect())
        subject_.effect = sfx_->chosenEffect();
    subject_.object = objects_->shownObject();
    subject_.variant = objects_->shownVariant();
    painter_.tick(*world_, subject_, counters_);
    view_->update();
}

// Callers pass false for the automatic save in tick and for the save when the window closes, so no
// second question is asked.
bool EditorWindow::save(bool ask) {
    if (ask && editorkit::askYesNo(this, kSaveQuestion) != editorkit::Answer::Yes)
        return false;
    try {
        world_->save();
        autoSaveFailed_ = false;
        return true;
    } catch (const worlddata::FileError& error) {
        // Only a failed automatic save sets the flag; a failed save the user asked for leaves it
        // as it is.
        if (!ask)
            autoSaveFailed_ = true;
        editorkit::showError(this, shown(error.what()) + "\nThe previous file is unchanged.");
        return false;
    }
}

void EditorWindow::reload() {
    if (editorkit::askYesNo(this, kReloadQuestion) != editorkit::Answer::Yes)
        return;
    try {
        // If open throws, the assignment never happens, so world_ still holds the world that was
        // open.
        world_ = EditorWorld::open(gameFolder_, world_->name());
    } catch (const OpenError& error) {
        // What is open stays open.
        editorkit::showError(this, shown(error.what()));
        return;
    }
    worldOpened();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (world_->changedSinceSave()) {
        const editorkit::Answer answer = editorkit::askYesNoCancel(this, kUnsavedQuestion);
        // Cancel, or Yes followed by a failed save, keeps the window open. No closes without
        // saving.
        if (answer == editorkit::Answer::Cancel || (answer == editorkit::Answer::Yes && !save(false))) {
            event->ignore();
            return;
        }
    }
    // The timer stops so that no tick runs on a closing window.
    timer_.stop();
    event->accept();
}

void EditorWindow::reportMissingPicture(const std::string& text) {
    // Each report goes to stderr and is appended as a new line of the status label.
    std::fprintf(stderr, "%s\n", text.c_str());
    QString shownText = status_->text();
    if (!shownText.isEmpty())
        shownText += "\n";
    status_->setText(shownText + shown(text));
}

} // namespace obsmith
