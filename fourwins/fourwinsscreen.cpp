/*
 * Draws one frame from the game's read-only state. First comes the piece of the player to move,
 * above the board at the hovered column. Then every placed piece, then the board cell over every
 * cell, so each piece shows through a cell's hole. Last come the status and scores, as silver text
 * with a white copy one pixel right and down. FourWinsPictures builds every picture once, with
 * magenta keyed out.
 */
#include "fourwins/fourwinsscreen.h"

#include "fourwins/fourwinsart.h"

#include <string>

namespace fourwins {

namespace {

constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr std::uint32_t kWhite = 0xFFFFFF;

platform::SurfacePicture keyed(const worlddata::Picture& picture) {
    return platform::SurfacePicture(picture, worlddata::kMagenta);
}

} // namespace

// Index 0 of dia and stone keeps its default picture and is never drawn.
FourWinsPictures::FourWinsPictures() : tile(keyed(makeBoardCell())) {
    for (int set = 1; set <= kTileSets; ++set) {
        dia[set] = keyed(makeDiamond(set));
        stone[set] = keyed(makeStone(set));
    }
}

void FourWinsScreen::draw(const FourWinsGame& game, platform::Surface& display) {
    display.fill(0x000000);
    // setTileSet accepts any number, so out-of-range values fall back to set 1 rather than index
    // past the 11-entry arrays.
    const int set = game.tileSet() >= 1 && game.tileSet() <= kTileSets ? game.tileSet() : 1;
    // Before any mouse move hoverColumn is 0, which places the piece at x = -39, left of the
    // board.
    const int hoverX = (game.hoverColumn() - 1) * kCellSize + 1;
    if (game.status() == Status::Player1)
        display.draw(pictures_.dia[set], hoverX, 1);
    else if (game.status() == Status::Player2)
        display.draw(pictures_.stone[set], hoverX, 1);

    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row) {
            const int piece = game.cell(column, row);
            if (piece == 1)
                display.draw(pictures_.dia[set], (column - 1) * kCellSize + 1, row * kCellSize + 1);
            else if (piece == 2)
                display.draw(pictures_.stone[set], (column - 1) * kCellSize + 1, row * kCellSize + 1);
        }
    // The board frame lies over the pieces.
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row)
            display.draw(pictures_.tile, (column - 1) * kCellSize + 1, row * kCellSize + 1);

    platform::TextStyle style{.font = "arial black", .size = 8, .color = kSilver};
    text_.draw(display, 1, 1, statusText(game.status()), style);
    style.color = kWhite;
    text_.draw(display, 2, 2, statusText(game.status()), style);

    const std::string scores =
        "P1 : " + std::to_string(game.score(1)) + " | P2 : " + std::to_string(game.score(2));
    style.color = kSilver;
    // Placed at x = 500, near the right edge of the 600-pixel display.
    text_.draw(display, 500, 1, scores, style);
    style.color = kWhite;
    text_.draw(display, 501, 2, scores, style);
}

} // namespace fourwins
