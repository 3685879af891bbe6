// The editor window driven headless: showing objects never stores into them, the preview tick
// writes missing files, and unsaved edits are not lost silently.

#include "obsmith/window/editorwindow.h"
#include "platform/editorkit/messagerecorder.h"
#include "qtapp.h"
#include "testworld.h"
#include "worlddata/objectfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace obsmith;
namespace fs = std::filesystem;
using editorkit::Answer;

class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        folder_ = game_.addWorld("W");
        auto objects = std::make_unique<worlddata::WorldObjects>();
        auto add = [&objects](int n, const char* type) -> worlddata::ObjectDef& {
            worlddata::ObjectDef& def = objects->objects[static_cast<std::size_t>(n)];
            def.exists = true;
            def.type = type;
            def.name = type;
            return def;
        };
        worlddata::ObjectDef& block = add(3, "block");
        block.canFall = true;
        block.heavyness = 2;
        block.spawn = 5;
        block.aniVar = 3;
        block.aniSpeed = 30; // beyond the speed track bar: showing it must not clamp it
        worlddata::ObjectDef& pickup = add(4, "pickup");
        pickup.upDiamonds = 3;
        pickup.activate = 12;
        pickup.fallType = "edge";
        worlddata::ObjectDef& amoeba = add(5, "amoeba");
        amoeba.openedSpawn = 300;
        amoeba.growingRatio = 111;
        add(6, "slime").permanibility = static_cast<std::int8_t>(200);
        add(7, "transformer").openAniSteps = 4;
        add(8, "earth").picup[2] = "rock";
        // The objects are saved to main.cfg before the window opens, so EditorWorld::open reads
        // them. There are eight rows: Start, Finish and objects 3 to 8.
        worlddata::saveObjectFile(folder_ / "main.cfg", *objects);
        window_ = std::make_unique<EditorWindow>(game_.path(), EditorWorld::open(game_.path(), "W"));
        window_->findChild<QTabWidget*>("pages")->setCurrentIndex(1);
    }

    template <typename Widget>
    Widget* control(const char* name) {
        // A missing widget is recorded as a test failure, and null is still returned.
        Widget* widget = window_->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The in-memory objects are serialised without writing any file, so any store into them
    // changes this text.
    std::string savedText() const { return worlddata::objectFileText(window_->world().objects()); }

    testworld::GameFolder game_;
    fs::path folder_;
    editorkit::MessageRecorder recorder_;
    std::unique_ptr<EditorWindow> window_;
};

TEST_F(EditorWindowTest, ShowingObjectsNeverStoresIntoThem) {
    const std::string before = savedText();
    auto* selector = control<QListWidget>("obj");
    ASSERT_EQ(selector->count(), 8);
    // Two passes select every row and reset the variant selector. Neither may change any object,
    // including the block's aniSpeed of 30.
    for (int round = 0; round < 2; ++round)
        for (int row = 0; row < selector->count(); ++row) {
            selector->setCurrentRow(row);
            control<QComboBox>("obj_var")->setCurrentIndex(0);
        }
    EXPECT_EQ(savedText(), before);

    // A number typed for the block stays with the block.
    selector->setCurrentRow(2);
    auto* spawn = control<QLineEdit>("obj_spawn");
    spawn->selectAll();
    // The box keeps only the digit, and the block's spawn takes the 7 at once.
    QTest::keyClicks(spawn, "7x");
    EXPECT_EQ(spawn->text(), "7");
    EXPECT_EQ(window_->world().objects().objects[3].spawn, 7);
    // Moving to the pickup shows its own Activate value, leaves its fields unchanged and shows no
    // message.
    selector->setCurrentRow(3);
    EXPECT_EQ(control<QLineEdit>("obj_activate")->text(), "12");
    EXPECT_EQ(window_->world().objects().objects[4].activate, 12);
    EXPECT_EQ(window_->world().objects().objects[4].upDiamonds, 3);
    EXPECT_FALSE(control<QCheckBox>("obj_fallround")->isChecked());
    EXPECT_TRUE(recorder_.shown().empty());
}

TEST_F(EditorWindowTest, PreviewTickWritesMissingFilesWithoutAQuestion) {
    // The first tick writes the absent sfx.cfg. After main.cfg is removed, the next tick writes it
    // again from memory, keeping activate 12.
    window_->tick();
    EXPECT_TRUE(fs::exists(folder_ / "sfx.cfg")); // the world came without one
    fs::remove(folder_ / "main.cfg");
    window_->tick();
    EXPECT_TRUE(fs::exists(folder_ / "main.cfg"));
    EXPECT_EQ(worlddata::loadObjectFile(folder_ / "main.cfg").objects[4].activate, 12);
    EXPECT_TRUE(recorder_.shown().empty());
}

TEST_F(EditorWindowTest, UnsavedEditsAreNotLostSilently) {
    window_->show();
    window_->tick(); // both files exist now
    // Typing makes an unsaved edit. Cancel on the close question keeps the window open, and the
    // question is asked exactly once.
    QTest::keyClicks(control<QLineEdit>("obj_name"), "x");
    recorder_.queueAnswer(Answer::Cancel);
    window_->close();
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(recorder_.texts(), std::vector<QString>{kUnsavedQuestion});

    // Reload All asks first; No keeps the edit, Yes reads the files again.
    recorder_.queueAnswer(Answer::No);
    control<QPushButton>("reload")->click();
    // No keeps the typed "earthx", and Yes rereads the file to get "earth".
    EXPECT_EQ(window_->world().objects().objects[8].name, "earthx");
    recorder_.queueAnswer(Answer::Yes);
    control<QPushButton>("reload")->click();
    EXPECT_EQ(window_->world().objects().objects[8].name, "earth");

    QTest::keyClicks(control<QLineEdit>("obj_name"), "y");
    // Yes on close saves before closing, so the file holds "earthy". Every queued answer must have
    // been used.
    recorder_.queueAnswer(Answer::Yes);
    window_->close();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(worlddata::loadObjectFile(folder_ / "main.cfg").objects[8].name, "earthy");
    EXPECT_EQ(recorder_.texts().back(), kUnsavedQuestion);
    EXPECT_TRUE(recorder_.unanswered().empty());
}

} // namespace
