#include "fourwins/fourwinsgame.h"

#include "tests/platform/scriptedrandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fourwins {
namespace {

class FourWinsGameTest : public ::testing::Test {
protected:
    // Left-clicks column `column` and runs the tick that takes the click.
    void drop(int column) {
        game.mouseMove((column - 1) * kCellSize + 20, 300);
        game.mouseDown(true);
        game.tick();
    }
    // Sets up a board from rows of '.', '1' and '2', top row first; the rows fill the bottom.
    void board(const std::vector<std::string>& rows) {
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column)
                game.setCell(column, row, 0);
        const int top = kRows - static_cast<int>(rows.size()) + 1;
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t c = 0; c < rows[i].size(); ++c)
                game.setCell(static_cast<int>(c) + 1, top + static_cast<int>(i), rows[i][c] == '.' ? 0 : rows[i][c] - '0');
    }

    testsupport::ScriptedRandom random;
    std::vector<Sound> sounds;
    FourWinsGame game{random, [this](Sound sound) { sounds.push_back(sound); }};
};

TEST_F(FourWinsGameTest, StartsWithPlayerOneOnTileSetOneAndRandomChecked) {
    EXPECT_EQ(statusText(game.status()), "Player 1");
    EXPECT_EQ(game.tileSet(), 1);
    EXPECT_TRUE(game.randomTiles());
    EXPECT_EQ(game.score(1), 0u);
    EXPECT_EQ(game.score(2), 0u);
}

TEST_F(FourWinsGameTest, PiecesFallToTheLowestFreeCellAndTurnsAlternate) {
    drop(3);
    EXPECT_EQ(game.cell(3, 10), 1);
    EXPECT_EQ(statusText(game.status()), "Player 2");
    drop(3);
    EXPECT_EQ(game.cell(3, 9), 2);
    EXPECT_EQ(statusText(game.status()), "Player 1");
    EXPECT_EQ(sounds, (std::vector<Sound>{Sound::Dia, Sound::Stone}));
    EXPECT_EQ(game.clickColumn(), 0);
}

TEST_F(FourWinsGameTest, AFullColumnTakesNothingAndTheTurnStays) {
    for (int row = 1; row <= kRows; ++row)
        game.setCell(15, row, (row - 1) / 2 % 2 + 1); // pairs, so no line forms
    drop(15);
    EXPECT_EQ(statusText(game.status()), "Player 1");
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(game.clickColumn(), 0);
    drop(14);
    EXPECT_EQ(game.cell(14, 10), 1);
}

TEST_F(FourWinsGameTest, RightClicksDropNothing) {
    game.mouseMove(100, 100);
    game.mouseDown(false);
    EXPECT_EQ(game.clickColumn(), 0);
    game.tick();
    EXPECT_EQ(game.cell(3, 10), 0);
    EXPECT_EQ(statusText(game.status()), "Player 1");
}

TEST_F(FourWinsGameTest, HoverColumnFollowsTheMouse) {
    const std::pair<int, int> cases[] = {{0, 1}, {39, 1}, {40, 2}, {560, 15}, {599, 15}};
    for (const auto& [x, column] : cases) {
        game.mouseMove(x, 5);
        EXPECT_EQ(game.hoverColumn(), column) << x;
    }
}

TEST_F(FourWinsGameTest, EveryDirectionWins) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"horizontal at the right edge", {"...........1111"}, "Player 1 has WON the Round."},
        {"vertical at the top", {"2", "2", "2", "2", "1", "1", "1", "2", "1", "1"}, "Player 2 has WON the Round."},
        {"diagonal down", {"1...", ".1..", "..1.", "...1"}, "Player 1 has WON the Round."},
        {"diagonal up", {"...2", "..2.", ".2..", "2..."}, "Player 2 has WON the Round."},
        {"three are not enough", {"111.1", "2.2.2", "2.2.2"}, "Player 1"},
    };
    for (const Case& c : cases) {
        board(c.rows);
        game.tick();
        EXPECT_EQ(statusText(game.status()), c.status) << c.name;
        game.newGame();
    }
    EXPECT_EQ(game.score(1), 2u);
    EXPECT_EQ(game.score(2), 2u);
}

TEST_F(FourWinsGameTest, TheFirstLineInScanOrderDecides) {
    // Column by column, top to bottom: player 2's line starting in column 1 is found before
    // player 1's line in column 2, although player 1's is higher up.
    board({".1..", ".1..", ".1..", ".1..", "....", "....", "....", "....", "....", "2222"});
    game.tick();
    EXPECT_EQ(statusText(game.status()), "Player 2 has WON the Round.");
    // Within a column the scan runs downwards: player 2's line from row 3 comes before
    // player 1's from row 10.
    game.newGame();
    board({"....", "....", "2...", "2...", "2...", "2...", "....", "....", "....", "1111"});
    game.tick();
    EXPECT_EQ(statusText(game.status()), "Player 2 has WON the Round.");
    EXPECT_EQ(game.score(2), 2u);
}

TEST_F(FourWinsGameTest, FiveInARowOrTwoLinesAtOnceScoreOneRound) {
    // Player 1 completes both a horizontal of five and a vertical with one piece.
    board({"11.11", "22122", "12112", "21122"});
    game.tick();
    ASSERT_EQ(statusText(game.status()), "Player 1");
    drop(3);
    ASSERT_EQ(game.cell(3, 7), 1);
    EXPECT_EQ(statusText(game.status()), "Player 1 has WON the Round.");
    EXPECT_EQ(game.score(1), 1u);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::Won), 1);
    // Later ticks neither score again nor take drops.
    game.tick();
    drop(8);
    EXPECT_EQ(game.score(1), 1u);
    EXPECT_EQ(game.cell(8, 10), 0);
}

TEST_F(FourWinsGameTest, NewGameKeepsScoresAndDrawsATileSetOnlyWhenRandomIsChecked) {
    board({"1111"});
    game.tick();
    random.add({6, 3});
    game.setTileSet(4);
    game.setRandomTiles(false);
    game.newGame();
    EXPECT_EQ(game.tileSet(), 4);
    EXPECT_EQ(random.calls, 0);
    EXPECT_EQ(game.cell(1, 10), 0);
    EXPECT_EQ(statusText(game.status()), "Player 1");
    EXPECT_EQ(game.score(1), 1u);
    game.setRandomTiles(true);
    game.newGame();
    EXPECT_EQ(game.tileSet(), 7);
    game.newGame();
    EXPECT_EQ(game.tileSet(), 4);
}

TEST_F(FourWinsGameTest, AFullBoardWithoutALineStaysAsItIs) {
    // Columns filled in pairs of rows so no line of four forms anywhere.
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row)
            game.setCell(column, row, ((row - 1) / 2 + column) % 2 + 1);
    game.tick();
    ASSERT_EQ(statusText(game.status()), "Player 1");
    drop(5);
    EXPECT_EQ(statusText(game.status()), "Player 1");
    EXPECT_TRUE(sounds.empty());
}

} // namespace
} // namespace fourwins
