// What the tick prepares for drawing: smooth offsets at the quarter points, the camera that
// follows the player within the map, the cell and background animations, and the HUD slide.

#include "testgame.h"

#include "gemtrove/engine/camera.h"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::GameState;

namespace {

TEST(SmoothMovement, FallingRockIsDrawnAboveItsNewCell) {
    TestGame game({"#####", "# o #", "#   #", "#   #", "#####"});
    std::vector<int> offsets;
    for (int i = 0; i < 4; ++i) {
        game.tick();
        offsets.push_back(game.cell(3, 3).offsetY);
    }
    EXPECT_EQ(offsets, (std::vector<int>{-30, -20, -10, 0}));
}

TEST(SmoothMovement, RollAndDiagonalFall) {
    TestGame game({"######", "#  o #", "#  o #", "#    #", "######"});
    game.tick(); // the upper boulder rolls left: roll offsets while nothing is below it
    EXPECT_EQ(game.cell(3, 2).offsetX, 28);
    EXPECT_EQ(game.cell(3, 2).offsetY, 1);
    game.ticks(4); // then falls diagonally
    EXPECT_EQ(game.cell(3, 3).moveDir, engine::MoveDir::downleft);
    EXPECT_EQ(game.cell(3, 3).offsetX, 6);
    EXPECT_EQ(game.cell(3, 3).offsetY, -25);
}

TEST(Camera, FollowsThePlayerWithinTheMap) {
    // 40 x 30 map: the camera starts at column 10, row 8.
    std::vector<std::string> map(30, "#" + std::string(38, ' ') + "#");
    map.front() = map.back() = std::string(40, '#');
    map[15][38] = 'P';
    TestGame game(map, 1, 0); // scroll step 10 pixels
    EXPECT_EQ(game.state().cameraX, 10);
    EXPECT_EQ(game.state().cameraY, 8);
    std::vector<int> pixels;
    for (int i = 0; i < 8; ++i) {
        game.tick();
        pixels.push_back(game.state().cameraPixelX);
    }
    // The player is 29 columns right of the camera: it scrolls right, 10 pixels a tick.
    EXPECT_EQ(pixels, (std::vector<int>{0, -10, -20, -30, -40, 0, -10, -20}));
    EXPECT_EQ(game.state().cameraX, 11);
    game.ticks(400);
    EXPECT_EQ(game.state().cameraX, 21); // the right limit: mapsizeX - 19
    EXPECT_EQ(game.state().cameraPixelX, 0);
}

TEST(Camera, SmallMapNeverScrolls) {
    std::vector<std::string> map(15, "#" + std::string(18, ' ') + "#");
    map.front() = map.back() = std::string(20, '#');
    map[13][18] = 'P';
    TestGame game(map);
    game.ticks(100);
    EXPECT_EQ(game.state().cameraX, 1);
    EXPECT_EQ(game.state().cameraY, 1);
    EXPECT_EQ(game.state().cameraPixelX, 0);
    EXPECT_EQ(game.state().cameraPixelY, 0);
}

TEST(Camera, ScrollingUpShowsEachCellInSteps) {
    auto owned = std::make_unique<engine::Level>();
    engine::Level& level = *owned;
    level.properties.mapsizeX = 40;
    level.properties.mapsizeY = 30;
    level.state.scrollStep = 10;
    level.state.cameraY = 5;
    level.state.vScroll = engine::Scroll::up;
    std::vector<int> pixels;
    for (int i = 0; i < 5; ++i) {
        engine::scrollCamera(level);
        pixels.push_back(level.state.cameraPixelY);
    }
    EXPECT_EQ(pixels, (std::vector<int>{-30, -20, -10, 0, -30}));
    EXPECT_EQ(level.state.cameraY, 3);
}

TEST(Animation, CellsAdvanceAtTheirSpeed) {
    TestGame game({"#####", "#P o#", "#####"});
    game.object('o').aniSteps = 3;
    game.object('o').aniSpeed = 2;
    std::string frames;
    for (int i = 0; i < 8; ++i) {
        game.tick();
        frames += std::to_string(game.cell(4, 2).aniFrame);
    }
    EXPECT_EQ(frames, "22331122"); // each frame shows for two ticks
}

TEST(Hud, SlidesInWhilePlayingAndOutAfterwards) {
    TestGame game({"#####", "#P  #", "#####"});
    game.ticks(70);
    EXPECT_EQ(game.state().hudY, 0);
    game.state().gameState = GameState::timeup;
    game.ticks(10);
    EXPECT_EQ(game.state().hudY, -10);
}

TEST(Hud, ScoreDisplayCountsUpAndEarnsExtraLives) {
    TestGame game({"#####", "#P  #", "#####"});
    game.state().currentScore = 5;
    game.state().extraLifePoints = 9999;
    game.tick();
    EXPECT_EQ(game.state().displayedScore, 2);
    game.ticks(2);
    EXPECT_EQ(game.state().displayedScore, 5);
    EXPECT_EQ(game.state().lives, 5); // 10004 points counted: one more life
    EXPECT_EQ(game.state().extraLifePoints, 4);
}

} // namespace
