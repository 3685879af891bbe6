#pragma once
// The title screen's state machine: the logo sequence, the bouncing panel and menu, the four
// game modes with their world and level choice, and the fade-out into a level. One tick() per
// tick of the title timer; the window draws from the public state and carries out the tick's
// requests (sounds, music volume, leaving).

#include "gemtrove/engine/input.h"
#include "gemtrove/progress.h"
#include "gemtrove/worldscan.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class TitleState { begin, showlogo, showlogo2, showlogo3, showtitle, abbau };
enum class GameMode { start, normal, classic, custom };
std::string_view text(TitleState s);
std::string_view text(GameMode m);

// Sample slots of the title's sound table.
enum class TitleSound { bong = 1, click = 2, select = 3 };

// What one tick asks of the window.
struct TitleTick {
    std::array<TitleSound, 4> sounds{};
    int soundCount = 0;
    int musicVolume = -1; // >= 0: set the music volume (fade-out)
    bool startLevel = false; // the fade-out is over: run the loading sequence
    bool exitProgram = false;

    void play(TitleSound s) {
        if (soundCount < static_cast<int>(sounds.size()))
            sounds[soundCount++] = s;
    }
};

class TitleScreen {
public:
    // `musicSlider` is the launcher's music volume (0..80).
    TitleScreen(std::filesystem::path gameFolder, int musicSlider);

    // Opening: the world scan runs again; the state starts at "begin".
    void open();
    TitleTick tick(const engine::InputState& input);

    // State the window draws from.
    TitleState state = TitleState::begin;
    GameMode mode = GameMode::start;
    int menuRow = 1;
    bool inputReleased = false;
    int titleCounter = 0;
    int panelOffset = -360;
    int menuOffset = 400;
    int logoX = 0, logoY = 150;
    int groundFrame = 5;
    int groundCounter = 223;
    int tileScroll = 0;
    int backgroundX = -1, backgroundY = 1; // the drifting tile pattern
    std::int32_t storedHighscore = 0;
    Progress unlockBytes{};
    int mainWorldIndex = 1;
    int classicIndex = 1;
    int customIndex = 0;

    // The choice the loading sequence takes.
    WorldScan scan;
    std::string currentWorld;      // selected world folder name
    std::vector<int> levelbox;     // levels of the selected world
    int levelIndex = 0;            // entry of levelbox shown
    int currentLevel = 0;          // 0 when the world has no level

    bool levelLocked() const { return !levelUnlocked(unlockBytes, currentLevel); }
    // The four menu lines of the current mode, as drawn.
    std::array<std::string, 4> menuLines() const;

private:
    void menuInput(const engine::InputState& input, TitleTick& out);
    void fire(TitleTick& out);
    void leftRight(int direction);
    void selectWorld(const std::string& world, bool requireFolder);
    void stepLogo();
    void stepBackground();
    void stepEntry(TitleTick& out);
    void stepLeaving(TitleTick& out);

    std::filesystem::path gameFolder_;
    int musicSlider_;
    int movingRightX_ = -600, movingLeftX_ = 860;
    int movingUpY_ = 150, movingDownY_ = 150;
    bool drawFirst_ = true; // which of the two converging/diverging positions this tick uses
};

} // namespace game
