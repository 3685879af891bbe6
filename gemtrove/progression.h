#pragma once
// The next-level step after a level is won (or an intermission ends): the next level of the
// world, or what finishing the world earns — bonus worlds and the next main world in the main
// game, a reward in Classic Caves, the title screen otherwise, the ending after the last main
// world. The window carries out the returned outcome (message screen, loading, title, ending).

#include "gemtrove/titlescreen.h"

#include <array>
#include <filesystem>
#include <string>

namespace game {

struct Progression {
    GameMode mode = GameMode::normal;
    int mainWorldIndex = 1;  // 1..10
    int classicIndex = 1;    // 1..17
    std::string currentWorld;
    int currentLevel = 0;
    bool testMode = false;
};

struct NextOutcome {
    enum class Then { closeWindow, loadLevel, title, ending };
    Then then = Then::title;
    // The message screen shown first ("You Unlocked :" and names, or a reward's lines), with the
    // world's "LiveUp" sound; empty first line for none.
    std::array<std::string, 3> message;
    bool showMessage() const { return !message[0].empty(); }
    // Problems met while unpacking, or a main world that cannot be played (for the error report).
    std::vector<std::string> problems;
};

// Runs the next-level step on `p` (moving it to the next level or world) and unpacks what is
// earned into the game folder.
NextOutcome nextStep(Progression& p, const std::filesystem::path& gameFolder, const std::string& password);

} // namespace game
