/*
 * Declares the game window, which owns the display, pictures, screen and game, and exposes them
 * and its menu actions for tests. Members are built in declaration order. display_ and pictures_
 * therefore exist before screen_ binds to pictures_. soundHandles_ is set up before game_ holds
 * the callback that reads it.
 */
#pragma once
// The window "GT Four-Wins": the 600 x 440 display shown scaled, the menus "Game" and "Tiles",
// the 12 ms tick and the sounds.

#include "fourwins/fourwinsgame.h"
#include "fourwins/fourwinsscreen.h"
#include "platform/audiodevice.h"
#include "platform/surface.h"
#include "platform/surfaceview.h"
#include "platform/testscript.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;

namespace fourwins {

class FourWinsWindow : public QMainWindow {
    Q_OBJECT
public:
    FourWinsWindow(platform::AudioDevice& audio, platform::RandomSource& random,
                   std::optional<std::vector<platform::ScriptCommand>> script = std::nullopt);
    ~FourWinsWindow() override;

    const FourWinsGame& game() const { return game_; }
    const platform::Surface& display() const { return display_; }
    platform::SurfaceView& view() { return *view_; }
    // number runs 1..kTileSets; entry 0 stays null.
    QAction* tileSetAction(int number) const { return tileActions_[number]; }
    QAction* randomAction() const { return randomAction_; }
    QAction* newGameAction() const { return newGameAction_; }
    // One tick by hand, for tests that do not run the timer.
    void tick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void loadSounds();
    void playSound(Sound sound);
    void newGame();
    void chooseTileSet(int number);
    void updateTileChecks();
    std::optional<int> scriptCommand(const platform::ScriptCommand& command);

    platform::AudioDevice& audio_;
    // -1 marks a sound that could not be added to the audio device.
    std::array<int, 3> soundHandles_{-1, -1, -1};
    platform::Surface display_{kDisplayWidth, kDisplayHeight};
    FourWinsPictures pictures_;
    // Refers to pictures_, which must stay declared above so that it is built first.
    FourWinsScreen screen_{pictures_};
    FourWinsGame game_;
    // Set in the constructor and owned by the window as its Qt parent.
    platform::SurfaceView* view_ = nullptr;
    QTimer timer_;
    QAction* newGameAction_ = nullptr;
    QAction* randomAction_ = nullptr;
    std::array<QAction*, kTileSets + 1> tileActions_{};
    // Null when the window was built without a script.
    std::unique_ptr<platform::ScriptRunner> script_;
};

} // namespace fourwins
