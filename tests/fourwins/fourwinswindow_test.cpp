/*
 * Tests the Four-Wins main window: its title, its menus and their check marks, tile-set choice and
 * random-tile behaviour across new games, and how mouse clicks on the scaled view reach the game.
 * menusOf turns the menu bar into one comparable string. press sends a mouse press to the view at
 * display coordinates after mapping them to widget coordinates.
 */
#include "fourwins/fourwinswindow.h"

#include "tests/platform/qtapp.h"
#include "tests/platform/scriptedrandom.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace fourwins {
namespace {

// Removes the '&' mnemonic markers so menu texts compare as they read.
QString plain(QString text) { return text.remove('&'); }

// The menus as text: "Title: item, item*, -, ..." with '*' after checked items.
std::string menusOf(QMainWindow& window) {
    std::string text;
    for (QAction* menu : window.menuBar()->actions()) {
        text += plain(menu->text()).toStdString() + ":";
        // A separator shows as "-", and each menu's items end with a newline.
        for (QAction* item : menu->menu()->actions())
            text += " " + (item->isSeparator() ? std::string("-") : plain(item->text()).toStdString()) +
                    (item->isChecked() ? "*" : "");
        text += "\n";
    }
    return text;
}

class FourWinsWindowTest : public ::testing::Test {
protected:

    void press(int x, int y, Qt::MouseButton button) {
        platform::SurfaceView& view = window->view();
        // Maps display coordinates to widget coordinates so that clicks stay on the intended spot
        // when the view is scaled.
        const QPointF at = view.toWidget(QPoint(x, y));
        // The pressed button is also given as the only button held.
        QMouseEvent event(QEvent::MouseButtonPress, at, view.mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    }

    QApplication& app = testsupport::qtApp(); // first: the members below need it
    testsupport::ScriptedRandom random;
    platform::AudioDevice audio;
    std::unique_ptr<FourWinsWindow> window = std::make_unique<FourWinsWindow>(audio, random);
};

TEST_F(FourWinsWindowTest, HasItsTitleAndMenusWithTheirCheckMarks) {
    EXPECT_EQ(window->windowTitle().toStdString(), "GT Four-Wins");
    // Both Random and Classic (set 1) start checked.
    EXPECT_EQ(menusOf(*window), "Game: New Game Quit\n"
                                "Tiles: Random* - Classic* Frozen Micro SubDives Doomed Tech Scary Spacebase "
                                "Volcano Master\n");
}

TEST_F(FourWinsWindowTest, TileItemsMoveTheCheckAndRandomToggles) {
    window->tileSetAction(8)->trigger();
    EXPECT_EQ(window->game().tileSet(), 8);
    // Only the Tiles line is compared; Spacebase is the eighth set and now holds the check.
    EXPECT_EQ(menusOf(*window).substr(menusOf(*window).find("Tiles")),
              "Tiles: Random* - Classic Frozen Micro SubDives Doomed Tech Scary Spacebase* Volcano Master\n");

    window->randomAction()->trigger();
    EXPECT_FALSE(window->game().randomTiles());
    window->newGameAction()->trigger();
    // With random tiles off, a new game keeps the chosen set.
    EXPECT_EQ(window->game().tileSet(), 8);

    window->randomAction()->trigger();
    random.add({1});
    window->newGameAction()->trigger();
    // The scripted random value 1 gives tile set 2, and the check moves to that set's item.
    EXPECT_EQ(window->game().tileSet(), 2);
    EXPECT_TRUE(window->tileSetAction(2)->isChecked());
    EXPECT_FALSE(window->tileSetAction(8)->isChecked());
}

TEST_F(FourWinsWindowTest, LeftClicksOnTheDisplayDropAndRightClicksDoNot) {
    // Display x 565 lies in column 15, so a drop fills cell (15, 10) at the bottom.
    window->resize(1300, 1000); // scaled, with bars: clicks still land in the right column
    press(565, 200, Qt::RightButton);
    window->tick();
    // A right click, even after a tick, leaves the column empty.
    EXPECT_EQ(window->game().cell(15, 10), 0);
    press(565, 200, Qt::LeftButton);
    window->tick();
    EXPECT_EQ(window->game().cell(15, 10), 1);
    // After player 1's drop, the status says it is player 2's turn.
    EXPECT_EQ(statusText(window->game().status()), "Player 2");
}

} // namespace
} // namespace fourwins
