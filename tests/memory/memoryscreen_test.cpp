/*
 * Draws a MemoryGame onto an offscreen Surface through MemoryScreen and checks card positions
 * pixel by pixel against the MemoryPictures it draws from. The pictures are loaded once per suite,
 * after the Qt application exists, and every fixture's screen uses them. shownAt compares the
 * opaque pixels of a picture at a position. The tests also check that draw returns false and
 * leaves the display alone when nothing shown has changed, and that the 35 symbols differ clearly
 * from one another.
 */
#include "memory/memoryscreen.h"

#include "platform/color565.h"
#include "tests/platform/qtapp.h"
#include "tests/platform/scriptedrandom.h"

#include <gtest/gtest.h>

namespace memory {
namespace {

class MemoryScreenTest : public ::testing::Test {
protected:
    // Creates the Qt application before loading the pictures, the same order the MemoryPictures
    // test keeps.
    static void SetUpTestSuite() {
        testsupport::qtApp();
        pictures = new MemoryPictures;
    }
    // Runs after the suite's last test, once no fixture's screen still refers to the pictures.
    static void TearDownTestSuite() { delete pictures; }

    // Transparent picture pixels are skipped, so the background showing through them cannot fail
    // the check.
    bool shownAt(const platform::SurfacePicture& picture, int x, int y) const {
        for (int py = 0; py < picture.height(); ++py)
            for (int px = 0; px < picture.width(); ++px)
                if (!picture.transparentAt(px, py) && display.pixel(x + px, y + py) != picture.pixel(px, py))
                    return false;
        return true;
    }

    static MemoryPictures* pictures;
    platform::ClockSeededRandom random;
    MemoryGame game{random, [] { return 0; }, [](Sound) {}};
    platform::Surface display{kDisplayWidth, kDisplayHeight};
    // Constructed from the pictures that SetUpTestSuite set before any fixture exists.
    MemoryScreen screen{*pictures};
};

MemoryPictures* MemoryScreenTest::pictures = nullptr;

TEST_F(MemoryScreenTest, CardsLieInTheirGridWithSymbolsOnTheFaceUpOnes) {
    game.newGame();
    game.card(10, 7).faceUp = true;
    screen.draw(game, display);
    // Face down: the back at ((c - 1) * 60 + 1, (r - 1) * 60 + 21).
    EXPECT_TRUE(shownAt(pictures->deck, 1, 21));
    // Card (5, 4) lies at x = 4 * 60 + 1 = 241 and y = 3 * 60 + 21 = 201.
    EXPECT_TRUE(shownAt(pictures->deck, 4 * 60 + 1, 3 * 60 + 21));
    // Face up: the front, and the symbol ten pixels in. The last card is clipped at the edge.
    const int symbol = game.card(10, 7).symbol;
    // Card (10, 7) starts at (541, 381), so its symbol is at (551, 391).
    EXPECT_TRUE(shownAt(pictures->ding[symbol], 9 * 60 + 11, 6 * 60 + 31));
    // Five pixels in from the left, this point lies outside the symbol, which starts 10 pixels in,
    // so it shows the front. The next line checks that the point tells front from back.
    EXPECT_EQ(display.pixel(9 * 60 + 1 + 5, 6 * 60 + 21 + 30), pictures->deck2.pixel(5, 30));
    EXPECT_NE(pictures->deck2.pixel(5, 30), pictures->deck.pixel(5, 30));
}

TEST_F(MemoryScreenTest, TheClockIsWrittenInTheStripAboveTheCards) {
    game.newGame();
    screen.draw(game, display);
    // Counts white pixels in the top-left 100 by 20 area of the strip.
    int white = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            white += platform::toRgb888(display.pixel(x, y)) == 0xFFFFFF;
    EXPECT_GT(white, 20); // "Zeit : 0"
}

TEST_F(MemoryScreenTest, DrawsOnlyWhenWhatItShowsChanged) {
    game.newGame();
    EXPECT_TRUE(screen.draw(game, display));
    // A mark the next draw would paint over shows whether it drew.
    display.fillRect({300, 5, 1, 1}, 0x00FF00);
    EXPECT_FALSE(screen.draw(game, display));
    EXPECT_EQ(display.rgbAt(300, 5), 0x00FF00u);

    game.card(3, 4).faceUp = true;
    // Turning a card up makes the next draw repaint, strip included, and the mark is gone.
    EXPECT_TRUE(screen.draw(game, display));
    EXPECT_NE(display.rgbAt(300, 5), 0x00FF00u);
    EXPECT_TRUE(shownAt(pictures->ding[game.card(3, 4).symbol], 2 * 60 + 11, 3 * 60 + 31));
    // An unchanged game draws nothing again; turning the card down draws its back.
    EXPECT_FALSE(screen.draw(game, display));
    game.card(3, 4).faceUp = false;
    EXPECT_TRUE(screen.draw(game, display));
    EXPECT_TRUE(shownAt(pictures->deck, 2 * 60 + 1, 3 * 60 + 21));
}

TEST(MemoryPictures, ThirtyFiveDistinctSymbolsOnSixtyPixelCards) {
    testsupport::qtApp();
    // Builds its own pictures, separate from the suite's.
    const MemoryPictures all;
    EXPECT_EQ(all.deck.width(), 60);
    EXPECT_EQ(all.deck2.height(), 60);
    for (int a = 1; a <= kSymbols; ++a) {
        ASSERT_EQ(all.ding[a].width(), 40);
        EXPECT_TRUE(all.ding[a].transparentAt(0, 0)) << a;
        for (int b = a + 1; b <= kSymbols; ++b) {
            int differing = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    differing += all.ding[a].pixel(x, y) != all.ding[b].pixel(x, y);
            // Each pair of the 40 by 40 symbols differs in more than 300 of their 1600 pixels.
            EXPECT_GT(differing, 300) << a << " and " << b << " look alike";
        }
    }
}

} // namespace
} // namespace memory
