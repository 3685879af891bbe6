// The editor window offscreen: it mirrors the lists, forces typed names to small letters, and
// on closing asks "Save changes?" only after a change, staying open when the save fails.

#include "mediafixtures.h"
#include "mediasmith/mediawindow.h"
#include "platform/editorkit/messagerecorder.h"
#include "qtapp.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace mediatest;
using editorkit::Answer;

// Writes sounds.dat with one 4-frame 16-bit mono wave per name, in the order given.
void storeSounds(const GameFolder& game, const std::vector<std::string>& names) {
    worlddata::SoundList list;
    for (const std::string& name : names)
        list.add(soundEntry(name, pcmWave(16, 1, 22050, 4)));
    list.save(game.world() / "sounds.dat");
}

template <typename Widget>
Widget* child(QWidget& window, const char* name) {
    // Looks the widget up by object name. A missing one records a failure naming it and comes back
    // as null.
    auto* found = window.findChild<Widget*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(EditorWindow, TypingRenamesInSmallLettersAndDeleteShowsTheSelectedName) {
    testsupport::qtApp();
    GameFolder game;
    storeSounds(game, {"a", "b", "c"});
    mediasmith::MediaEditorWindow window(mediasmith::MediaWorld::open(game.path(), "W"));
    window.show();
    auto* list = child<QListWidget>(window, "soundList");
    auto* name = child<QLineEdit>(window, "soundName");
    // The window opens with the last entry, "c", selected.
    EXPECT_EQ(name->text(), "c");
    // With no graphics the group is disabled, but adding stays possible.
    EXPECT_FALSE(child<QGroupBox>(window, "graphicsGroup")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(window, "graphicsAdd")->isEnabled());

    // Clicks the centre of row 1 in viewport coordinates, which selects "b".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(name->text(), "b");
    // Selecting everything makes the typed text replace "b". The capitals come out as small
    // letters.
    name->selectAll();
    QTest::keyClicks(name, "BoOm");
    EXPECT_EQ(name->text(), "boom");
    EXPECT_EQ(list->item(1)->text(), "boom");
    // The rename reaches the world's list at the same index, not only the widget.
    EXPECT_EQ(window.world().sounds().list().entry(1).name, "boom");

    child<QPushButton>(window, "soundDelete")->click();
    EXPECT_EQ(list->count(), 2);
    // After row 1 is deleted, the selection moves to row 0, "a", and the name field follows it.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(name->text(), "a");
    window.hide();
}

TEST(EditorWindow, ClosingAsksOnlyAfterAChangeAndStaysOpenWhenTheSaveFails) {
    testsupport::qtApp();
    GameFolder game;
    storeSounds(game, {"a", "b"});
    editorkit::MessageRecorder recorder;
    {
        mediasmith::MediaEditorWindow window(mediasmith::MediaWorld::open(game.path(), "W"));
        window.show();
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(recorder.texts().empty());
    }

    mediasmith::MediaEditorWindow window(mediasmith::MediaWorld::open(game.path(), "W"));
    window.show();
    child<QPushButton>(window, "graphicsAdd")->click();
    std::filesystem::create_directory(game.world() / "graphics.dat.tmp-write"); // the save fails
    // This answers the "Save changes?" question with Yes, so that the save is tried.
    recorder.queueAnswer(Answer::Yes);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    // Two messages are recorded: the question and the write error. close returns false, and the
    // changed flag survives.
    ASSERT_EQ(recorder.texts().size(), 2u);
    EXPECT_EQ(recorder.texts()[0], "Save changes?");
    EXPECT_TRUE(recorder.texts()[1].startsWith("graphics.dat: cannot write")) << recorder.texts()[1].toStdString();
    EXPECT_TRUE(window.world().graphics().changed());

    // With the blocking folder gone, the next Yes saves the added entry under its default name and
    // the window closes.
    std::filesystem::remove(game.world() / "graphics.dat.tmp-write");
    recorder.queueAnswer(Answer::Yes);
    EXPECT_TRUE(window.close());
    worlddata::GraphicsList saved;
    saved.load(game.world() / "graphics.dat");
    EXPECT_EQ(names(saved), std::vector<std::string>{"-new entry- 1"});
}

} // namespace
