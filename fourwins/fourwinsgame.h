#pragma once
// The rules of the four-in-a-row game: the 15 x 10 board, whose turn it is, dropping pieces,
// finding a line of four, the scores and the tile set. No drawing and no window here; the
// window feeds mouse input and calls tick() every 12 ms.

#include "platform/randomsource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace fourwins {

constexpr int kColumns = 15;
constexpr int kRows = 10;
constexpr int kTileSets = 10;
constexpr int kCellSize = 40;

// The status text is also the game state.
enum class Status { Player1, Player2, Player1Won, Player2Won };
std::string_view statusText(Status status);

enum class Sound { Dia, Stone, Won };

class FourWinsGame {
public:
    FourWinsGame(platform::RandomSource& random, std::function<void(Sound)> playSound);

    // Empties the board and lets player 1 open; the scores stay. With "Random" checked the
    // tile set is drawn anew (it may stay the same).
    void newGame();

    // Mouse over the display at (x, y) in display pixels.
    void mouseMove(int x, int y);
    // A mouse button went down; `leftDown` tells whether the left button is held.
    void mouseDown(bool leftDown);

    // One tick: drop a clicked piece, then look for a line of four.
    void tick();

    Status status() const { return status_; }
    std::uint32_t score(int player) const { return player == 1 ? score1_ : score2_; }
    // 0 empty, 1 player 1, 2 player 2; columns and rows count from 1.
    int cell(int column, int row) const { return board_[column][row]; }
    void setCell(int column, int row, int value) { board_[column][row] = static_cast<std::uint8_t>(value); }
    int hoverColumn() const { return hoverColumn_; }
    int clickColumn() const { return clickColumn_; }

    int tileSet() const { return tileSet_; }
    void setTileSet(int number) { tileSet_ = number; }
    bool randomTiles() const { return randomTiles_; }
    void setRandomTiles(bool on) { randomTiles_ = on; }

private:
    void drop();
    void checkForWin();
    bool lineOf(int player, int column, int row, int stepColumn, int stepRow) const;

    platform::RandomSource& random_;
    std::function<void(Sound)> playSound_;
    // Indexed from 1; row and column 0 stay unused.
    std::array<std::array<std::uint8_t, kRows + 1>, kColumns + 1> board_{};
    Status status_ = Status::Player1;
    std::uint32_t score1_ = 0;
    std::uint32_t score2_ = 0;
    int tileSet_ = 1;
    bool randomTiles_ = true;
    int hoverColumn_ = 0;
    int clickColumn_ = 0;
};

} // namespace fourwins
