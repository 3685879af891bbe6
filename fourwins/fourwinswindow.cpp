/*
 * Connects the game, its screen and the display to Qt. SurfaceView mouse signals go straight into
 * the game. A precise 12 ms QTimer, started on the first show, drives tick(): it advances the
 * game, redraws and presents the display, then advances the optional test script. The menus change
 * the game's tile options, and updateTileChecks keeps the exclusive check marks in step with
 * tileSet(). Sounds are synthesized once into the audio device, and the game plays them by handle
 * through a callback.
 */
#include "fourwins/fourwinswindow.h"

#include "fourwins/fourwinssounds.h"
#include "platform/windowplacement.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace fourwins {

namespace {

constexpr int kTickMilliseconds = 12;

// Entry 0 is null so that 1-based tile set numbers index the names directly.
const char* const kTileSetNames[kTileSets + 1] = {nullptr,   "Classic", "Frozen", "Micro",     "SubDives", "Doomed",
                                                  "Tech",    "Scary",   "Spacebase", "Volcano", "Master"};

} // namespace

FourWinsWindow::FourWinsWindow(platform::AudioDevice& audio, platform::RandomSource& random,
                               std::optional<std::vector<platform::ScriptCommand>> script)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      audio_(audio), game_(random, [this](Sound sound) { playSound(sound); }) {
    setWindowTitle("GT Four-Wins");
    // The view has the window as its Qt parent, so Qt deletes it with the window.
    view_ = new platform::SurfaceView(display_, this);
    setCentralWidget(view_);
    buildMenus();
    loadSounds();
    // Draws a first frame so the view has content before the timer runs.
    screen_.draw(game_, display_);

    connect(view_, &platform::SurfaceView::surfaceMouseMoved, this, [this](int x, int y) { game_.mouseMove(x, y); });
    connect(view_, &platform::SurfaceView::surfaceMousePressed, this,
            [this](int, int, Qt::MouseButton, Qt::MouseButtons buttons) {
                // Tests whether left is among the held buttons, not which button caused the press.
                game_.mouseDown(buttons.testFlag(Qt::LeftButton));
            });
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &FourWinsWindow::tick);

    if (script)
        script_ = std::make_unique<platform::ScriptRunner>(
            std::move(*script), *this, *view_,
            [this](const platform::ScriptCommand& command) { return scriptCommand(command); });
    platform::addFullScreenKeys(*this);
    adjustSize();
}

FourWinsWindow::~FourWinsWindow() = default;

void FourWinsWindow::buildMenus() {
    QMenu* gameMenu = menuBar()->addMenu("Game");
    // Routed through newGame() so that the check marks follow a randomly drawn tile set.
    newGameAction_ = gameMenu->addAction("New Game", this, &FourWinsWindow::newGame);
    gameMenu->addAction("Quit", this, &QWidget::close);

    QMenu* tilesMenu = menuBar()->addMenu("Tiles");
    randomAction_ = tilesMenu->addAction("Random");
    randomAction_->setCheckable(true);
    randomAction_->setChecked(game_.randomTiles());
    // Only sets the flag; the tile set changes at the next New Game.
    connect(randomAction_, &QAction::toggled, this, [this](bool on) { game_.setRandomTiles(on); });
    tilesMenu->addSeparator();
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (int number = 1; number <= kTileSets; ++number) {
        QAction* action = tilesMenu->addAction(kTileSetNames[number]);
        action->setCheckable(true);
        group->addAction(action);
        // triggered fires on user choice but not on setChecked, so updateTileChecks does not loop
        // back here.
        connect(action, &QAction::triggered, this, [this, number] { chooseTileSet(number); });
        tileActions_[number] = action;
    }
    // Checks the starting tile set.
    updateTileChecks();
}

void FourWinsWindow::loadSounds() {
    for (Sound sound : {Sound::Dia, Sound::Stone, Sound::Won}) {
        try {
            // The handle index is the enum value, 0..2. If adding the sample fails, its handle
            // stays -1, the error is reported on stderr, and the window still opens.
            soundHandles_[static_cast<int>(sound)] = audio_.addSample(makeSound(sound));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "GT Four Wins: a built-in sound cannot be used: %s\n", error.what());
        }
    }
}

void FourWinsWindow::playSound(Sound sound) { audio_.play(soundHandles_[static_cast<int>(sound)]); }

void FourWinsWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // showEvent comes at every show, and nothing shown stops the timer. This check therefore
    // centres the window and starts ticking only at the first show.
    if (timer_.isActive())
        return;
    // The display is ready: place the window and start ticking.
    platform::centreOnScreen(*this);
    timer_.start();
}

void FourWinsWindow::tick() {
    // Game first, then drawing, so the frame shows this tick's drop and status.
    game_.tick();
    screen_.draw(game_, display_);
    view_->present();
    if (script_)
        script_->tick();
}

void FourWinsWindow::newGame() {
    game_.newGame();
    // After a random draw the checked tile entry must move to the new set.
    updateTileChecks();
}

void FourWinsWindow::chooseTileSet(int number) {
    game_.setTileSet(number);
    updateTileChecks();
}

void FourWinsWindow::updateTileChecks() {
    for (int number = 1; number <= kTileSets; ++number)
        tileActions_[number]->setChecked(number == game_.tileSet());
}

std::optional<int> FourWinsWindow::scriptCommand(const platform::ScriptCommand& command) {
    const std::string& name = command.words[0];
    std::string rest;
    for (std::size_t i = 1; i < command.words.size(); ++i)
        rest += (i > 1 ? " " : "") + command.words[i];
    if (name == "expect-status") {
        // Compares with the full status text, e.g. "expect-status Player 2".
        if (std::string(statusText(game_.status())) != rest)
            throw std::runtime_error("status is '" + std::string(statusText(game_.status())) + "', expected '" +
                                     rest + "'");
        return 0;
    }
    if (name == "expect-score") {
        // Formats as "<player 1> <player 2>", the form the script's rest must match.
        const std::string scores = std::to_string(game_.score(1)) + " " + std::to_string(game_.score(2));
        if (scores != rest)
            throw std::runtime_error("scores are " + scores + ", expected " + rest);
        return 0;
    }
    // Any other command name yields nullopt instead of a result.
    return std::nullopt;
}

} // namespace fourwins
