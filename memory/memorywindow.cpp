/*
 * Runs the memory game in a Qt main window: the game draws into an off-screen surface and the view
 * shows it. A precise 12 ms timer drives each tick, and each tick advances the game, redraws,
 * presents when the draw reports a change, and then lets an optional test script act. Mouse moves
 * and presses from the view go straight to the game. The game's sound requests play the samples
 * registered in loadSounds. The first deal waits for the first show event.
 */
#include "memory/memorywindow.h"

#include "memory/memorysounds.h"
#include "platform/windowplacement.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTime>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace memory {

namespace {

// Interval of the game timer, used with Qt::PreciseTimer so ticks stay close to this spacing.
constexpr int kTickMilliseconds = 12;

} // namespace

// Default clock for the game; tests pass their own function in its place.
int secondsOfTimeOfDay() { return QTime::currentTime().second(); }

// CustomizeWindowHint with only the title and close hints gives a window without minimize or
// maximize buttons. The sound lambda indexes soundHandles_, which is declared before game_ and so
// is already filled with -1 when game_ is built.
MemoryWindow::MemoryWindow(platform::AudioDevice& audio, platform::RandomSource& random,
                           std::function<int()> secondsOfClock,
                           std::optional<std::vector<platform::ScriptCommand>> script)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      audio_(audio),
      game_(random, std::move(secondsOfClock), [this](Sound sound) { audio_.play(soundHandles_[int(sound)]); }) {
    setWindowTitle("GT - Memory");
    // The view shows display_, the surface the screen draws into; it is parented to the window, so
    // Qt deletes it.
    view_ = new platform::SurfaceView(display_, this);
    setCentralWidget(view_);

    QMenu* gameMenu = menuBar()->addMenu("Game");
    newGameAction_ = gameMenu->addAction("New Game", this, &MemoryWindow::newGame);
    gameMenu->addAction("Quit", this, &QWidget::close);
    // Must run before any game event can ask for a sound, so the handles are in place when play is
    // called.
    loadSounds();

    // Only the pointer position is forwarded on move; the press handler ignores coordinates and
    // buttons and relies on the last move.
    connect(view_, &platform::SurfaceView::surfaceMouseMoved, this, [this](int x, int y) { game_.mouseMove(x, y); });
    connect(view_, &platform::SurfaceView::surfaceMousePressed, this,
            [this](int, int, Qt::MouseButton, Qt::MouseButtons) { game_.mouseDown(); });
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &MemoryWindow::tick);

    // Without a script, script_ stays null and tick skips the script step.
    if (script)
        script_ = std::make_unique<platform::ScriptRunner>(
            std::move(*script), *this, *view_,
            [this](const platform::ScriptCommand& command) { return scriptCommand(command); });
    platform::addFullScreenKeys(*this);
    adjustSize();
}

MemoryWindow::~MemoryWindow() = default;

// A sound that fails to register is reported on stderr and keeps its handle at -1; the remaining
// sounds are still tried.
void MemoryWindow::loadSounds() {
    for (Sound sound : {Sound::Ding, Sound::Eeet, Sound::Yuuhey}) {
        try {
            soundHandles_[static_cast<int>(sound)] = audio_.addSample(makeSound(sound));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "GT Memory: a built-in sound cannot be used: %s\n", error.what());
        }
    }
}

void MemoryWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Later show events, for example after the window is hidden and shown again, must not restart
    // the game.
    if (started_)
        return;
    // The display is ready: place the window and deal the first game.
    started_ = true;
    platform::centreOnScreen(*this);
    newGame();
}

// The timer is stopped while the game is dealt so no tick runs on a half-made game, then the new
// deal is drawn before ticking resumes.
void MemoryWindow::newGame() {
    timer_.stop();
    game_.newGame();
    if (screen_.draw(game_, display_))
        view_->present();
    timer_.start();
}

// The script steps after the frame is presented, so its checks and clicks see the state just
// drawn.
void MemoryWindow::tick() {
    game_.tick();
    if (screen_.draw(game_, display_))
        view_->present();
    if (script_)
        script_->tick();
}

// Handles the script commands this window knows; std::nullopt tells the runner that the command is
// not one of them. A failed check throws std::runtime_error with the message.
std::optional<int> MemoryWindow::scriptCommand(const platform::ScriptCommand& command) {
    const std::string& name = command.words[0];
    if (name == "expect-state") {
        // A missing argument compares against the empty string.
        const std::string expected = command.words.size() > 1 ? command.words[1] : "";
        if (std::string(stateText(game_.state())) != expected)
            throw std::runtime_error("state is '" + std::string(stateText(game_.state())) + "', expected '" +
                                     expected + "'");
        return 0;
    }
    // "click-symbol N": click the first face-down card showing symbol N, as a player who
    // remembers where it lies would.
    if (name == "click-symbol" && command.words.size() > 1) {
        const int symbol = std::stoi(command.words[1]);
        // Rows are scanned before columns, so "first" means the first match in row-major order,
        // counting both from 1.
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column) {
                const Card& card = game_.card(column, row);
                if (card.symbol == symbol && !card.faceUp) {
                    // The click lands at a fixed offset inside the card's cell; for column 2, row
                    // 1 that is (kCardSize + 30, 50).
                    script_->click((column - 1) * kCardSize + 30, (row - 1) * kCardSize + 50, false);
                    return 1;
                }
            }
        // Reached when every card with that symbol is already face up, or no card has it.
        throw std::runtime_error("no face-down card with symbol " + command.words[1]);
    }
    return std::nullopt;
}

} // namespace memory
