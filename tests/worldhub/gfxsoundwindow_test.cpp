/*
 * Widget tests for the graphics-and-sound window and the world overview, driven through child
 * widgets found by object name. A MessageRecorder stands in for user dialogs: file picks and
 * yes/no answers are queued before a click and used in order. It records the texts and file
 * questions shown so they can be checked. Each test runs on a temporary game folder with one world
 * "Home" and two source files whose bytes are not real picture or music data.
 */
#include "platform/editorkit/messagerecorder.h"
#include "qtapp.h"
#include "worlddata/textfile.h"
#include "worldhub/gfxsoundwindow.h"
#include "worldhub/overviewwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using editorkit::Answer;

class GfxSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Qt application is set up before any widget is built.
        testsupport::qtApp();
        // The folder is named by process id only, so tests in this fixture reuse it; removing it
        // first clears whatever the last test left.
        game_ = fs::temp_directory_path() / ("worldhub-window-" + std::to_string(::getpid()));
        fs::remove_all(game_);
        fs::create_directories(game_ / "worlds" / "Home");
        write(game_ / "new.jpg", "new picture");
        write(game_ / "song.xm", "not a module");
    }
    void TearDown() override { fs::remove_all(game_); }

    static void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string read(const char* file) {
        const auto bytes = worlddata::readBytes(game_ / "worlds" / "Home" / file);
        return std::string(bytes.begin(), bytes.end());
    }
    template <typename T>
    static T* find(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    fs::path game_;
};

TEST_F(GfxSoundTest, ChoosingAFileAsksOnlyBeforeReplacingOne) {
    worldhub::WorldFolders folders(game_);
    worldhub::GfxSoundWindow window(folders);
    window.showFor("Home");
    // Home starts without mainpic.jpg, which the label reports as "No Picture".
    EXPECT_EQ(find<QLabel>(window, "loadingpicture")->text(), "No Picture");

    editorkit::MessageRecorder recorder;
    recorder.queueFile(game_ / "new.jpg");
    find<QPushButton>(window, "chooseloading")->click();
    // With no loading picture in place, the chosen file is copied straight in without a question.
    EXPECT_TRUE(recorder.texts().empty()) << "nothing to exchange yet";
    EXPECT_EQ(read("mainpic.jpg"), "new picture");
    // The copied bytes are not a valid JPEG, so the label now reads "Damaged Picture".
    EXPECT_EQ(find<QLabel>(window, "loadingpicture")->text(), "Damaged Picture");

    write(game_ / "new.jpg", "newer picture");
    recorder.queueFile(game_ / "new.jpg");
    // Now that a picture exists, the window asks before replacing it, and No leaves the earlier
    // bytes.
    recorder.queueAnswer(Answer::No);
    find<QPushButton>(window, "chooseloading")->click();
    EXPECT_EQ(read("mainpic.jpg"), "new picture");
    recorder.queueFile(game_ / "new.jpg");
    recorder.queueAnswer(Answer::Yes);
    find<QPushButton>(window, "chooseloading")->click();
    EXPECT_EQ(read("mainpic.jpg"), "newer picture");
    EXPECT_EQ(recorder.texts(), (std::vector<QString>{"Exchange existing Picture?", "Exchange existing Picture?"}));
    // Each of the three clicks asked for a file, but only the last two asked about exchanging.
    ASSERT_EQ(recorder.fileQuestions().size(), 3u);
    EXPECT_EQ(recorder.fileQuestions()[0].title, "Choose JPEG File");
    EXPECT_EQ(recorder.fileQuestions()[0].filter, "Jpegs|*.jpg");
    EXPECT_EQ(recorder.fileQuestions()[0].proposedName, "picture.jpg");
}

TEST_F(GfxSoundTest, MusicTheGameCannotPlayIsKeptOnlyWhenTheUserInsists) {
    worldhub::WorldFolders folders(game_);
    worldhub::GfxSoundWindow window(folders);
    window.showFor("Home");
    editorkit::MessageRecorder recorder;
    recorder.queueFile(game_ / "song.xm");
    // song.xm does not hold music the game accepts, so the user is warned, and No discards the
    // pick without writing music.dat.
    recorder.queueAnswer(Answer::No);
    find<QPushButton>(window, "choosemusic")->click();
    EXPECT_FALSE(fs::exists(game_ / "worlds" / "Home" / "music.dat"));
    recorder.queueFile(game_ / "song.xm");
    recorder.queueAnswer(Answer::Yes);
    find<QPushButton>(window, "choosemusic")->click();
    // With Yes, the file is copied unchanged as music.dat.
    EXPECT_EQ(read("music.dat"), "not a module");
    EXPECT_EQ(recorder.texts(), (std::vector<QString>{"song.xm is not a music module the game can play. Use it anyway?",
                                                      "song.xm is not a music module the game can play. Use it anyway?"}));
    EXPECT_EQ(recorder.fileQuestions()[0].filter, "Modul Tracks|*.mod;*.it;*.s3m;*.xm|All Files|*.*");
}

TEST_F(GfxSoundTest, TheOverviewRefreshesToTheFirstWorldAfterEveryOperation) {
    fs::create_directories(game_ / "worlds" / "Alpha");
    worldhub::WorldFolders folders(game_);
    worldhub::OverviewWindow overview(folders);
    auto* list = find<QListWidget>(overview, "worldlist");
    auto* field = find<QLineEdit>(overview, "renamefield");
    // The list is sorted, so row 1 is Home after Alpha, and selecting it fills the rename field.
    list->setCurrentRow(1);
    EXPECT_EQ(field->text(), "Home");

    editorkit::MessageRecorder recorder;
    // This Yes answers the caution shown before the rename goes ahead.
    recorder.queueAnswer(Answer::Yes);
    field->setText("Home2");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(fs::is_directory(game_ / "worlds" / "Home2"));
    EXPECT_EQ(field->text(), "Alpha") << "the list selects its first world again";

    field->setText("../Escape");
    // A name leading out of the worlds folder creates nothing beside it. Two messages appear in
    // all, and only the first, the caution, is checked.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(fs::exists(game_ / "Escape"));
    ASSERT_EQ(recorder.texts().size(), 2u);
    EXPECT_EQ(recorder.texts()[0], "Caution : When you rename Worlds you have to change all Custom Games using this World, too.");
}

} // namespace
