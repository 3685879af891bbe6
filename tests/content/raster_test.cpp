/*
 * Checks the raster art helpers. A painted layer becomes a picture where uncovered pixels take the
 * magenta key and partly covered edges blend toward a given outline colour. Outlines surround a
 * drawing, colours near magenta are moved off the key, and compositing onto a keyed picture keeps
 * the key. Periodic noise repeats across its period, and stroke-font text spans the width it
 * measures.
 */
#include "content/art/finish.h"
#include "content/art/noise.h"
#include "content/art/strokefont.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using worlddata::kMagenta;

// A 40 x 40 layer with a filled circle centred at (20, 20).
art::Layer circleLayer(float radius, art::Rgb colour)
{
    art::Layer layer(40, 40);
    art::Painter p(layer);
    p.fill(art::circle({20, 20}, radius), colour);
    return layer;
}

int count(const worlddata::Picture& p, std::uint32_t colour)
{
    int n = 0;
    for (std::uint32_t c : p.pixels)
        n += c == colour;
    return n;
}

TEST(Raster, KeyedPictureCoversTheShapeAndBlendsEdgesIntoTheOutlineColour)
{
    const art::Rgb red = art::rgb(0xFF0000), edge = art::rgb(0x000000);
    worlddata::Picture pic = art::keyedPicture(circleLayer(10, red), edge);
    EXPECT_EQ(pic.at(20, 20), 0xFF0000u);
    EXPECT_EQ(pic.at(2, 2), kMagenta);
    int drawn = 40 * 40 - count(pic, kMagenta);
    // Radius 10 gives about 314 pixels; 12 pixels of slack allow for the stepped edge.
    EXPECT_NEAR(drawn, 3.14159 * 100, 12); // the area of the circle
    for (std::uint32_t c : pic.pixels) {
        if (c != kMagenta) {
            // Blending red 0xFF0000 toward black only lowers red, so green and blue stay 0.
            EXPECT_EQ(c & 0x00FFFF, 0u) << std::hex << c; // only red blended towards black
        }
    }
}

TEST(Raster, OutlineSurroundsTheDrawing)
{
    art::Layer outlined = art::withOutline(circleLayer(10, art::rgb(0xFFFFFF)), art::rgb(0x102030), 1);
    worlddata::Picture pic = art::keyedPicture(outlined, art::rgb(0x102030));
    EXPECT_EQ(pic.at(20, 20), 0xFFFFFFu);
    // The circle's edge lies at y = 30, so a one-pixel outline covers row 30 and row 32 stays
    // uncovered.
    EXPECT_EQ(pic.at(20, 30), 0x102030u); // just outside the circle's edge
    EXPECT_EQ(pic.at(20, 32), kMagenta);
}

TEST(Raster, NearMagentaColoursAreMovedAwayFromTheKey)
{
    // Pure magenta and colours a few steps from it must all leave the near-magenta range.
    for (std::uint32_t c : {0xFF00FFu, 0xF804F8u, 0xE020F0u, 0xC840C8u}) {
        std::uint32_t moved = art::awayFromMagenta(c);
        EXPECT_FALSE(art::nearMagenta(moved)) << std::hex << c;
        EXPECT_NE(moved, kMagenta);
    }
    EXPECT_EQ(art::awayFromMagenta(0x8040C0u), 0x8040C0u); // a plain violet stays
    // A drawing in the key colour itself never turns see-through.
    art::Layer layer(4, 4);
    art::Painter(layer).fill(art::rect({0, 0, 4, 4}), art::rgb(0xFF00FF));
    EXPECT_EQ(count(art::keyedPicture(layer, art::rgb(0)), kMagenta), 0);
}

TEST(Raster, CompositingOntoAKeyedPictureKeepsItKeyed)
{
    worlddata::Picture target{40, 40, std::vector<std::uint32_t>(40 * 40, kMagenta)};
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            target.pixels[y * 40 + x] = 0xFFFFFF; // right half opaque white
    art::Layer faint(40, 40);
    art::Style half;
    half.opacity = 0.3f;
    art::Painter(faint).fill(art::rect({0, 0, 40, 40}), art::rgb(0x000000), half);
    art::compositeOntoKeyed(target, faint, 0, 0, art::rgb(0x000000));
    // 30% black over the key stays see-through, while over white 0xFF x 0.7 rounds to 0xB3 per
    // channel.
    EXPECT_EQ(target.at(5, 5), kMagenta);           // too faint to cover the key
    EXPECT_EQ(target.at(30, 5), 0xB3B3B3u);          // blended over white
    art::compositeOntoKeyed(target, circleLayer(5, art::rgb(0x00FF00)), 0, 0, art::rgb(0x000000));
    EXPECT_EQ(target.at(20, 20), 0x00FF00u);
}

TEST(Raster, PeriodicNoiseTilesWithoutSeams)
{
    for (float x : {0.0f, 1.3f, 3.7f})
        for (float y : {0.2f, 2.5f}) {
            // With period 4, shifting a point by 4 along either axis gives the same value, so
            // tiles meet without seams.
            EXPECT_NEAR(art::valueNoise({x, y}, 7, 4), art::valueNoise({x + 4, y}, 7, 4), 1e-5);
            EXPECT_NEAR(art::fractalNoise({x, y}, 7, 3, 4), art::fractalNoise({x, y + 4}, 7, 3, 4), 1e-5);
            EXPECT_NEAR(art::cellular({x, y}, 7, 4).nearest, art::cellular({x + 4, y + 4}, 7, 4).nearest, 1e-5);
        }
}

TEST(Raster, TextLayoutMatchesTheDrawnLetters)
{
    art::TextLayout layout;
    layout.height = 20;
    layout.stroke = 4;
    float width = art::textWidth("GO 8", layout);
    art::Shape text = art::textShape("GO 8", {0, 0}, layout);
    // The shape's bounds must span the width textWidth reports, within half a pixel.
    EXPECT_NEAR(text.bounds.x1 - text.bounds.x0, width, 0.5f);
    // The shape reads negative inside a stroke and positive outside it.
    EXPECT_LT(text({2, 10}), 0.0f);        // the left stroke of G
    EXPECT_GT(text({width / 2, 10}), 0.0f); // the space between the words
}

} // namespace
