#pragma once
// Scripted input for end-to-end runs of the editors. When the environment variable
// GT_TEST_SCRIPT names a text file, the program runs its commands through its real windows,
// a step every 20 ms. Controls are named by their object name or, for buttons, by their text
// (without '&'); the search covers every visible window, the modal dialog first.
//
//   wait N                     let N steps pass
//   press CONTROL              click a button (it must be visible and enabled)
//   menu Title/Item            choose an item of the menu bar of the main window
//   set CONTROL VALUE          set a control as a user would: a text field is selected and
//                              typed over; a slider or spin box gets the number; a check box
//                              "yes"/"no"; a list, drop-down or tab the entry with that text
//   type CONTROL TEXT          type TEXT into the control, key by key
//   key CONTROL KEY [N]        press and release KEY (Left, Return, Delete, F2, a character...)
//                              N times; CONTROL "focus" is the widget that has the focus
//   move CONTROL X Y           move the mouse to (X, Y) inside the control
//   click CONTROL X Y [right]  press and release a mouse button there
//   drag CONTROL X1 Y1 X2 Y2 [right]   press at the first point, move, release at the second
//   close WINDOW               close a window (by title or object name) as its frame button does
//   answer yes|no|cancel|ok    the answer to the next question box
//   file PATH|cancel           the choice of the next file dialog
//   expect-message TEXT        a box with exactly TEXT was shown (since the last one expected)
//   expect-no-message          no box was shown since the last one expected
//   expect-text CONTROL TEXT   the control shows TEXT (label, field, drop-down, button, title)
//   expect-enabled CONTROL yes|no
//   expect-file PATH / expect-no-file PATH
//   screenshot FILE [WINDOW]   save a window (default: the active one) as PNG
//   quit                       end the program with exit code 0
//
// The end of the script ends the program with exit code 0; a failing command ends it with
// exit code 1 and a message naming the script line, as does a question nobody answered. A
// program that ends by itself (its last window closed, or the level editor handing over to
// the game) ends with exit code 1 too when a question came without an answer or a command
// other than `wait` was still to run: what the script expected was never checked.

#include "platform/editorkit/messagerecorder.h"
#include "platform/testscript.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace editorkit {

class WidgetScript : public QObject {
public:
    // A program's own command: the steps to wait after it, or none for an unknown command;
    // throws std::runtime_error when it fails.
    using ProgramCommand = std::function<std::optional<int>(const platform::ScriptCommand&)>;

    static constexpr int kStepMilliseconds = 20;
    static constexpr int kSettleSteps = 5; // steps before the first command

    explicit WidgetScript(std::vector<platform::ScriptCommand> commands, ProgramCommand programCommand = {});
    void start();

    // The visible control named `name` (object name, else button text); throws when none.
    static QWidget* control(const std::string& name);

    // For a program that ended before the script did: what was left undone (an unanswered
    // question, or the first command other than `wait` that never ran); none when nothing was.
    std::optional<std::string> leftUndone() const;

private:
    void step();
    void runDueCommands();
    int run(const platform::ScriptCommand& command); // steps to wait afterwards
    void expectMessage(const QString& text);
    void finish(int exitCode);

    std::vector<platform::ScriptCommand> commands_;
    std::size_t next_ = 0;
    int waiting_ = 0;
    bool finished_ = false;
    bool runQueued_ = false;
    std::size_t messagesSeen_ = 0;
    bool endsProcess_ = false; // the program's own script: its end ends the process
    friend bool startScriptFromEnvironment(ProgramCommand);
    ProgramCommand programCommand_;
    MessageRecorder recorder_;
    QTimer timer_;
};

// Starts the script named by GT_TEST_SCRIPT when the variable is set; returns whether one runs.
// An unreadable script ends the program with exit code 1.
bool startScriptFromEnvironment(WidgetScript::ProgramCommand programCommand = {});

} // namespace editorkit
