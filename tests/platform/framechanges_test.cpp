#include "platform/framechanges.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FrameChanges, FindsTheBandsThatDifferAndKeepsTheFrame) {
    FrameChanges changes;
    Surface frame(20, 12);
    frame.fill(0x336699);
    EXPECT_EQ(changes.take(frame), std::vector<Rect>({{0, 0, 20, 12}})); // the first frame
    EXPECT_TRUE(changes.take(frame).empty());

    // Two neighbouring rows make one band as wide as both; a lone row further down its own.
    frame.fillRect({5, 3, 1, 1}, 0xFFFFFF);
    frame.fillRect({9, 4, 2, 1}, 0xFFFFFF);
    frame.fillRect({0, 10, 1, 1}, 0xFFFFFF);
    EXPECT_EQ(changes.take(frame), std::vector<Rect>({{5, 3, 6, 2}, {0, 10, 1, 1}}));
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            ASSERT_EQ(changes.taken().pixel(x, y), frame.pixel(x, y));

    // Drawing on the frame afterwards does not change the copy taken.
    frame.fillRect({19, 11, 1, 1}, 0x000000);
    EXPECT_NE(changes.taken().pixel(19, 11), frame.pixel(19, 11));
    EXPECT_EQ(changes.take(frame), std::vector<Rect>({{19, 11, 1, 1}}));

    changes.forget();
    EXPECT_EQ(changes.take(frame), std::vector<Rect>({{0, 0, 20, 12}}));
    const Surface larger(21, 12);
    EXPECT_EQ(changes.take(larger), std::vector<Rect>({{0, 0, 21, 12}}));
}

} // namespace
} // namespace platform
