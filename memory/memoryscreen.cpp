/*
 * Looks at the game's state each time it is asked to draw, but first compares a compact Look (the
 * face-up symbols and the clock) with the one last drawn; an unchanged Look means no redraw. The
 * first call always draws, since nothing has been shown yet.
 */
#include "memory/memoryscreen.h"

#include "memory/memoryart.h"

#include <string>

namespace memory {

MemoryPictures::MemoryPictures()
    : deck(makeCardBack(), std::nullopt), deck2(makeCardFront(), std::nullopt) {
    for (int symbol = 1; symbol <= kSymbols; ++symbol)
        ding[symbol] = platform::SurfacePicture(makeSymbol(symbol), worlddata::kMagenta);
}

MemoryScreen::Look MemoryScreen::lookOf(const MemoryGame& game) {
    Look look;
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row) {
            const Card& card = game.card(column, row);
            // Cards are stored column by column: column 2, row 3 goes to (2 - 1) * 7 + 3 - 1 = 9.
            look.cards[(column - 1) * kRows + row - 1] = card.faceUp ? card.symbol : 0;
        }
    look.seconds = game.seconds();
    return look;
}

bool MemoryScreen::draw(const MemoryGame& game, platform::Surface& display) {
    const Look look = lookOf(game);
    if (shown_ == look)
        return false;
    shown_ = look;
    display.fill(0x000000);
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row) {
            const Card& card = game.card(column, row);
            // Cards sit 60 pixels apart below the clock strip, so column 1, row 1 starts at (1,
            // 21); the 40-pixel symbol is drawn 10 pixels in, centred on the card.
            const int x = (column - 1) * kCardSize + 1, y = (row - 1) * kCardSize + 21;
            display.draw(card.faceUp ? pictures_.deck2 : pictures_.deck, x, y);
            if (card.faceUp && card.symbol >= 1 && card.symbol <= kSymbols)
                display.draw(pictures_.ding[card.symbol], x + 10, y + 10);
        }
    const std::string clock = "Zeit : " + std::to_string(game.seconds());
    platform::TextStyle style{.font = "arial black", .size = 10, .color = 0xC0C0C0};
    // The clock is written in grey, then in white one pixel right and down, leaving a grey edge at
    // its top left.
    text_.draw(display, 1, 1, clock, style);
    style.color = 0xFFFFFF;
    text_.draw(display, 2, 2, clock, style);
    return true;
}

} // namespace memory
