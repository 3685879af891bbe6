#pragma once
// The rules of the memory game: 70 cards in 10 columns and 7 rows, two of each of 35 symbols,
// turned two at a time; the states "1stdraw", "2nddraw", "wait" and "won"; the seconds clock.
// No drawing and no window here; the window feeds mouse input and calls tick() every 12 ms.

#include "platform/randomsource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace memory {

constexpr int kColumns = 10;
constexpr int kRows = 7;
constexpr int kSymbols = 35;
constexpr int kCardSize = 60;
constexpr int kTopStrip = 20; // the strip above the cards where the clock is written
constexpr int kWaitTicks = 120; // a mismatch stays visible while the counter climbs to this, plus one tick

enum class State { FirstDraw, SecondDraw, Wait, Won };
std::string_view stateText(State state);

enum class Sound { Ding, Eeet, Yuuhey };

struct Card {
    int symbol = 0; // 1..35; 0 before the deal
    bool faceUp = false;
};

struct CardPosition {
    int column = 0; // 0: none
    int row = 0;
    bool operator==(const CardPosition&) const = default;
};

class MemoryGame {
public:
    // `secondsOfClock` gives the seconds part (0..59) of the current time of day.
    MemoryGame(platform::RandomSource& random, std::function<int()> secondsOfClock,
               std::function<void(Sound)> playSound);

    // Deals all cards face down and starts the clock from 0.
    void newGame();

    // Mouse over the display at (x, y) in display pixels.
    void mouseMove(int x, int y);
    // Any mouse button went down.
    void mouseDown();

    // One tick: the clock, the end of the game, a waiting click, and the mismatch wait.
    void tick();

    State state() const { return state_; }
    std::uint32_t seconds() const { return seconds_; }
    const Card& card(int column, int row) const { return cards_[column][row]; }
    Card& card(int column, int row) { return cards_[column][row]; }
    CardPosition hoverCell() const { return hover_; }
    CardPosition clickCell() const { return click_; }
    int waitCounter() const { return waitCounter_; }

private:
    void runClock();
    bool allFaceUp() const;
    void takeClick();
    void dealSymbol(int symbol);

    platform::RandomSource& random_;
    std::function<int()> secondsOfClock_;
    std::function<void(Sound)> playSound_;
    // Indexed from 1; row and column 0 stay unused.
    std::array<std::array<Card, kRows + 1>, kColumns + 1> cards_{};
    State state_ = State::FirstDraw;
    int firstSymbol_ = 0;
    CardPosition first_;
    CardPosition second_;
    int waitCounter_ = 0;
    std::uint32_t seconds_ = 0;
    int lastSeenSeconds_ = 0;
    CardPosition hover_;
    CardPosition click_;
};

} // namespace memory
