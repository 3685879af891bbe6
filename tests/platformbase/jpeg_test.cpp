/*
 * Checks that JPEG encoding at quality 95 and decoding keep the picture size and keep colours
 * within 12 per channel, and that undecodable data throws a JpegError naming the picture.
 */
#include "platform/jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

TEST(Jpeg, EncodeThenDecodeKeepsSizeAndColoursClose) {
    worlddata::Picture picture;
    picture.width = 64;
    picture.height = 48;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            picture.pixels.push_back(x < 32 ? 0xC02010u : 0x1040E0u);
    auto decoded = decodeJpeg(encodeJpeg(picture, 95));
    ASSERT_EQ(decoded.width, 64);
    ASSERT_EQ(decoded.height, 48);
    auto channelClose = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 12)
                return false;
        return true;
    };
    // Both samples lie well away from the colour change at x = 32, where compression blurs the two
    // halves together.
    EXPECT_TRUE(channelClose(decoded.at(8, 8), 0xC02010u));
    EXPECT_TRUE(channelClose(decoded.at(56, 40), 0x1040E0u));
}

TEST(Jpeg, DamagedDataIsAnErrorNamingThePicture) {
    // A few bytes that stop before any picture data, so decoding must fail instead of returning a
    // picture.
    std::vector<std::uint8_t> junk = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
    try {
        decodeJpeg(junk, "mainpic.jpg");
        FAIL();
    } catch (const JpegError& e) {
        EXPECT_NE(std::string(e.what()).find("mainpic.jpg"), std::string::npos);
    }
    EXPECT_THROW(decodeJpeg({}, "empty.jpg"), JpegError);
}
