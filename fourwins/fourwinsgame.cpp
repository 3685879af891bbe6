/*
 * Implements the four-in-a-row rules. Mouse input only records a column, and each tick() first
 * drops at most one piece into that column, then scans the whole board for a line of four. The
 * status names the player to move; once a round is won, it stops further drops and checks until
 * newGame() resets it. Sounds go out through the callback given at construction. The board is
 * indexed from 1 with row 1 at the top, so pieces fill a column from row kRows upward.
 */
#include "fourwins/fourwinsgame.h"

#include <utility>

namespace fourwins {

std::string_view statusText(Status status) {
    switch (status) {
    case Status::Player1:
        return "Player 1";
    case Status::Player2:
        return "Player 2";
    case Status::Player1Won:
        return "Player 1 has WON the Round.";
    case Status::Player2Won:
        return "Player 2 has WON the Round.";
    }
    // Reached only by a value outside the four enumerators, which gets empty text.
    return "";
}

FourWinsGame::FourWinsGame(platform::RandomSource& random, std::function<void(Sound)> playSound)
    : random_(random), playSound_(std::move(playSound)) {}

void FourWinsGame::newGame() {
    for (auto& column : board_)
        column.fill(0);
    status_ = Status::Player1;
    // Adds 1 because tile sets are numbered 1..kTileSets.
    if (randomTiles_)
        tileSet_ = random_.below(kTileSets) + 1;
}

// Integer division maps x = 0..39 to column 1 and x = 599 to column 15; y plays no part.
void FourWinsGame::mouseMove(int x, int /*y*/) { hoverColumn_ = x / kCellSize + 1; }

// A press without the left button held stores 0, which cancels any click not yet dropped.
void FourWinsGame::mouseDown(bool leftDown) { clickColumn_ = leftDown ? hoverColumn_ : 0; }

void FourWinsGame::tick() {
    // Dropping before the check lets a piece that completes a line score in the same tick.
    drop();
    if (status_ == Status::Player1 || status_ == Status::Player2)
        checkForWin();
}

void FourWinsGame::drop() {
    if (clickColumn_ == 0)
        return;
    const int column = clickColumn_;
    clickColumn_ = 0;
    // For example, x = 600 or more gives column 16.
    if (column < 1 || column > kColumns) // only reachable from outside the display
        return;
    // Searches from the bottom row up for the first empty cell. In a full column the click is used
    // up with nothing placed. In a won state the loop returns at the first empty cell without
    // placing anything.
    for (int row = kRows; row >= 1; --row) {
        if (board_[column][row] != 0)
            continue;
        if (status_ == Status::Player1) {
            board_[column][row] = 1;
            playSound_(Sound::Dia);
            status_ = Status::Player2;
        } else if (status_ == Status::Player2) {
            board_[column][row] = 2;
            playSound_(Sound::Stone);
            status_ = Status::Player1;
        }
        return;
    }
}

// Callers check the bounds first, so all four cells lie on the board; the rising diagonal needs
// row >= 4 to reach row - 3 >= 1.
bool FourWinsGame::lineOf(int player, int column, int row, int stepColumn, int stepRow) const {
    for (int k = 0; k < 4; ++k)
        if (board_[column + k * stepColumn][row + k * stepRow] != player)
            return false;
    return true;
}

void FourWinsGame::checkForWin() {
    // Column by column, row by row; at each cell player 1's four directions, then player 2's.
    // The first line found decides, so a drop that makes several lines scores one round.
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            for (int player = 1; player <= 2; ++player) {
                // Starts are limited so the line fits: a horizontal line starts at column 12 at
                // most (12..15), and a vertical one at row 7 at most (7..10).
                const bool found = (column <= kColumns - 3 && lineOf(player, column, row, 1, 0)) ||
                                   (row <= kRows - 3 && lineOf(player, column, row, 0, 1)) ||
                                   (column <= kColumns - 3 && row <= kRows - 3 && lineOf(player, column, row, 1, 1)) ||
                                   (column <= kColumns - 3 && row >= 4 && lineOf(player, column, row, 1, -1));
                if (!found)
                    continue;
                status_ = player == 1 ? Status::Player1Won : Status::Player2Won;
                playSound_(Sound::Won);
                (player == 1 ? score1_ : score2_) += 1;
                return;
            }
        }
    }
}

} // namespace fourwins
