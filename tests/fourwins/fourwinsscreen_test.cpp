/*
 * Tests how the Four-Wins board is drawn into a display-sized surface: pieces behind the board's
 * holes, the hovering piece, tile-set switching, and the texts at the top. The suite builds one
 * shared set of pictures, and each test builds a fresh game, display and screen. Tests set up
 * cells or mouse input on the game, call draw, and then compare display pixels with the expected
 * picture's pixels. shownAt only compares the pixels that a filter lets through, so a piece can be
 * checked just where the board's hole leaves it visible.
 */
#include "fourwins/fourwinsscreen.h"

#include "platform/color565.h"
#include "tests/platform/qtapp.h"
#include "tests/platform/scriptedrandom.h"

#include <gtest/gtest.h>

#include <functional>

namespace fourwins {
namespace {

class FourWinsScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The Qt application is set up before the pictures are built, and the pictures are shared
        // by every test in the suite until TearDownTestSuite deletes them.
        testsupport::qtApp();
        pictures = new FourWinsPictures;
    }
    static void TearDownTestSuite() { delete pictures; }

    // True when every pixel of `picture` that is not transparent and passes `where` shows at
    // (x, y) on the display.
    bool shownAt(const platform::SurfacePicture& picture, int x, int y,
                 const std::function<bool(int, int)>& where = [](int, int) { return true; }) const {
        // Counting the compared pixels lets a picture that is fully transparent, fully filtered
        // out or off the display fail rather than pass with nothing checked.
        int compared = 0;
        for (int py = 0; py < picture.height(); ++py)
            for (int px = 0; px < picture.width(); ++px) {
                // Pixels that would fall past the right or bottom edge of the display are skipped
                // rather than read out of range.
                if (picture.transparentAt(px, py) || !where(px, py) || x + px >= kDisplayWidth ||
                    y + py >= kDisplayHeight)
                    continue;
                ++compared;
                if (display.pixel(x + px, y + py) != picture.pixel(px, py))
                    return false;
            }
        return compared > 0;
    }
    // Pixels of a piece that the board's hole leaves visible.
    std::function<bool(int, int)> throughTheHole() const {
        // A piece pixel is only compared where the tile is transparent, because everywhere else
        // the board's plate covers it.
        return [](int px, int py) { return pictures->tile.transparentAt(px, py); };
    }

    static FourWinsPictures* pictures;
    testsupport::ScriptedRandom random;
    // The game draws from the scripted random source, and its sound callback ignores every sound.
    FourWinsGame game{random, [](Sound) {}};
    platform::Surface display{kDisplayWidth, kDisplayHeight};
    FourWinsScreen screen{*pictures};
};

FourWinsPictures* FourWinsScreenTest::pictures = nullptr;

// A cell's picture lies at x = (column - 1) * 40 + 1 and y = row * 40 + 1, so cell (15, 10) is at
// (561, 401) and cell (1, 1) is at (1, 41); row 0 at y 1 is where the hovering piece is drawn.
TEST_F(FourWinsScreenTest, PiecesLieBehindTheBoardAtTheirCells) {
    game.setCell(15, 10, 1);
    game.setCell(1, 1, 2);
    screen.draw(game, display);
    // Player 1's pieces are drawn from dia and player 2's from stone, both indexed by the tile
    // set, which here is set 1.
    EXPECT_TRUE(shownAt(pictures->dia[1], 561, 401, throughTheHole()));
    EXPECT_TRUE(shownAt(pictures->stone[1], 1, 41, throughTheHole()));
    // The frame lies over every cell, pieces or not.
    for (int column : {1, 8, 15})
        for (int row : {1, 5, 10})
            EXPECT_TRUE(shownAt(pictures->tile, (column - 1) * 40 + 1, row * 40 + 1)) << column << "," << row;
    // An empty cell's hole shows the black background.
    EXPECT_EQ(display.pixel(7 * 40 + 1 + 20, 4 * 40 + 1 + 20), 0); // column 8, row 4
}

TEST_F(FourWinsScreenTest, TheHoveringPieceShowsWhoseTurnItIs) {
    const auto lowerHalf = [](int, int py) { return py >= 20; }; // clear of the texts
    // x = 599 lies in column 15, whose hovering piece is drawn from x = 561.
    game.mouseMove(599, 10);
    screen.draw(game, display);
    EXPECT_TRUE(shownAt(pictures->dia[1], 561, 1, lowerHalf));

    game.mouseDown(true);
    // The drop only takes effect once the game ticks; afterwards the piece sits in the bottom cell
    // of column 15, and the hovering piece has changed to player 2's.
    game.tick();
    screen.draw(game, display);
    EXPECT_TRUE(shownAt(pictures->stone[1], 561, 1, lowerHalf));
    EXPECT_TRUE(shownAt(pictures->dia[1], 561, 401, throughTheHole()));

    // Once the round is won, no piece hovers.
    for (int column = 1; column <= 4; ++column)
        game.setCell(column, 5, 2);
    game.tick();
    ASSERT_EQ(game.status(), Status::Player2Won);
    screen.draw(game, display);
    // The band checked is the lower part of the hover cell of column 15, below the texts, which
    // must be all black once the game is won.
    for (int y = 25; y < 40; ++y)
        for (int x = 561; x < 600; ++x)
            EXPECT_EQ(display.pixel(x, y), 0) << x << "," << y;
}

TEST_F(FourWinsScreenTest, ChangingTheTileSetRedrawsThePiecesInPlace) {
    game.setCell(4, 10, 1);
    game.setCell(5, 10, 2);
    game.setTileSet(9);
    screen.draw(game, display);
    EXPECT_TRUE(shownAt(pictures->dia[9], 121, 401, throughTheHole()));
    EXPECT_TRUE(shownAt(pictures->stone[9], 161, 401, throughTheHole()));
    // The cells keep their owners while the pictures change, so set 1's picture is no longer found
    // at cell (4, 10).
    EXPECT_FALSE(shownAt(pictures->dia[1], 121, 401, throughTheHole()));
    EXPECT_EQ(game.cell(4, 10), 1);
}

TEST_F(FourWinsScreenTest, StatusAndScoresAreWrittenAtTheTop) {
    screen.draw(game, display);
    // Counts the pure white pixels in the top 20 rows between left and right, where the status and
    // score texts are written.
    const auto brightPixels = [&](int left, int right) {
        int count = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = left; x < right; ++x)
                count += platform::toRgb888(display.pixel(x, y)) == 0xFFFFFF;
        return count;
    };
    // x = 300 puts the hovering piece in column 8 (x 281 to 320), which lies outside all three
    // bands counted below.
    game.mouseMove(300, 0); // keep the hovering piece away from both texts
    screen.draw(game, display);
    EXPECT_GT(brightPixels(1, 80), 10);   // "Player 1"
    EXPECT_GT(brightPixels(500, 600), 10); // "P1 : 0 | P2 : 0"
    // The gap between the status text and the scores must stay without any white pixels.
    EXPECT_EQ(brightPixels(120, 240), 0);
}

TEST(FourWinsPictures, EveryPictureIsFortyByFortyAndKeyed) {
    testsupport::qtApp();
    const FourWinsPictures all;
    EXPECT_EQ(all.tile.width(), 40);
    EXPECT_TRUE(all.tile.transparentAt(20, 20));   // the hole
    EXPECT_FALSE(all.tile.transparentAt(1, 20));   // the plate
    // Piece pictures are indexed from 1 to kTileSets, one dia and one stone for each set.
    for (int set = 1; set <= kTileSets; ++set)
        for (const platform::SurfacePicture* piece : {&all.dia[set], &all.stone[set]}) {
            EXPECT_EQ(piece->width(), 40);
            EXPECT_EQ(piece->height(), 40);
            EXPECT_TRUE(piece->transparentAt(0, 0)) << set;
            int opaque = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    opaque += !piece->transparentAt(x, y);
            // More than 600 of the 1600 pixels must be opaque.
            EXPECT_GT(opaque, 600) << set; // a piece fills most of its hole
        }
}

} // namespace
} // namespace fourwins
