/*
 * Reads a test script from the file named by GT_TEST_SCRIPT, splits each line into blank-separated
 * words, and plays the commands against the main window and the surface view. parseScript keeps
 * each command's line number in the file so that errors can name it. ScriptRunner advances on each
 * tick() call: it runs commands until one sets a wait, then counts that wait down by one per tick.
 * Mouse commands become Qt mouse events sent straight to the view, and menu commands trigger the
 * matching action found by its text. The run ends through finish() with exit code 0, or with code
 * 1 at the first failing command.
 */
#include "platform/testscript.h"

#include "platform/surfaceview.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// A missing word and one std::stoi cannot parse both become a runtime_error, which tick reports
// with the script line. std::stoi reads a leading number, so "12px" gives 12.
int number(const ScriptCommand& command, std::size_t index) {
    if (command.words.size() <= index)
        throw std::runtime_error("'" + command.words[0] + "' needs more numbers");
    try {
        return std::stoi(command.words[index]);
    } catch (const std::exception&) {
        throw std::runtime_error("'" + command.words[index] + "' is not a number");
    }
}

// The words after the command, joined again: menu paths and file names may hold blanks.
std::string rest(const ScriptCommand& command) {
    // The words are joined with single blanks, so a run of blanks or tabs inside a name comes back
    // as one blank. For example, the words {"menu", "Game/New", "Game"} give "Game/New Game".
    std::string joined;
    for (std::size_t i = 1; i < command.words.size(); ++i)
        joined += (i > 1 ? " " : "") + command.words[i];
    if (joined.empty())
        throw std::runtime_error("'" + command.words[0] + "' needs an argument");
    return joined;
}

// Menu texts mark mnemonics with '&'. Removing every '&' lets a script write "Game" for "&Game".
QString withoutMnemonic(QString text) { return text.remove('&'); }

} // namespace

std::vector<ScriptCommand> parseScript(const std::string& text) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Every line counts toward lineNumber, blank and comment lines included, so a command's number
    // matches its line in the file.
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Drops the carriage return that a CRLF file leaves at the end of each line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        ScriptCommand command{lineNumber, {}};
        for (std::string word; words >> word;)
            command.words.push_back(word);
        // A line is a comment when its first word begins with '#', so blanks before the '#' still
        // make a comment. Empty lines yield no command, which is why words[0] always exists later.
        if (!command.words.empty() && command.words[0][0] != '#')
            commands.push_back(std::move(command));
    }
    return commands;
}

std::optional<std::vector<ScriptCommand>> scriptFromEnvironment() {
    const char* file = std::getenv("GT_TEST_SCRIPT");
    // An unset or empty variable means there is no scripted run.
    if (file == nullptr || *file == '\0')
        return std::nullopt;
    // The file is read in binary mode, so parseScript sees the raw bytes and its own '\r'
    // stripping handles CRLF files.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string(file) + ": cannot read the test script");
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str());
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, QMainWindow& window, SurfaceView& view,
                           ProgramCommand programCommand)
    : commands_(std::move(commands)), window_(window), view_(view), programCommand_(std::move(programCommand)) {}

void ScriptRunner::tick() {
    if (finished_)
        return;
    // waiting_ holds the ticks still to skip. After "wait 2", the next two ticks only count down,
    // and the third tick runs the following command.
    if (waiting_ > 0) {
        --waiting_;
        return;
    }
    // Commands run until one asks to wait; each click gets a tick of its own so the game sees it.
    while (!finished_ && waiting_ == 0) {
        if (next_ >= commands_.size()) {
            // Running past the last command ends the run with exit code 0, even without a quit.
            finish(0);
            return;
        }
        // next_ moves on before the command runs, so a failing command is not retried. finish()
        // sets finished_, which also stops the loop.
        const ScriptCommand& command = commands_[next_++];
        try {
            run(command);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "GT_TEST_SCRIPT line %d: %s\n", command.line, error.what());
            finish(1);
        }
    }
}

void ScriptRunner::run(const ScriptCommand& command) {
    const std::string& name = command.words[0];
    // The built-in commands come first. "wait 0" leaves waiting_ at 0, so the loop goes straight
    // on to the next command in the same tick.
    if (name == "wait") {
        waiting_ = number(command, 1);
    } else if (name == "move") {
        move(number(command, 1), number(command, 2));
        waiting_ = 1;
    } else if (name == "click") {
        // Only an exact "right" as the fourth word selects the right button; any other word clicks
        // the left button.
        click(number(command, 1), number(command, 2), command.words.size() > 3 && command.words[3] == "right");
        waiting_ = 1;
    } else if (name == "menu") {
        chooseMenu(rest(command));
        waiting_ = 1;
    } else if (name == "screenshot") {
        const std::string file = rest(command);
        // grab() renders the whole main window together with its child widgets, not only the view.
        if (!window_.grab().save(QString::fromStdString(file), "PNG"))
            throw std::runtime_error(file + ": cannot save the screenshot");
    } else if (name == "quit") {
        finish(0);
    } else {
        // Any other name goes to programCommand_, and the count it returns becomes the wait. With
        // no callback, or when the callback returns nullopt, the command is unknown.
        const std::optional<int> wait = programCommand_ ? programCommand_(command) : std::nullopt;
        if (!wait)
            throw std::runtime_error("unknown command '" + name + "'");
        waiting_ = *wait;
    }
}

void ScriptRunner::move(int x, int y) {
    // toWidget maps the surface pixel to widget coordinates, so scripts use surface pixels
    // whatever the window's size. sendEvent delivers the event synchronously.
    const QPointF local = view_.toWidget(QPoint(x, y));
    QMouseEvent event(QEvent::MouseMove, local, view_.mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&view_, &event);
}

void ScriptRunner::click(int x, int y, bool right) {
    // The move comes first so the view sees the pointer at the spot. Then the press carries the
    // button as held, and the release reports no buttons held.
    move(x, y);
    const QPointF local = view_.toWidget(QPoint(x, y));
    const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
    QMouseEvent press(QEvent::MouseButtonPress, local, view_.mapToGlobal(local), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&view_, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, view_.mapToGlobal(local), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&view_, &release);
}

void ScriptRunner::chooseMenu(const std::string& path) {
    const QString wanted = QString::fromStdString(path);
    const qsizetype slash = wanted.indexOf('/');
    // Only the first '/' splits the path: "Game/Save As/x" looks for the item "Save As/x" in the
    // menu "Game". Without a slash, slash is -1, no menu matches and the call throws.
    const QString title = wanted.left(slash), item = wanted.mid(slash + 1);
    // Only the direct items of the menu bar's menus are searched, and both texts are compared with
    // their '&' marks removed.
    for (QAction* menuAction : window_.menuBar()->actions()) {
        if (slash < 0 || withoutMnemonic(menuAction->text()) != title || menuAction->menu() == nullptr)
            continue;
        for (QAction* action : menuAction->menu()->actions())
            if (withoutMnemonic(action->text()) == item) {
                action->trigger();
                return;
            }
    }
    throw std::runtime_error("no menu item '" + path + "'");
}

void ScriptRunner::finish(int exitCode) {
    finished_ = true;
    // QCoreApplication::exit asks the event loop to return; until it does, finished_ makes any
    // further tick do nothing.
    QCoreApplication::exit(exitCode);
}

} // namespace platform
