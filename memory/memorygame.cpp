/*
 * Runs the game one tick at a time. The window records the mouse position and presses, and tick()
 * advances the clock, checks for a win, acts on a pending click and ends a mismatch wait, in that
 * order. A turn goes from FirstDraw to SecondDraw, then back to FirstDraw on a match or to Wait on
 * a mismatch, after which both cards turn face down again. newGame() deals the board and resets
 * every counter.
 */
#include "memory/memorygame.h"

#include <utility>

namespace memory {

std::string_view stateText(State state) {
    switch (state) {
    case State::FirstDraw:
        return "1stdraw";
    case State::SecondDraw:
        return "2nddraw";
    case State::Wait:
        return "wait";
    case State::Won:
        return "won";
    }
    return "";
}

MemoryGame::MemoryGame(platform::RandomSource& random, std::function<int()> secondsOfClock,
                       std::function<void(Sound)> playSound)
    : random_(random), secondsOfClock_(std::move(secondsOfClock)), playSound_(std::move(playSound)) {}

void MemoryGame::newGame() {
    for (auto& column : cards_)
        column.fill(Card{});
    // Each symbol is dealt twice, filling all 70 cells with 35 pairs; dealSymbol keeps drawing
    // cells until it hits an empty one.
    for (int symbol = 1; symbol <= kSymbols; ++symbol) {
        dealSymbol(symbol);
        dealSymbol(symbol);
    }
    state_ = State::FirstDraw;
    seconds_ = 0;
    lastSeenSeconds_ = 0;
    firstSymbol_ = 0;
    click_ = {};
    hover_ = {};
}

void MemoryGame::dealSymbol(int symbol) {
    // Random cells until an empty one turns up.
    for (;;) {
        // The + 1 is needed because cards_ is indexed from 1.
        const int column = random_.below(kColumns) + 1;
        const int row = random_.below(kRows) + 1;
        if (cards_[column][row].symbol == 0) {
            cards_[column][row].symbol = symbol;
            return;
        }
    }
}

void MemoryGame::mouseMove(int x, int y) {
    hover_.column = x / kCardSize + 1;
    // Rows start below the 20-pixel strip: y = 85 gives (85 - 20) / 60 + 1 = 2, while any y below
    // 20 gives row 0, which tick never acts on.
    hover_.row = y < kTopStrip ? 0 : (y - kTopStrip) / kCardSize + 1;
}

void MemoryGame::mouseDown() { click_ = hover_; }

void MemoryGame::tick() {
    runClock();
    // The win check runs before the click is handled, so the last pair found is noticed on the
    // following tick.
    if (state_ != State::Won && allFaceUp()) {
        state_ = State::Won;
        playSound_(Sound::Yuuhey);
    }
    if (click_.column > 0 && click_.row > 0)
        takeClick();
    if (state_ == State::Wait) {
        // The counter is set to 0 on the mismatch tick and reaches 1 that same tick; the two cards
        // turn back on the tick after it has reached 121.
        if (waitCounter_ <= kWaitTicks) {
            ++waitCounter_;
        } else {
            cards_[first_.column][first_.row].faceUp = false;
            cards_[second_.column][second_.row].faceUp = false;
            state_ = State::FirstDraw;
        }
    }
}

void MemoryGame::runClock() {
    if (state_ == State::Won)
        return;
    const int now = secondsOfClock_();
    // Counts changes of the time-of-day seconds, not their difference: 59 then 0 adds one second,
    // just as 10 then 11 does.
    if (now != lastSeenSeconds_) {
        lastSeenSeconds_ = now;
        ++seconds_;
    }
}

bool MemoryGame::allFaceUp() const {
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row)
            if (!cards_[column][row].faceUp)
                return false;
    return true;
}

void MemoryGame::takeClick() {
    const CardPosition at = click_;
    click_ = {};
    if (at.column > kColumns || at.row > kRows) // only reachable from outside the display
        return;
    Card& clicked = cards_[at.column][at.row];
    if (state_ == State::FirstDraw && !clicked.faceUp) {
        clicked.faceUp = true;
        firstSymbol_ = clicked.symbol;
        first_ = at;
        state_ = State::SecondDraw;
    }
    // Right after the first card this finds it face up and does nothing.
    if (state_ == State::SecondDraw && !clicked.faceUp) {
        clicked.faceUp = true;
        second_ = at;
        if (clicked.symbol == firstSymbol_) {
            state_ = State::FirstDraw;
            playSound_(Sound::Ding);
        } else {
            waitCounter_ = 0;
            state_ = State::Wait;
            playSound_(Sound::Eeet);
        }
    }
}

} // namespace memory
