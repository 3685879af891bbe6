/*
 * Drives the program's own widgets from a test script: a precise timer calls step every
 * kStepMilliseconds, step counts down waits and queues runDueCommands, and that runs commands in
 * order until one returns a nonzero wait. Commands find windows and controls by title, object name
 * or button text, send synthetic mouse and key events, set values, or check what the message
 * recorder captured. A ScriptFailure prints the script line and finishes with exit code 1; running
 * out of commands finishes with 0. startScriptFromEnvironment builds the script when the
 * environment names one and keeps a half-done script from passing when the program quits.
 */
#include "platform/editorkit/widgetscript.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace editorkit {

namespace {

// A command that did not do what the script expects.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every check in this file reports through this throw; runDueCommands catches it, prints the
// script line and finishes with 1.
[[noreturn]] void fail(const std::string& text) { throw ScriptFailure(text); }

// Fails with the command's name when it has too few words, e.g. 'wait' alone asking for word 1.
const std::string& word(const platform::ScriptCommand& command, std::size_t index) {
    if (command.words.size() <= index)
        fail("'" + command.words[0] + "' needs more words");
    return command.words[index];
}

// The whole word must parse: '12' gives 12, while '12x' stops after 2 characters and fails, as
// does a value out of int range, for which stoi throws.
int number(const platform::ScriptCommand& command, std::size_t index) {
    const std::string& text = word(command, index);
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size())
            return value;
    } catch (const std::exception&) {
    }
    fail("'" + text + "' is not a number");
}

// The words from `first` on, joined by single blanks; "" stands for an empty text.
QString rest(const platform::ScriptCommand& command, std::size_t first) {
    std::string joined;
    for (std::size_t i = first; i < command.words.size(); ++i)
        joined += (i > first ? " " : "") + command.words[i];
    if (joined == "\"\"")
        joined.clear();
    return QString::fromStdString(joined);
}

// Doubled ampersands stand for a literal one, so they are parked on a control character while
// single mnemonic markers are removed: '&Save && Quit' becomes 'Save & Quit'.
QString withoutMnemonic(QString text) { return text.replace("&&", "\x01").remove('&').replace("\x01", "&"); }

// Compares after trimming and collapsing whitespace runs, so 'Save  file ' matches 'Save file';
// case still counts.
bool sameText(const QString& a, const QString& b) { return a.simplified() == b.simplified(); }

// Visible windows, the modal dialog and the active window first.
std::vector<QWidget*> windows() {
    std::vector<QWidget*> result;
    auto add = [&result](QWidget* window) {
        // Hidden windows and duplicates are skipped, so a modal dialog listed first is not listed
        // again from topLevelWidgets.
        if (window != nullptr && window->isVisible() && std::find(result.begin(), result.end(), window) == result.end())
            result.push_back(window);
    };
    add(QApplication::activeModalWidget());
    add(QApplication::activeWindow());
    for (QWidget* window : QApplication::topLevelWidgets())
        add(window);
    return result;
}

// The title matches loosely, the object name exactly; the first hit in windows() order wins, so a
// modal dialog beats a main window with the same title.
QWidget* window(const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    for (QWidget* candidate : windows())
        if (sameText(candidate->windowTitle(), wanted) || candidate->objectName() == wanted)
            return candidate;
    fail("no visible window '" + name + "'");
}

// The front entry is the modal dialog if one is up, else the active window, else the first visible
// top-level widget.
QWidget* activeWindow() {
    const std::vector<QWidget*> all = windows();
    if (all.empty())
        fail("no window is visible");
    return all.front();
}

// Delivered synchronously with sendEvent, so the widget has handled the event before the call
// returns; `at` is in the target's coordinates and the global position is mapped from it.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local(at);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A move comes first, so widgets that track the pointer see it there before the press.
void click(QWidget* target, QPoint at, Qt::MouseButton button) {
    sendMouse(target, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    sendMouse(target, QEvent::MouseButtonPress, at, button, button);
    sendMouse(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

struct KeyStroke {
    int key = 0;
    QString text;
};

// A single character keeps its own text and uses its upper-case code as the key, as Qt's letter
// keys carry upper-case codes: 'a' gives key A with text 'a'.
KeyStroke keyStroke(const std::string& name) {
    if (name.size() == 1) {
        const QChar c = QChar::fromLatin1(name[0]);
        return {c.toUpper().unicode(), QString(c)};
    }
    // Longer names go through QKeySequence, so 'Delete', 'F2' or 'Return' work; a name giving more
    // than one key, or an unknown one, fails.
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        fail("unknown key '" + name + "'");
    const int key = sequence[0].key();
    // Only these named keys carry a text; all other named keys are sent with an empty one.
    QString text;
    if (key == Qt::Key_Space)
        text = " ";
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = "\r";
    else if (key == Qt::Key_Escape)
        text = "\x1b";
    else if (key == Qt::Key_Backspace)
        text = "\b";
    else if (key == Qt::Key_Tab)
        text = "\t";
    return {key, text};
}

void pressKey(QWidget* target, const KeyStroke& stroke) {
    QKeyEvent press(QEvent::KeyPress, stroke.key, Qt::NoModifier, stroke.text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, stroke.key, Qt::NoModifier, stroke.text);
    QCoreApplication::sendEvent(target, &release);
}

// Each character becomes its own press and release with no modifiers, so an upper-case letter
// arrives with its text but without Shift.
void typeText(QWidget* target, const QString& text) {
    target->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text)
        pressKey(target, {c.toUpper().unicode(), QString(c)});
}

// Searches only column 0 of the rows directly under the root index; scrolling first puts the row
// on screen so its visual rectangle is a real place to click.
void clickItem(QAbstractItemView* view, const QString& text) {
    QAbstractItemModel* model = view->model();
    // A view without a model skips the loop and fails.
    for (int row = 0; model != nullptr && row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (!sameText(index.data(Qt::DisplayRole).toString(), text))
            continue;
        view->scrollTo(index);
        click(view->viewport(), view->visualRect(index).center(), Qt::LeftButton);
        return;
    }
    fail("no entry '" + text.toStdString() + "' in the list");
}

void clickTab(QTabBar* bar, const QString& text) {
    for (int i = 0; i < bar->count(); ++i)
        if (sameText(withoutMnemonic(bar->tabText(i)), text)) {
            click(bar, bar->tabRect(i).center(), Qt::LeftButton);
            return;
        }
    fail("no tab '" + text.toStdString() + "'");
}

int toNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        fail("'" + text.toStdString() + "' is not a number");
    return value;
}

void setControl(QWidget* control, const QString& value) {
    // Disabled controls fail before anything is changed.
    if (!control->isEnabled())
        fail("'" + control->objectName().toStdString() + "' is disabled");
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setFocus(Qt::OtherFocusReason);
        // Selecting all first makes the typed text replace the old value; for an empty value the
        // Delete clears the selection, since typing nothing would leave it.
        line->selectAll();
        if (value.isEmpty())
            pressKey(line, keyStroke("Delete"));
        typeText(line, value);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        // Inserted in one go rather than typed, so no key events reach a plain text edit.
        plain->selectAll();
        plain->insertPlainText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int index = combo->findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index >= 0) {
            combo->setCurrentIndex(index);
            // setCurrentIndex does not emit these user-choice signals, so they are raised here as
            // a user's pick would raise them.
            emit combo->activated(index);
            emit combo->textActivated(combo->itemText(index));
        } else if (combo->isEditable()) {
            // An editable combo takes an unlisted value as its edit text; no activated signal is
            // sent then.
            combo->setEditText(value);
        } else {
            fail("no entry '" + value.toStdString() + "' in the drop-down");
        }
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        spin->setValue(toNumber(value));
    } else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(control)) {
        doubleSpin->setValue(value.toDouble());
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        slider->setValue(toNumber(value));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && button->isCheckable()) {
        if (value != "yes" && value != "no")
            fail("a check box takes yes or no");
        // click toggles only when the state differs, so handlers on clicked see a real change.
        if (button->isChecked() != (value == "yes"))
            button->click();
    } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        clickItem(view, value);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        clickTab(tabs->tabBar(), value);
    } else if (auto* bar = qobject_cast<QTabBar*>(control)) {
        clickTab(bar, value);
    } else {
        fail("'" + control->objectName().toStdString() + "' cannot be set");
    }
}

// The order of tests matters: a QLabel or QLineEdit is matched before broader kinds, and spin
// boxes report their displayed text including any prefix or suffix.
QString shownText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return withoutMnemonic(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return withoutMnemonic(group->title());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return spin->text();
    if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        return QString::number(slider->value());
    if (auto* view = qobject_cast<QAbstractItemView*>(control))
        return view->currentIndex().data(Qt::DisplayRole).toString();
    if (auto* tabs = qobject_cast<QTabWidget*>(control))
        return withoutMnemonic(tabs->tabText(tabs->currentIndex()));
    // A window that is none of these kinds shows its title.
    if (control->isWindow())
        return control->windowTitle();
    fail("'" + control->objectName().toStdString() + "' shows no text");
}

// Only the first slash splits, so 'File/Save/As' looks for item 'Save/As' under menu 'File'; only
// direct items of menu-bar menus of visible main windows are searched.
void chooseMenu(const QString& path) {
    const qsizetype slash = path.indexOf('/');
    if (slash < 0)
        fail("a menu item is named Title/Item");
    const QString title = path.left(slash), item = path.mid(slash + 1);
    for (QWidget* candidate : windows()) {
        auto* main = qobject_cast<QMainWindow*>(candidate);
        if (main == nullptr)
            continue;
        for (QAction* menuAction : main->menuBar()->actions()) {
            if (!sameText(withoutMnemonic(menuAction->text()), title) || menuAction->menu() == nullptr)
                continue;
            for (QAction* action : menuAction->menu()->actions())
                if (sameText(withoutMnemonic(action->text()), item)) {
                    if (!action->isEnabled())
                        fail("menu item '" + path.toStdString() + "' is disabled");
                    // Fires the action as a menu click would, without opening the menu.
                    action->trigger();
                    return;
                }
        }
    }
    fail("no menu item '" + path.toStdString() + "'");
}

} // namespace

WidgetScript::WidgetScript(std::vector<platform::ScriptCommand> commands, ProgramCommand programCommand)
    : commands_(std::move(commands)), programCommand_(std::move(programCommand)) {
    // A precise timer keeps ticks close to kStepMilliseconds apart, so wait counts, which are in
    // ticks, stay steady in time.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kStepMilliseconds);
    // The timer runs only after start().
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
}

void WidgetScript::start() {
    // The first command waits until the program's windows are up and its start timers ran.
    waiting_ = kSettleSteps;
    timer_.start();
}

// In each window, object names are tried before button texts, and windows go in windows() order,
// so a name in a modal dialog is found before a same-named control of the main window; the root
// itself is included so a window can be named.
QWidget* WidgetScript::control(const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    for (QWidget* root : windows()) {
        QList<QWidget*> all = root->findChildren<QWidget*>();
        all.prepend(root);
        for (QWidget* candidate : all)
            if (candidate->objectName() == wanted && candidate->isVisible())
                return candidate;
        for (QWidget* candidate : all)
            if (auto* button = qobject_cast<QAbstractButton*>(candidate);
                button != nullptr && button->isVisible() && sameText(withoutMnemonic(button->text()), wanted))
                return candidate;
    }
    fail("no visible control '" + name + "'");
}

void WidgetScript::step() {
    if (finished_)
        return;
    // An unanswered question fails the script at once, checked before any wait so a long wait
    // cannot hide it.
    if (recorder_.unanswered().size() > 0) {
        std::fprintf(stderr, "GT_TEST_SCRIPT: '%s' came without an answer\n",
                     qPrintable(recorder_.unanswered().front()));
        finish(1);
        return;
    }
    // Each tick spends one unit of waiting, so 'wait 5' lasts five ticks.
    if (waiting_ > 0) {
        --waiting_;
        return;
    }
    // The commands run from a queued call, not inside the timer's own tick: a timer never fires
    // again while its tick is running, and a command may open a modal dialog.
    if (!runQueued_) {
        runQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            // Cleared before running, so a step that arrives inside a dialog the commands open can
            // queue the next run.
            runQueued_ = false;
            runDueCommands();
        }, Qt::QueuedConnection);
    }
}

void WidgetScript::runDueCommands() {
    // Commands run until one asks to wait. A command may open a modal dialog: the steps then
    // continue inside the dialog's event loop, and the command returns once the dialog closes.
    while (!finished_ && waiting_ == 0) {
        if (next_ >= commands_.size()) {
            finish(0);
            return;
        }
        // Copied, with next_ advanced first, so commands run by a nested call inside a modal
        // dialog continue from the right place.
        const platform::ScriptCommand command = commands_[next_++];
        // While the command runs, a dialog it opens gets a step before the next command.
        waiting_ = 1;
        try {
            // The command's return sets how many ticks to wait; 0 lets the loop run the next
            // command at once.
            waiting_ = run(command);
        } catch (const ScriptFailure& failure) {
            std::fprintf(stderr, "GT_TEST_SCRIPT line %d: %s\n", command.line, failure.what());
            finish(1);
        } catch (const std::exception& error) {
            // An error of the program itself: shown as the program shows it, the script goes on.
            showError(QApplication::activeWindow(), QString::fromLocal8Bit(error.what()));
            // One tick lets the error box be recorded before the next command.
            waiting_ = 1;
        }
    }
}

// Returns the ticks to wait before the next command: checks and queued answers return 0 so they
// follow at once, actions return 1 so their effects settle for a tick.
int WidgetScript::run(const platform::ScriptCommand& command) {
    const std::string& name = command.words[0];
    if (name == "wait")
        return number(command, 1);
    if (name == "press") {
        // The button is named by the whole rest of the line, so names and texts with blanks work.
        auto* button = qobject_cast<QAbstractButton*>(control(rest(command, 1).toStdString()));
        if (button == nullptr)
            fail("'" + rest(command, 1).toStdString() + "' is not a button");
        if (!button->isEnabled())
            fail("'" + rest(command, 1).toStdString() + "' is disabled");
        button->click();
        return 1;
    }
    if (name == "menu") {
        chooseMenu(rest(command, 1));
        return 1;
    }
    if (name == "set") {
        setControl(control(word(command, 1)), rest(command, 2));
        return 1;
    }
    if (name == "type") {
        typeText(control(word(command, 1)), rest(command, 2));
        return 1;
    }
    if (name == "key") {
        // 'focus' sends to whichever widget holds the focus; an optional fourth word repeats the
        // key, e.g. 'key focus Down 3' presses Down three times.
        QWidget* target = word(command, 1) == "focus" ? QApplication::focusWidget() : control(word(command, 1));
        if (target == nullptr)
            fail("no widget has the focus");
        const KeyStroke stroke = keyStroke(word(command, 2));
        const int times = command.words.size() > 3 ? number(command, 3) : 1;
        for (int i = 0; i < times; ++i)
            pressKey(target, stroke);
        return 1;
    }
    if (name == "move" || name == "click") {
        QWidget* target = control(word(command, 1));
        // Coordinates are in the control's own pixels.
        const QPoint at(number(command, 2), number(command, 3));
        if (name == "move")
            sendMouse(target, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        else
            click(target, at, command.words.size() > 4 && command.words[4] == "right" ? Qt::RightButton : Qt::LeftButton);
        return 1;
    }
    if (name == "drag") {
        QWidget* target = control(word(command, 1));
        const QPoint from(number(command, 2), number(command, 3)), to(number(command, 4), number(command, 5));
        const Qt::MouseButton button =
            command.words.size() > 6 && command.words[6] == "right" ? Qt::RightButton : Qt::LeftButton;
        sendMouse(target, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        sendMouse(target, QEvent::MouseButtonPress, from, button, button);
        // A midpoint move between press and release gives drag handlers two moves with the button
        // held: from (0,0) to (10,20) passes (5,10).
        sendMouse(target, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
        sendMouse(target, QEvent::MouseMove, to, Qt::NoButton, button);
        sendMouse(target, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
        return 1;
    }
    if (name == "close") {
        window(rest(command, 1).toStdString())->close();
        return 1;
    }
    if (name == "answer") {
        const std::string& given = word(command, 1);
        // Answers queue in the recorder for later questions; returning 0 lets the action that asks
        // follow at once.
        if (given == "yes")
            recorder_.queueAnswer(Answer::Yes);
        else if (given == "no")
            recorder_.queueAnswer(Answer::No);
        else if (given == "cancel")
            recorder_.queueAnswer(Answer::Cancel);
        else if (given == "ok")
            recorder_.queueAnswer(Answer::Ok);
        else
            fail("answer takes yes, no, cancel or ok");
        return 0;
    }
    if (name == "file") {
        // 'cancel' queues an empty choice; any other path is made absolute against the current
        // directory now, not when the dialog asks.
        const QString file = rest(command, 1);
        if (file == "cancel")
            recorder_.queueFile(std::nullopt);
        else
            recorder_.queueFile(std::filesystem::absolute(file.toStdString()));
        return 0;
    }
    if (name == "expect-message") {
        // Searches forward from messagesSeen_, so each shown message is matched at most once and
        // in order.
        expectMessage(rest(command, 1));
        return 0;
    }
    if (name == "expect-no-message") {
        // Only messages after the last matched one count.
        if (recorder_.shown().size() > messagesSeen_)
            fail("unexpected message '" + recorder_.shown()[messagesSeen_].text.toStdString() + "'");
        return 0;
    }
    if (name == "expect-text") {
        const QString shown = shownText(control(word(command, 1))), wanted = rest(command, 2);
        if (!sameText(shown, wanted))
            fail("'" + word(command, 1) + "' shows '" + shown.toStdString() + "', not '" + wanted.toStdString() + "'");
        return 0;
    }
    if (name == "expect-enabled") {
        const bool enabled = control(word(command, 1))->isEnabled();
        if (enabled != (word(command, 2) == "yes"))
            fail("'" + word(command, 1) + "' is " + (enabled ? "enabled" : "disabled"));
        return 0;
    }
    if (name == "expect-file" || name == "expect-no-file") {
        const std::string file = rest(command, 1).toStdString();
        // With the error_code form the check never throws; an error counts as the file not
        // existing.
        std::error_code ec;
        if (std::filesystem::exists(file, ec) != (name == "expect-file"))
            fail(file + (name == "expect-file" ? " does not exist" : " exists"));
        return 0;
    }
    if (name == "screenshot") {
        const std::string file = word(command, 1);
        // Without a window name the front entry of windows() is grabbed.
        QWidget* shown = command.words.size() > 2 ? window(rest(command, 2).toStdString()) : activeWindow();
        if (!shown->grab().save(QString::fromStdString(file), "PNG"))
            fail(file + ": cannot save the screenshot");
        return 0;
    }
    if (name == "quit") {
        finish(0);
        return 0;
    }
    // A program command that throws has not done what the script expects: the script fails.
    std::optional<int> wait;
    try {
        // A missing programCommand and an empty result both mean the word is unknown.
        wait = programCommand_ ? programCommand_(command) : std::nullopt;
    } catch (const std::exception& failure) {
        fail(failure.what());
    }
    if (!wait)
        fail("unknown command '" + name + "'");
    return *wait;
}

// On a miss messagesSeen_ stays put and the failure lists each message shown since, e.g. "; shown:
// 'A' 'B'".
void WidgetScript::expectMessage(const QString& text) {
    const std::vector<ShownMessage>& shown = recorder_.shown();
    for (std::size_t i = messagesSeen_; i < shown.size(); ++i)
        if (sameText(shown[i].text, text)) {
            messagesSeen_ = i + 1;
            return;
        }
    std::string seen;
    for (std::size_t i = messagesSeen_; i < shown.size(); ++i)
        seen += " '" + shown[i].text.toStdString() + "'";
    fail("no message '" + text.toStdString() + "' was shown" + (seen.empty() ? "" : "; shown:" + seen));
}

// A finished script has nothing left undone. An unanswered question is reported before unrun
// commands, and trailing waits count as done since they check nothing.
std::optional<std::string> WidgetScript::leftUndone() const {
    if (finished_)
        return std::nullopt;
    if (!recorder_.unanswered().empty())
        return "'" + recorder_.unanswered().front().toStdString() + "' came without an answer";
    for (std::size_t i = next_; i < commands_.size(); ++i)
        if (commands_[i].words[0] != "wait")
            return "the program ended before line " + std::to_string(commands_[i].line) + " ran";
    return std::nullopt;
}

void WidgetScript::finish(int exitCode) {
    // Set first, so steps still queued or running in nested loops return at once.
    finished_ = true;
    timer_.stop();
    // Flushes every output stream so the lines printed above reach the log before the exit.
    std::fflush(nullptr);
    // Ends every event loop, nested dialogs' too. Should the program start another loop
    // afterwards, the process ends anyway a moment later.
    QCoreApplication::exit(exitCode);
    if (!endsProcess_)
        return;
    // _Exit skips destructors and exit handlers, so a program that hangs while shutting down
    // cannot stall the run past the 2000 ms grace.
    QTimer::singleShot(2000, [exitCode] {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    });
}

// Returns false when the environment names no script; a script that cannot be read prints its
// error and exits with 1.
bool startScriptFromEnvironment(WidgetScript::ProgramCommand programCommand) {
    std::optional<std::vector<platform::ScriptCommand>> commands;
    try {
        commands = platform::scriptFromEnvironment();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::exit(1);
    }
    if (!commands)
        return false;
    // Lives as long as the program.
    auto* script = new WidgetScript(std::move(*commands), std::move(programCommand));
    // Only a script started here lets finish end the process itself.
    script->endsProcess_ = true;
    // Parented to the application, so it is deleted with it.
    script->setParent(QCoreApplication::instance());
    // The program may end by itself first; a script left half done must not pass for a run.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, script, [script] {
        // leftUndone is empty once finish ran, so a normal finish passes through.
        if (const std::optional<std::string> undone = script->leftUndone()) {
            std::fprintf(stderr, "GT_TEST_SCRIPT: %s\n", undone->c_str());
            std::fflush(nullptr);
            std::_Exit(1);
        }
    });
    script->start();
    return true;
}

} // namespace editorkit
