/*
 * Tests the ending sequence driven by ticks: a period of black, a falling picture with one bong,
 * scrolling credits, and a fire press that raises the picture and fades the music before the title
 * opens. Each test writes a credits file into the per-test game folder with the requested number
 * of lines. The second constructor argument is the music slider, which sets how many fade steps
 * follow the rise.
 */
#include "gamefolder.h"

#include "gemtrove/endingsequence.h"
#include "worlddata/fileerror.h"

using game::EndingSequence;
using game::EndingState;

namespace {

class EndingTest : public GameFolderTest {
protected:
    // Writes a heading line marked with '#' plus lines - 1 numbered lines, all with CRLF endings;
    // binary mode keeps the CRLF as written.
    std::filesystem::path writeCredits(int lines) {
        std::ofstream out(game / "data" / "cred.dat", std::ios::binary);
        out << "#Gemtrove\r\n";
        for (int i = 1; i < lines; ++i)
            out << "line " << i << "\r\n";
        return game / "data" / "cred.dat";
    }
};

const engine::InputState none{};

} // namespace

TEST_F(EndingTest, BlackThenDropWithBongThenCredits) {
    EndingSequence e(writeCredits(20), 60);
    int ticks = 0;
    while (e.state == EndingState::start) {
        e.tick(none);
        ++ticks;
    }
    EXPECT_EQ(ticks, 1302); // 1301 counted ticks of black, then the switch
    // The picture starts 860 pixels above its resting place.
    EXPECT_EQ(e.endingOffset, -860);
    std::vector<int> offsets;
    int bongs = 0;
    while (e.state == EndingState::go) {
        bongs += e.tick(none).playBong;
        offsets.push_back(e.endingOffset);
    }
    std::vector<int> tail(offsets.end() - 10, offsets.end());
    // The last ten offsets bounce around 0 with a shrinking amplitude before it comes to rest.
    EXPECT_EQ(tail, (std::vector<int>{-20, 15, -11, 8, -6, 4, -3, 2, -1, 0}));
    EXPECT_EQ(bongs, 1);
    EXPECT_EQ(e.state, EndingState::text);
}

TEST_F(EndingTest, CreditsScrollOnceEveryThirdTickAndWrapBeforeTheLastLines) {
    EndingSequence e(writeCredits(20), 60);
    e.state = EndingState::text;
    int maxTop = 0;
    // 1350 ticks, enough to scroll through the 20-line file more than once.
    for (int i = 0; i < 3 * 30 * 15; ++i) {
        e.tick(none);
        maxTop = std::max(maxTop, e.creditsTop);
    }
    EXPECT_EQ(maxTop, 11); // lines 0..11 lead; the file's last line is never drawn
    // Resets the scroll to the top so the visible lines start from the file's first line.
    e.creditsTop = 0;
    e.creditsScroll = 0;
    auto lines = e.visibleCredits();
    ASSERT_EQ(lines.size(), 8u);
    // The heading loses its '#' marker and is drawn larger (18) than the other lines (16).
    EXPECT_TRUE(lines[0].heading);
    EXPECT_EQ(lines[0].text, "Gemtrove");
    EXPECT_EQ(lines[0].size, 18);
    EXPECT_EQ(lines[1].text, "line 1");
    EXPECT_EQ(lines[1].size, 16);
}

TEST(EndingCredits, GreyFadesAtTheEdgesOfTheBand) {
    EXPECT_EQ(EndingSequence::creditsGrey(206), 4);
    EXPECT_EQ(EndingSequence::creditsGrey(300), 255);
    EXPECT_EQ(EndingSequence::creditsGrey(445), 0);
    EXPECT_EQ(EndingSequence::creditsGrey(265), 255);
    EXPECT_EQ(EndingSequence::creditsGrey(386), 251); // 255 - round(4.25)
}

TEST_F(EndingTest, FireRaisesThePictureAndFadesTheMusic) {
    for (int slider : {0, 30}) {
        EndingSequence e(writeCredits(10), slider);
        e.state = EndingState::text;
        // Only the last input flag is set, which the sequence takes as fire.
        e.tick(engine::InputState{false, false, false, false, true});
        ASSERT_EQ(e.state, EndingState::abbau);
        int ticks = 0;
        bool done = false;
        // The 500-tick limit stops the loop if openTitle never arrives.
        while (!done && ticks < 500) {
            auto out = e.tick(none);
            done = out.openTitle;
            ++ticks;
        }
        // 43 ticks to rise from 0 to -860; from the last of them one tick per volume step,
        // then the end (at once with the slider at 0).
        EXPECT_EQ(ticks, 43 + slider) << slider;
    }
}

TEST_F(EndingTest, MissingOrShortCreditsAreReported) {
    EXPECT_THROW(EndingSequence(game / "data" / "cred.dat", 60), worlddata::FileError);
    // Seven lines are too few for a credits file, and a missing file is reported the same way.
    EXPECT_THROW(EndingSequence(writeCredits(7), 60), worlddata::FileError);
}
