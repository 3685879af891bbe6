/*
 * Checks FrameScaler, which shows an RGB565 Surface as a 32-bit picture of another size. setSizes
 * fixes the frame and shown sizes, and take brings in a changed area of the frame. reach gives the
 * shown pixels that such an area can affect, and draw writes any rectangle of the picture into a
 * caller's buffer with a given stride. The tests require exact repetition at whole multiples and
 * an even width for every frame pixel at filtered scales. They also require that following changes
 * and drawing parts both match a picture built afresh.
 */
#include "platform/framescaler.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

// Fills the frame with pseudo-random RGB565 values from a linear congruential generator, so the
// same seed always rebuilds the same frame.
Surface someFrame(int width, int height, std::uint32_t seed) {
    Surface frame(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The upper 16 bits are used, where this generator's bits vary most.
            frame.row(y)[x] = static_cast<Pixel565>(seed >> 16);
        }
    return frame;
}

// The whole picture, drawn in one piece.
std::vector<std::uint32_t> picture(FrameScaler& scaler, const Surface& frame) {
    const QSize size = scaler.shownSize();
    // One 32-bit pixel per shown position, written with a stride of width × 4 bytes.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width()) * size.height());
    scaler.draw(frame, QRect(QPoint(0, 0), size), reinterpret_cast<std::uint8_t*>(pixels.data()),
                size.width() * 4);
    return pixels;
}

// Builds the reference picture: a new scaler that has taken the whole frame at once.
std::vector<std::uint32_t> freshPicture(const Surface& frame, QSize shown) {
    FrameScaler scaler;
    scaler.setSizes({frame.width(), frame.height()}, shown);
    scaler.take(frame, frame.bounds());
    return picture(scaler, frame);
}

TEST(FrameScaler, WholeMultiplesRepeatEachPixelExactly) {
    const Surface frame = someFrame(7, 5, 1);
    for (int k : {1, 2, 3}) {
        const QSize shown(7 * k, 5 * k);
        FrameScaler scaler;
        scaler.setSizes({7, 5}, shown);
        EXPECT_TRUE(scaler.wholeMultiple());
        const auto pixels = freshPicture(frame, shown);
        // At k times the size, picture pixel (x, y) must equal frame pixel (x / k, y / k) made
        // opaque; at k = 3, picture column 7 comes from frame column 2.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ASSERT_EQ(pixels[y * shown.width() + x], 0xFF000000u | frame.rgbAt(x / k, y / k))
                    << k << " times, at " << x << "," << y;
    }
}

TEST(FrameScaler, EveryFramePixelKeepsTheSameSizeAtOtherScales) {
    // A one-pixel white column on black: across each picture row its light adds up to about the
    // scale at every position (repeating pixels would make some columns one picture pixel wide
    // and others two).
    for (const int shownWidth : {64, 72, 100}) {
        // For example, 64 / 40 = 1.6, which makes the shown height 30 × 1.6 = 48.
        const double scale = shownWidth / 40.0;
        for (int column = 3; column < 37; column += 5) {
            Surface frame(40, 30);
            frame.fillRect({column, 0, 1, 30}, 0xFFFFFF);
            const QSize shown(shownWidth, static_cast<int>(30 * scale));
            const auto pixels = freshPicture(frame, shown);
            const int row = shown.height() / 2;
            double light = 0;
            for (int x = 0; x < shown.width(); ++x)
                light += (pixels[row * shown.width() + x] & 0xFF) / 255.0;
            EXPECT_NEAR(light, scale, 0.15 * scale) << shownWidth << " wide, column " << column;
        }
    }
}

TEST(FrameScaler, FollowingTheChangesGivesTheSamePictureAsStartingAfresh) {
    // Whole multiples, filtered growth, odd sizes and shrinking.
    for (const QSize shown : {QSize(80, 60), QSize(160, 120), QSize(128, 96), QSize(137, 101), QSize(60, 45)}) {
        Surface frame = someFrame(80, 60, 7);
        FrameScaler scaler;
        scaler.setSizes({80, 60}, shown);
        // The scaler starts from the whole frame so that only the later areas are incremental.
        scaler.take(frame, frame.bounds());
        const auto before = picture(scaler, frame);

        const std::vector<Rect> changed = {{0, 0, 3, 2}, {40, 17, 9, 5}, {79, 59, 1, 1}, {21, 30, 1, 1}};
        for (const Rect& area : changed)
            frame.fillRect(area, 0xFFFFFF);
        QRegion reached;
        for (const Rect& area : changed) {
            // Each changed area is taken separately, and its reach is gathered so that everything
            // outside it can be checked below.
            scaler.take(frame, area);
            reached += scaler.reach(area);
        }
        const auto after = picture(scaler, frame);
        // Incremental takes must give bit for bit what a fresh scaler gives.
        EXPECT_EQ(after, freshPicture(frame, shown)) << shown.width() << " x " << shown.height();
        // Outside the reach of the changes nothing moved.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!reached.contains(QPoint(x, y))) {
                    // Any picture pixel outside every reach must keep its value from before the
                    // changes.
                    ASSERT_EQ(after[y * shown.width() + x], before[y * shown.width() + x])
                        << shown.width() << " x " << shown.height() << " at " << x << "," << y;
                }
    }
}

TEST(FrameScaler, DrawsAnyPartAsTheWholePictureHasIt) {
    const Surface frame = someFrame(30, 20, 3);
    for (const QSize shown : {QSize(90, 60), QSize(47, 31)}) {
        FrameScaler scaler;
        scaler.setSizes({30, 20}, shown);
        scaler.take(frame, frame.bounds());
        const auto whole = picture(scaler, frame);
        // Interior blocks, a single pixel, a full-width strip at the top and the bottom-right
        // corner.
        for (const QRect part : {QRect(1, 2, 7, 5), QRect(4, 0, 1, 1), QRect(0, 0, shown.width(), 3),
                                 QRect(shown.width() - 5, shown.height() - 4, 5, 4)}) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(part.width()) * part.height());
            // The stride is the part's own width, so row y of the part starts at y × part.width()
            // pixels.
            scaler.draw(frame, part, reinterpret_cast<std::uint8_t*>(pixels.data()), part.width() * 4);
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x)
                    ASSERT_EQ(pixels[y * part.width() + x], whole[(part.y() + y) * shown.width() + part.x() + x])
                        << shown.width() << " wide, part at " << part.x() << "," << part.y();
        }
    }
}

} // namespace
} // namespace platform
