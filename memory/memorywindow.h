#pragma once
// The window "GT - Memory": the 600 x 440 display shown scaled, the menu "Game", the 12 ms
// tick, the clock and the sounds.

#include "memory/memorygame.h"
#include "memory/memoryscreen.h"
#include "platform/audiodevice.h"
#include "platform/surface.h"
#include "platform/surfaceview.h"
#include "platform/testscript.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;

namespace memory {

// The seconds part (0..59) of the current time of day.
int secondsOfTimeOfDay();

class MemoryWindow : public QMainWindow {
    Q_OBJECT
public:
    MemoryWindow(platform::AudioDevice& audio, platform::RandomSource& random,
                 std::function<int()> secondsOfClock = secondsOfTimeOfDay,
                 std::optional<std::vector<platform::ScriptCommand>> script = std::nullopt);
    ~MemoryWindow() override;

    const MemoryGame& game() const { return game_; }
    const platform::Surface& display() const { return display_; }
    platform::SurfaceView& view() { return *view_; }
    QAction* newGameAction() const { return newGameAction_; }
    bool ticking() const { return timer_.isActive(); }
    // One tick by hand, for tests that do not run the timer.
    void tick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadSounds();
    void newGame();
    std::optional<int> scriptCommand(const platform::ScriptCommand& command);

    platform::AudioDevice& audio_;
    std::array<int, 3> soundHandles_{-1, -1, -1};
    platform::Surface display_{kDisplayWidth, kDisplayHeight};
    MemoryPictures pictures_;
    MemoryScreen screen_{pictures_};
    MemoryGame game_;
    platform::SurfaceView* view_ = nullptr;
    QTimer timer_;
    bool started_ = false;
    QAction* newGameAction_ = nullptr;
    std::unique_ptr<platform::ScriptRunner> script_;
};

} // namespace memory
