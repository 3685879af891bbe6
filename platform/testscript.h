#pragma once
// Scripted input for end-to-end runs. When the environment variable GT_TEST_SCRIPT names a
// text file, a program runs its commands, one step per tick, through the real window:
//
//   wait N              let N ticks pass
//   move X Y            move the mouse to display pixel (X, Y)
//   click X Y [right]   move there and press and release the left (or right) button
//   menu Title/Item     choose a menu item, e.g. "menu Game/New Game"
//   screenshot FILE     save the window as a PNG
//   quit                end the program (exit code 0)
//
// Each program may add commands of its own. A failing command ends the program with exit
// code 1 and a message naming the script line. Lines starting with '#' are comments.

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QMainWindow;

namespace platform {

class SurfaceView;

struct ScriptCommand {
    int line = 0;
    std::vector<std::string> words; // split at blanks; the rest of a menu or file line stays whole
};

// Reads the script named by GT_TEST_SCRIPT; none when the variable is unset. Throws
// std::runtime_error when the file cannot be read.
std::optional<std::vector<ScriptCommand>> scriptFromEnvironment();
std::vector<ScriptCommand> parseScript(const std::string& text);

class ScriptRunner {
public:
    // Handles a program's own command and returns the ticks to wait after it, or none for an
    // unknown command; throws std::runtime_error when the command fails (an expectation not met).
    using ProgramCommand = std::function<std::optional<int>(const ScriptCommand&)>;

    ScriptRunner(std::vector<ScriptCommand> commands, QMainWindow& window, SurfaceView& view,
                 ProgramCommand programCommand);
    // Runs the commands due at this tick.
    void tick();
    // Sends a click to the display as a user would make it.
    void click(int x, int y, bool right);

private:
    void run(const ScriptCommand& command);
    void move(int x, int y);
    void chooseMenu(const std::string& path);
    void finish(int exitCode);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    int waiting_ = 0;
    bool finished_ = false;
    QMainWindow& window_;
    SurfaceView& view_;
    ProgramCommand programCommand_;
};

} // namespace platform
