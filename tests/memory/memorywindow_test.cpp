/*
 * Builds a MemoryWindow with a real audio device and random source and a clock that reads 5, then
 * checks its title, its one menu, and what showing it does. Showing it deals the cards and starts
 * the tick. New Game sets the seconds back to 0 while the tick keeps running.
 */
#include "memory/memorywindow.h"

#include "tests/platform/qtapp.h"
#include "tests/platform/scriptedrandom.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace memory {
namespace {

class MemoryWindowTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the application exists before the audio
    // device and the window.
    QApplication& app = testsupport::qtApp(); // first: the members below need it
    platform::ClockSeededRandom random;
    platform::AudioDevice audio;
    int clock = 5;
    MemoryWindow window{audio, random, [this] { return clock; }};
};

TEST_F(MemoryWindowTest, HasItsTitleAndMenu) {
    EXPECT_EQ(window.windowTitle().toStdString(), "GT - Memory");
    std::string items;
    for (QAction* menu : window.menuBar()->actions()) {
        items += menu->text().remove('&').toStdString() + ":";
        for (QAction* item : menu->menu()->actions())
            items += " " + item->text().remove('&').toStdString();
    }
    EXPECT_EQ(items, "Game: New Game Quit");
}

TEST_F(MemoryWindowTest, ShowingTheDisplayDealsAndStartsTheTick) {
    EXPECT_FALSE(window.ticking());
    // Symbol 0 means no deal has happened yet.
    EXPECT_EQ(window.game().card(1, 1).symbol, 0);
    window.show();
    EXPECT_TRUE(window.ticking());
    EXPECT_NE(window.game().card(1, 1).symbol, 0);

    window.tick();
    // The clock at 5 differs from a new game's starting point, so the first tick counts one
    // second.
    EXPECT_EQ(window.game().seconds(), 1u);
    window.newGameAction()->trigger();
    EXPECT_EQ(window.game().seconds(), 0u);
    EXPECT_TRUE(window.ticking());
}

} // namespace
} // namespace memory
