#include "memory/memorygame.h"

#include "tests/platform/scriptedrandom.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace memory {
namespace {

// Random numbers that deal the cards in reading order: symbol s on cards 2s-1 and 2s, so
// each pair lies side by side in a row (symbol 1 at columns 1 and 2 of row 1, ...).
std::vector<int> dealInReadingOrder() {
    std::vector<int> numbers;
    for (int card = 0; card < kColumns * kRows; ++card) {
        numbers.push_back(card % kColumns);
        numbers.push_back(card / kColumns);
    }
    return numbers;
}

class MemoryGameTest : public ::testing::Test {
protected:
    void SetUp() override { game.newGame(); }

    // Clicks the card at (column, row) and runs the tick that takes the click.
    void clickCard(int column, int row) {
        game.mouseMove((column - 1) * kCardSize + 30, (row - 1) * kCardSize + kTopStrip + 30);
        game.mouseDown();
        game.tick();
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            game.tick();
    }

    testsupport::ScriptedRandom random{dealInReadingOrder()};
    int clock = 0;
    std::vector<Sound> sounds;
    MemoryGame game{random, [this] { return clock; }, [this](Sound sound) { sounds.push_back(sound); }};
};

TEST_F(MemoryGameTest, TheDealPutsEverySymbolOnExactlyTwoFaceDownCards) {
    platform::ClockSeededRandom real;
    MemoryGame dealt(real, [] { return 0; }, [](Sound) {});
    for (int round = 0; round < 3; ++round) {
        dealt.newGame();
        std::map<int, int> count;
        for (int column = 1; column <= kColumns; ++column)
            for (int row = 1; row <= kRows; ++row) {
                EXPECT_FALSE(dealt.card(column, row).faceUp);
                ++count[dealt.card(column, row).symbol];
            }
        ASSERT_EQ(count.size(), 35u);
        for (const auto& [symbol, cards] : count) {
            EXPECT_GE(symbol, 1);
            EXPECT_LE(symbol, 35);
            EXPECT_EQ(cards, 2) << symbol;
        }
    }
    EXPECT_EQ(stateText(game.state()), "1stdraw");
}

TEST_F(MemoryGameTest, TheDealDrawsAgainWhenItHitsATakenCell) {
    // Symbol 1 twice at (1, 1): the second draw is repeated until it finds a free cell.
    testsupport::ScriptedRandom scripted({0, 0, 0, 0, 0, 0, 3, 2});
    MemoryGame dealt(scripted, [] { return 0; }, [](Sound) {});
    dealt.newGame();
    EXPECT_EQ(dealt.card(1, 1).symbol, 1);
    EXPECT_EQ(dealt.card(4, 3).symbol, 1);
}

TEST_F(MemoryGameTest, HoverCellsFollowTheMouseWithTheStripAboveTheCards) {
    struct Case {
        int x, y, column, row;
    };
    for (const Case& c : {Case{0, 0, 1, 0}, Case{59, 19, 1, 0}, Case{60, 20, 2, 1}, Case{599, 79, 10, 1},
                          Case{599, 80, 10, 2}, Case{599, 439, 10, 7}}) {
        game.mouseMove(c.x, c.y);
        EXPECT_EQ(game.hoverCell(), (CardPosition{c.column, c.row})) << c.x << "," << c.y;
    }
}

TEST_F(MemoryGameTest, AMatchingPairStaysFaceUpWithADing) {
    clickCard(3, 1);
    EXPECT_EQ(stateText(game.state()), "2nddraw");
    EXPECT_TRUE(game.card(3, 1).faceUp);
    clickCard(4, 1);
    EXPECT_EQ(stateText(game.state()), "1stdraw");
    EXPECT_TRUE(game.card(4, 1).faceUp);
    EXPECT_EQ(sounds, (std::vector<Sound>{Sound::Ding}));
    EXPECT_EQ(game.clickCell(), CardPosition{});
}

TEST_F(MemoryGameTest, IgnoredClicks) {
    // The strip above the cards.
    game.mouseMove(100, 10);
    game.mouseDown();
    game.tick();
    EXPECT_EQ(stateText(game.state()), "1stdraw");
    // The first card again while waiting for the second.
    clickCard(1, 1);
    clickCard(1, 1);
    EXPECT_EQ(stateText(game.state()), "2nddraw");
    // A card of a pair found earlier.
    clickCard(2, 1);
    clickCard(2, 1);
    EXPECT_EQ(stateText(game.state()), "1stdraw");
    clickCard(5, 1);
    clickCard(1, 1);
    EXPECT_EQ(stateText(game.state()), "2nddraw");
    EXPECT_TRUE(sounds.size() == 1 && sounds[0] == Sound::Ding);
}

TEST_F(MemoryGameTest, AMismatchShowsFor121TicksAndSwallowsClicks) {
    clickCard(1, 1);
    clickCard(3, 1); // symbol 1 against symbol 2: the tick of this click is the first shown
    EXPECT_EQ(stateText(game.state()), "wait");
    EXPECT_EQ(sounds, (std::vector<Sound>{Sound::Eeet}));
    clickCard(5, 1); // lost, not queued
    ticks(119);
    EXPECT_EQ(stateText(game.state()), "wait");
    EXPECT_EQ(game.waitCounter(), 121);
    EXPECT_TRUE(game.card(1, 1).faceUp && game.card(3, 1).faceUp);
    EXPECT_FALSE(game.card(5, 1).faceUp);
    game.tick(); // the 122nd tick turns both back before drawing
    EXPECT_EQ(stateText(game.state()), "1stdraw");
    EXPECT_FALSE(game.card(1, 1).faceUp);
    EXPECT_FALSE(game.card(3, 1).faceUp);
    EXPECT_EQ(game.clickCell(), CardPosition{});
    clickCard(5, 1);
    EXPECT_EQ(stateText(game.state()), "2nddraw");
}

TEST_F(MemoryGameTest, TheLastPairDingsAndTheNextTickCheersAndStopsTheClock) {
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row)
            game.card(column, row).faceUp = !(row == 7 && column >= 9);
    clickCard(9, 7);
    clickCard(10, 7);
    EXPECT_EQ(sounds, (std::vector<Sound>{Sound::Ding}));
    EXPECT_EQ(stateText(game.state()), "1stdraw");
    game.tick();
    EXPECT_EQ(sounds, (std::vector<Sound>{Sound::Ding, Sound::Yuuhey}));
    EXPECT_EQ(stateText(game.state()), "won");

    const std::uint32_t seconds = game.seconds();
    clock = 42;
    clickCard(1, 1);
    ticks(3);
    EXPECT_EQ(game.seconds(), seconds);
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_EQ(stateText(game.state()), "won");
}

TEST_F(MemoryGameTest, TheClockCountsEachChangeOfTheSecondsOfTheDay) {
    clock = 37;
    game.tick();
    EXPECT_EQ(game.seconds(), 1u); // the usual first tick: the clock differs from "00"
    game.tick();
    EXPECT_EQ(game.seconds(), 1u);
    clock = 38;
    ticks(2);
    clock = 0; // the minute turns over
    game.tick();
    EXPECT_EQ(game.seconds(), 3u);

    // A new game starts from 0 and from "00": a clock at 0 seconds counts nothing yet.
    game.newGame();
    EXPECT_EQ(game.seconds(), 0u);
    game.tick();
    EXPECT_EQ(game.seconds(), 0u);
}

} // namespace
} // namespace memory
