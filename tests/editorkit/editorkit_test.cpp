/*
 * Exercises the editor toolkit's helpers under a Qt application: the conversion of bar-separated
 * filter strings, the MessageRecorder that answers message boxes and file dialogs, the world
 * chooser, picture lookup with a placeholder, the scripted widget driver, and the wave player.
 * Tests that need widgets call testsupport::qtApp() first. With a MessageRecorder in scope,
 * questions and file choosers take their answers from its queues in order, and every text shown is
 * recorded. WidgetScript runs its parsed commands inside QApplication::exec, and the exit code (0
 * or 1) tells whether the script passed.
 */
#include "platform/editorkit/chooseworld.h"
#include "platform/editorkit/filedialogs.h"
#include "platform/editorkit/messagerecorder.h"
#include "platform/editorkit/picturelookup.h"
#include "platform/editorkit/waveplayer.h"
#include "platform/editorkit/widgetscript.h"
#include "worlddata/wavefile.h"
#include "qtapp.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <fstream>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using editorkit::Answer;

TEST(FileFilters, BarSeparatedPairsBecomeQtFilters) {
    // Entries alternate a description and its patterns, separated by '|', with patterns split by
    // ';'. Qt wants "Description (pattern pattern)" joined by ";;". The second case shows "*.*"
    // becoming "*".
    const std::pair<QString, QString> cases[] = {
        {"Wave Files|*.wav", "Wave Files (*.wav)"},
        {"Modul Tracks|*.mod;*.it;*.s3m;*.xm|All Files|*.*", "Modul Tracks (*.mod *.it *.s3m *.xm);;All Files (*)"},
        {"Jpegs|*.jpg", "Jpegs (*.jpg)"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(editorkit::qtFilter(given), expected) << given.toStdString();
}

TEST(MessageRecorder, AnswersFromItsQueueAndRecordsEveryText) {
    testsupport::qtApp();
    editorkit::MessageRecorder recorder;
    // The single queued Yes is used up by the first question. showError takes no answer but its
    // text is still recorded.
    recorder.queueAnswer(Answer::Yes);
    EXPECT_EQ(editorkit::askYesNo(nullptr, "Save?"), Answer::Yes);
    editorkit::showError(nullptr, "File main.cfg not found.");
    // Without a queued answer a question is declined and noted, never left waiting.
    EXPECT_EQ(editorkit::askYesNoCancel(nullptr, "Level has been changed. Save?"), Answer::Cancel);
    EXPECT_EQ(recorder.texts(),
              (std::vector<QString>{"Save?", "File main.cfg not found.", "Level has been changed. Save?"}));
    // Only the question that found the answer queue empty is listed as unanswered.
    EXPECT_EQ(recorder.unanswered(), std::vector<QString>{"Level has been changed. Save?"});
}

TEST(MessageRecorder, FileDialogsTakeQueuedChoicesAndAskBeforeOverwriting) {
    testsupport::qtApp();
    const std::filesystem::path existing = std::filesystem::temp_directory_path() / "editorkit-existing.wav";
    { std::ofstream(existing) << "x"; }
    editorkit::MessageRecorder recorder;
    // The save chooser receives the queued existing file and asks about overwriting it. The queued
    // No then makes it return nullopt. The question names only the file, not its folder.
    recorder.queueFile(existing);
    recorder.queueAnswer(Answer::No);
    EXPECT_EQ(editorkit::chooseFileToSave(nullptr, "Export", "Wave File|*.wav", "a.wav"), std::nullopt);
    EXPECT_EQ(recorder.texts(), std::vector<QString>{"editorkit-existing.wav already exists. Overwrite?"});
    recorder.queueFile(existing);
    EXPECT_EQ(editorkit::chooseFileToOpen(nullptr, "Import", "Wave Files|*.wav"), existing);
    // A queued nullopt stands for a cancelled dialog, so the open chooser returns nullopt.
    recorder.queueFile(std::nullopt);
    EXPECT_EQ(editorkit::chooseFileToOpen(nullptr, "Import", "Wave Files|*.wav"), std::nullopt);
    // Three file questions were recorded: the save, the open, and the cancelled open. Only the
    // first is a save and carries the proposed name.
    ASSERT_EQ(recorder.fileQuestions().size(), 3u);
    EXPECT_TRUE(recorder.fileQuestions()[0].save);
    EXPECT_EQ(recorder.fileQuestions()[0].proposedName, "a.wav");
    std::filesystem::remove(existing);
}

TEST(ChooseWorldWindow, TypedOrUnknownNamesAndTheAutomaticGo) {
    testsupport::qtApp();
    editorkit::ChooseWorldWindow chooser({"Alpha", "Beta"});
    // With nothing chosen yet, the first listed world is selected.
    EXPECT_EQ(chooser.chosenWorld(), "Alpha");
    chooser.selectWorld("Beta");
    EXPECT_EQ(chooser.chosenWorld(), "Beta");
    chooser.selectWorld("Gamma"); // not listed: nothing stays selected
    EXPECT_EQ(chooser.chosenWorld(), "");

    QSignalSpy go(&chooser, &editorkit::ChooseWorldWindow::goPressed);
    chooser.selectWorld("Alpha");
    // Arms the window to emit goPressed with the selected world on its first mouse movement.
    chooser.goOnFirstMouseMove();
    chooser.show();
    // The window takes this fixed geometry once armed and shown, so the mouse points below fall
    // inside it.
    EXPECT_EQ(chooser.geometry(), QRect(1, 1, 1200, 1200));
    QTest::mouseMove(&chooser, QPoint(300, 300));
    QMouseEvent move(QEvent::MouseMove, QPointF(310, 310), QPointF(310, 310), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chooser, &move);
    QApplication::sendEvent(&chooser, &move); // only the first movement counts
    // The QTest movement and the two events sent directly emit goPressed only once between them.
    ASSERT_EQ(go.count(), 1);
    EXPECT_EQ(go.takeFirst().at(0).toString(), "Alpha");
}

// Lookup ignores case. A missing name adds a placeholder picture, 40 wide, to the book once and
// reports it once. A later lookup of the same name in other case returns that same index with no
// new report.
TEST(PictureLookup, AMissingNameIsReportedOnceAndDrawnAsThePlaceholder) {
    platform::PictureBook book;
    worlddata::Picture rock{2, 2, {0, 0, 0, 0}};
    const int rockIndex = book.add("Rock", platform::SurfacePicture(rock, std::nullopt));
    std::vector<std::string> reports;
    editorkit::PictureLookup lookup(book, [&reports](const std::string& text) { reports.push_back(text); });
    EXPECT_EQ(lookup.find("rock"), rockIndex);
    const int first = lookup.find("Gem");
    EXPECT_EQ(lookup.find("GEM"), first);
    EXPECT_NE(first, rockIndex);
    EXPECT_EQ(book.picture(first).width(), 40);
    EXPECT_EQ(reports, std::vector<std::string>{"Image 'Gem' not found"});
}

// A small window driven by a script the way the editors' end-to-end runs drive theirs.
TEST(WidgetScript, DrivesControlsAnswersQuestionsAndChecksWhatIsShown) {
    testsupport::qtApp();
    QMainWindow window;
    window.setWindowTitle("Script Test");
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* name = new QLineEdit(central);
    name->setObjectName("name");
    auto* list = new QListWidget(central);
    list->setObjectName("list");
    list->addItems({"one", "two", "three"});
    auto* status = new QLabel(central);
    status->setObjectName("status");
    auto* save = new QPushButton("&Save", central);
    layout->addWidget(name);
    layout->addWidget(list);
    layout->addWidget(status);
    layout->addWidget(save);
    // A modal dialog: the script goes on inside its event loop.
    auto* numberButton = new QPushButton("Number", central);
    layout->addWidget(numberButton);
    // The dialog's exec runs a nested event loop. The script goes on inside it with "set number 7"
    // and "press OK", and the accepted dialog then writes the number into the status label.
    QObject::connect(numberButton, &QPushButton::clicked, &window, [&window, status] {
        QDialog dialog(&window);
        auto* field = new QLineEdit(&dialog);
        field->setObjectName("number");
        auto* ok = new QPushButton("OK", &dialog);
        auto* dialogLayout = new QVBoxLayout(&dialog);
        dialogLayout->addWidget(field);
        dialogLayout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        if (dialog.exec() == QDialog::Accepted)
            status->setText("Number " + field->text());
    });
    window.setCentralWidget(central);
    // The label text begins with a space while the script expects "Row : 2", so expect-text must
    // accept that leading space. "set list three" selects row 2, counting from 0.
    QObject::connect(list, &QListWidget::currentRowChanged, status,
                     [status](int row) { status->setText(" Row : " + QString::number(row)); });
    // Save asks a question and, on Yes, shows an information box. The script queues "answer yes"
    // before pressing Save, then checks the box's text and that no other message came.
    QObject::connect(save, &QPushButton::clicked, &window, [&window, name] {
        if (editorkit::askYesNo(&window, "Save " + name->text() + "?") == Answer::Yes)
            editorkit::showInformation(&window, "Saved " + name->text());
    });
    bool quitChosen = false;
    // Menus and actions carry '&' mnemonics, yet the script names them as "File/Exit" without
    // them.
    window.menuBar()->addMenu("&File")->addAction("E&xit", [&quitChosen] { quitChosen = true; });
    window.show();

    const std::string script = "set name level one\n"
                               "set list three\n"
                               "expect-text status Row : 2\n"
                               "answer yes\n"
                               "press Save\n"
                               "expect-message Saved level one\n"
                               "expect-no-message\n"
                               "press Number\n"
                               "set number 7\n"
                               "press OK\n"
                               "expect-text status Number 7\n"
                               "menu File/Exit\n";
    editorkit::WidgetScript runner(platform::parseScript(script));
    runner.start();
    // exec returns 0 only after every script line has passed. The script itself ends the event
    // loop.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(name->text(), "level one");
    EXPECT_TRUE(quitChosen);

    // Pressing Save asks a question with no answer queued, so this script fails.
    editorkit::WidgetScript failing(platform::parseScript("press Save\n"));
    failing.start();
    EXPECT_EQ(QApplication::exec(), 1) << "a question without an answer ends the script";

    // The status label does not read "nothing", so expect-text fails and exec returns 1.
    editorkit::WidgetScript wrong(platform::parseScript("expect-text status nothing\n"));
    wrong.start();
    EXPECT_EQ(QApplication::exec(), 1);

    // A program's own expectation that is not met fails the script as well.
    editorkit::WidgetScript programFails(platform::parseScript("expect-cell 1 1 5\n"),
                                         [](const platform::ScriptCommand&) -> std::optional<int> {
                                             // The handler given to the script throws on this
                                             // command, and the script fails with exit code 1.
                                             throw std::runtime_error("cell (1, 1) holds 0, not 5");
                                         });
    programFails.start();
    EXPECT_EQ(QApplication::exec(), 1);
}

// A program may end by itself before its script does, as an editor does when its last window
// closes: what the script still expected must not pass unseen.
TEST(WidgetScript, AProgramEndingByItselfLeavesTheUndoneNamed) {
    testsupport::qtApp();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* close = new QPushButton("Close", &window);
    layout->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, &window, [&window] {
        // As a close that asks about unsaved changes and then lets the last window go.
        editorkit::askYesNo(&window, "Save changes?");
        // The program quits on its own while the script may still have lines left.
        QApplication::quit(); // closes the window as well
    });

    // undone is what leftUndone should report after the program has ended by itself.
    const struct {
        const char* script;
        std::optional<std::string> undone;
    } cases[] = {
        {"press Close\n", "'Save changes?' came without an answer"},
        {"answer no\npress Close\nexpect-message Save changes?\nwait 10\n", "the program ended before line 3 ran"},
        {"answer no\npress Close\nwait 10\n", std::nullopt},
    };
    for (const auto& c : cases) {
        window.show();
        editorkit::WidgetScript runner(platform::parseScript(c.script));
        runner.start();
        EXPECT_EQ(QApplication::exec(), 0) << c.script;
        EXPECT_EQ(runner.leftUndone(), c.undone) << c.script;
    }
}

} // namespace

namespace {

TEST(WavePlayer, PlaysAValidWaveToItsEndAndRefusesADamagedOne) {
    testsupport::qtApp();
    editorkit::WavePlayer player;
    // 441 samples at 44100 Hz make 10 ms of sound.
    const std::vector<std::int16_t> silence(441, 0);
    const std::vector<std::uint8_t> wave = worlddata::buildPcm16Wave(silence, 44100);
    player.playAndWait(wave); // returns once the 10 ms have played
    // Only the first 20 bytes of the wave are kept, so play throws WaveError.
    const std::vector<std::uint8_t> damaged(wave.begin(), wave.begin() + 20);
    EXPECT_THROW(player.play(damaged), worlddata::WaveError);
}

} // namespace
