/*
 * Advances the title screen one timer tick at a time and reports the tick's sounds, music fade and
 * start or exit requests in a TitleTick. tick() reads a menu key only after all keys were released
 * since the last action, lets fire skip the logo, sets everything up on the first tick after
 * open(), and then steps the logo, the drift, the ground frames and the panel's entry or exit.
 * Menu actions run through fire and leftRight into selectWorld, which refreshes the chosen world's
 * levels and unlock bytes.
 */
#include "gemtrove/titlescreen.h"

#include "gemtrove/bounce.h"
#include "worlddata/worldfolder.h"

#include <algorithm>

namespace game {

namespace fs = std::filesystem;

std::string_view text(TitleState s) {
    static constexpr std::string_view texts[] = {"begin", "showlogo", "showlogo2", "showlogo3", "showtitle", "abbau"};
    return texts[static_cast<int>(s)];
}

std::string_view text(GameMode m) {
    static constexpr std::string_view texts[] = {"start", "normal", "classic", "custom"};
    return texts[static_cast<int>(m)];
}

namespace {

// Wraps a 1-based index within 1..count, and adding count keeps the sum non-negative for direction
// -1. Example with count 5: value 1 and direction -1 give 5, and value 5 and direction 1 give 1.
int cyclic(int value, int direction, int count) { return (value - 1 + direction + count) % count + 1; }

} // namespace

TitleScreen::TitleScreen(fs::path gameFolder, int musicSlider)
    : gameFolder_(std::move(gameFolder)), musicSlider_(musicSlider) {}

void TitleScreen::open() {
    scan = scanWorlds(gameFolder_);
    state = TitleState::begin;
}

TitleTick TitleScreen::tick(const engine::InputState& input) {
    TitleTick out;
    const bool anyInput = input.up || input.down || input.left || input.right || input.fire;

    // This is checked before the logo skip, so the press that skips the logo is not also read as a
    // menu action on the same tick.
    if (state == TitleState::showtitle && inputReleased)
        menuInput(input, out);
    if ((state == TitleState::showlogo || state == TitleState::showlogo2 || state == TitleState::showlogo3) &&
        input.fire) {
        // The skip puts the panel and menu straight at rest (offset 0) and clears inputReleased,
        // so the skipping press must be released before the menu reacts.
        state = TitleState::showtitle;
        titleCounter = 0;
        panelOffset = 0;
        menuOffset = 0;
        inputReleased = false;
    }
    if (!anyInput)
        inputReleased = true;

    // Runs on the first tick after open(): the high score file is read or created, and the start
    // menu's unlock bytes come from the Classic-World progress.
    if (state == TitleState::begin) {
        storedHighscore = readOrCreateHighscore(gameFolder_);
        state = TitleState::showlogo;
        movingRightX_ = -600;
        movingLeftX_ = 860;
        movingUpY_ = movingDownY_ = 150;
        drawFirst_ = true;
        groundFrame = 5;
        groundCounter = 223;
        tileScroll = 0;
        panelOffset = -360;
        menuOffset = 400;
        mainWorldIndex = 1;
        classicIndex = 1;
        unlockBytes = readProgress(gameFolder_, "Classic-World");
        menuRow = 1;
        mode = GameMode::start;
    }
    stepLogo();
    tileScroll = (tileScroll + 1) % 20;
    if (state == TitleState::showtitle || state == TitleState::abbau)
        stepBackground();
    // The drift runs in every state: backgroundX goes from -1 down to -99 and wraps to -1, and
    // backgroundY goes from 1 up to 99 and wraps to 1.
    backgroundX = backgroundX - 1 < -99 ? -1 : backgroundX - 1;
    backgroundY = backgroundY + 1 > 99 ? 1 : backgroundY + 1;
    if (state == TitleState::showtitle)
        stepEntry(out);
    else if (state == TitleState::abbau)
        stepLeaving(out);
    return out;
}

void TitleScreen::stepLogo() {
    // The two logo positions close in 10 pixels per tick from -600 and 860 and meet at 130 after
    // 73 ticks, with logoX alternating between them. The ifs are not chained, so showlogo2 starts
    // counting on the same tick.
    if (state == TitleState::showlogo) {
        if (movingRightX_ == 130) {
            state = TitleState::showlogo2;
            titleCounter = 0;
        }
        movingRightX_ += 10;
        movingLeftX_ -= 10;
        logoX = drawFirst_ ? movingRightX_ : movingLeftX_;
        drawFirst_ = !drawFirst_;
        logoY = 150;
    }
    if (state == TitleState::showlogo2) {
        if (++titleCounter > 300) {
            state = TitleState::showlogo3;
            logoX = 120;
            movingUpY_ = movingDownY_ = 150;
        }
    }
    // The logo then splits vertically from 150 for 45 ticks, until the upper copy reaches -300.
    if (state == TitleState::showlogo3) {
        if (movingUpY_ == -300) {
            state = TitleState::showtitle;
            titleCounter = 0;
            return;
        }
        movingUpY_ -= 10;
        movingDownY_ += 10;
        logoX = 120;
        logoY = drawFirst_ ? movingUpY_ : movingDownY_;
        drawFirst_ = !drawFirst_;
    }
}

void TitleScreen::stepBackground() {
    // Pairs of (groundCounter, groundFrame): the frame climbs from 1 to 7 between counts 199 and
    // 239, holds, and falls back between 439 and 479. Begin's values 223 and 5 match an entry.
    static constexpr std::pair<int, int> frames[] = {{0, 1},   {199, 2}, {207, 3}, {215, 4}, {223, 5}, {231, 6},
                                                     {239, 7}, {439, 6}, {447, 5}, {455, 4}, {463, 3}, {471, 2},
                                                     {479, 1}};
    if (++groundCounter >= 480)
        groundCounter = 0;
    for (auto [count, frame] : frames)
        if (groundCounter == count)
            groundFrame = frame;
}

void TitleScreen::stepEntry(TitleTick& out) {
    if (titleCounter < 130) {
        ++titleCounter;
        return;
    }
    // The panel drops 20 pixels per tick from -360 to -20 in 17 ticks, the bong sounds there, and
    // dropBounce then takes over. Each landing in -19..-1 sets titleCounter to 128, which pauses
    // the next two ticks. The menu moves the same way, but only once the panel sits at 0.
    if (panelOffset == -20)
        out.play(TitleSound::bong);
    panelOffset = panelOffset < -20 ? panelOffset + 20 : dropBounce(panelOffset);
    if (panelOffset >= -19 && panelOffset <= -1)
        titleCounter = 128;
    if (panelOffset != 0)
        return;
    if (menuOffset == 20)
        out.play(TitleSound::bong);
    menuOffset = menuOffset > 20 ? menuOffset - 20 : riseBounce(menuOffset);
    if (menuOffset >= 1 && menuOffset <= 19)
        titleCounter = 128;
}

void TitleScreen::stepLeaving(TitleTick& out) {
    ++titleCounter;
    if (panelOffset > -360)
        panelOffset -= 10;
    if (menuOffset < 400)
        menuOffset += 10;
    // The volume falls one step per tick from the slider value. startLevel is set on every tick
    // once the fade has run for musicSlider ticks and the menu is down. Example: with slider 80, a
    // menu starting at 0 reaches 400 on tick 40, and the start comes on tick 80.
    out.musicVolume = std::max(0, musicSlider_ - titleCounter);
    if (titleCounter >= musicSlider_ && menuOffset >= 400)
        out.startLevel = true;
}

void TitleScreen::menuInput(const engine::InputState& input, TitleTick& out) {
    // Up wins over down, down over left/right, and those over fire; rows wrap within 1..4. With no
    // key pressed, the early return leaves inputReleased unchanged.
    if (input.up) {
        menuRow = menuRow == 1 ? 4 : menuRow - 1;
        out.play(TitleSound::select);
    } else if (input.down) {
        menuRow = menuRow == 4 ? 1 : menuRow + 1;
        out.play(TitleSound::select);
    } else if (input.left || input.right) {
        leftRight(input.left ? -1 : 1);
    } else if (input.fire) {
        out.play(TitleSound::click);
        fire(out);
    } else {
        return;
    }
    inputReleased = false;
}

void TitleScreen::fire(TitleTick& out) {
    if (mode == GameMode::start) {
        switch (menuRow) {
        case 1:
            mode = GameMode::normal;
            selectWorld(mainWorlds()[mainWorldIndex - 1], false);
            break;
        case 2:
            mode = GameMode::classic;
            menuRow = 1;
            selectWorld(bonusWorlds()[classicIndex - 1], true);
            break;
        case 3:
            mode = GameMode::custom;
            menuRow = 1;
            selectWorld(scan.customGames.at(customIndex), true);
            break;
        case 4:
            out.exitProgram = true;
            break;
        }
        return;
    }
    if (menuRow == 1 && !levelLocked()) {
        state = TitleState::abbau;
        titleCounter = 0;
    } else if (menuRow == 4) {
        mode = GameMode::start;
        menuRow = 1;
    }
}

void TitleScreen::leftRight(int direction) {
    if (mode == GameMode::start)
        return;
    if (menuRow == 2) {
        if (mode == GameMode::normal) {
            mainWorldIndex = cyclic(mainWorldIndex, direction, kMainWorldCount);
            selectWorld(mainWorlds()[mainWorldIndex - 1], false);
        } else if (mode == GameMode::classic) {
            classicIndex = cyclic(classicIndex, direction, kBonusWorldCount);
            selectWorld(bonusWorlds()[classicIndex - 1], true);
        } else {
            // Custom worlds use a 0-based index; count is at least 1 because the scan adds a
            // placeholder.
            const int count = static_cast<int>(scan.customGames.size());
            customIndex = (customIndex + direction + count) % count;
            selectWorld(scan.customGames[customIndex], true);
        }
    } else if (menuRow == 3 && !levelbox.empty()) {
        const int count = static_cast<int>(levelbox.size());
        levelIndex = (levelIndex + direction + count) % count;
        currentLevel = levelbox[levelIndex];
    }
}

void TitleScreen::selectWorld(const std::string& world, bool requireFolder) {
    std::error_code ec;
    // The error_code overload reports an unreadable path as absent instead of throwing. A missing
    // folder only sets every unlock byte to '0'; the previous world, its levels and the current
    // level stay. Main worlds are not checked.
    if (requireFolder && !fs::is_directory(worlddata::worldFolder(gameFolder_, world), ec)) {
        unlockBytes.fill('0');
        return;
    }
    currentWorld = world;
    levelbox = worldLevels(gameFolder_, world);
    levelIndex = 0;
    currentLevel = levelbox.empty() ? 0 : levelbox.front();
    unlockBytes = readProgress(gameFolder_, world);
}

std::array<std::string, 4> TitleScreen::menuLines() const {
    const std::string level = "Level : " + (levelbox.empty() ? std::string() : std::to_string(currentLevel));
    switch (mode) {
    case GameMode::start:
        return {"Start Game", "Classic Caves", "Custom Game", "Exit"};
    case GameMode::normal:
        return {"Lets Go", "World: " + mainWorlds()[mainWorldIndex - 1], level, "Back"};
    case GameMode::classic:
        return {"Lets Go", "Game: " + bonusWorlds()[classicIndex - 1], level, "Back"};
    case GameMode::custom:
        return {"Lets Go", "World: " + scan.customGames.at(customIndex), level, "Back"};
    }
    return {};
}

} // namespace game
