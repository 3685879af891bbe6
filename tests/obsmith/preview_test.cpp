/*
 * Tests the preview animation: the step rule of AnimationCounter, the reloads PreviewCounters
 * applies when the page changes or an effect is chosen, and PreviewPainter's ticks. Each tick
 * moves the counters of the shown page and draws the current pictures onto the preview surface.
 * The fixture writes a game folder with one world, opens it as an EditorWorld and loads its
 * graphics into the picture book that the painter and lookup read.
 */
#include "obsmith/model/previewpainter.h"
#include "testworld.h"

#include <gtest/gtest.h>

namespace {

using namespace obsmith;

TEST(PreviewCounters, StepRule) {
    struct Case {
        AnimationCounter before;
        int steps, reload;
        AnimationCounter after;
    };
    // Each counter is {position, wait}. A wait above 1 counts down. A wait of 1 moves to the next
    // picture and reloads, or wraps to picture 1 after the last one. A position beyond the step
    // count restarts at picture 1.
    const Case cases[] = {
        {{1, 3}, 4, 6, {1, 2}},  // waits
        {{1, 1}, 4, 6, {2, 6}},  // next picture
        {{4, 2}, 4, 6, {4, 1}},  // the last picture is shown for its full time
        {{4, 1}, 4, 6, {1, 6}},  // then starts over
        {{5, 3}, 2, 6, {1, 6}},  // a step count lowered below the position restarts at once
        {{1, 1}, 1, 6, {1, 6}},  // one picture
    };
    for (const Case& c : cases) {
        AnimationCounter counter = c.before;
        counter.step(c.steps, c.reload);
        EXPECT_EQ(counter.position, c.after.position) << c.before.position << "/" << c.before.wait;
        EXPECT_EQ(counter.wait, c.after.wait) << c.before.position << "/" << c.before.wait;
    }
    PreviewCounters counters;
    counters[3] = {4, 1};
    // A page change puts counter 3 back to picture 1 with a wait of 10. Choosing an effect gives
    // counter 1 a wait of 5 and counter 2 a wait of 10.
    counters.pageChanged();
    EXPECT_EQ(counters[3].position, 1);
    EXPECT_EQ(counters[3].wait, 10);
    counters.effectChosen();
    EXPECT_EQ(counters[1].wait, 5);
    EXPECT_EQ(counters[2].wait, 10);
}

class PreviewPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.addWorld("W");
        world_ = EditorWorld::open(game_.path(), "W");
        book_.addList(world_->graphics());
    }

    // The reload a counter got: its wait right after moving on from a wait of 1.
    int reloadAfterTick(Page page, int counter = 1) {
        PreviewCounters counters;
        // Starting at {1, 1} forces the tick to move on to picture 2, so the wait read afterwards
        // is the reload the painter used.
        counters[counter] = {1, 1};
        painter_.tick(*world_, {page, "dust", 3, 1}, counters);
        EXPECT_EQ(counters[counter].position, 2);
        return counters[counter].wait;
    }

    std::uint32_t colourAt(int x, int y) const { return surface_.rgbAt(x, y); }

    testworld::GameFolder game_;
    std::unique_ptr<EditorWorld> world_;
    platform::PictureBook book_;
    std::vector<std::string> reports_;
    editorkit::PictureLookup lookup_{book_, [this](const std::string& text) { reports_.push_back(text); }};
    platform::Surface surface_{kPreviewSize, kPreviewSize};
    PreviewPainter painter_{surface_, book_, lookup_};
};

TEST_F(PreviewPainterTest, ObjectsAndEffectsRunAtTwiceTheirSpeedTheBackgroundAtItsOwn) {
    worlddata::ObjectDef& rock = world_->objects().objects[3];
    rock.exists = true;
    rock.aniSteps = 3;
    rock.aniSpeed = 4;
    worlddata::specialfx& dust = world_->effects().entries[2];
    dust.exists = true;
    dust.name = "dust";
    dust.aniSteps = 3;
    dust.aniSpeed = 5;
    world_->effects().count = 2;
    world_->objects().background.aniSteps = 3;
    world_->objects().background.aniSpeed = 7;
    // The object's speed 4 reloads as 8 and dust's speed 5 as 10, twice their speeds. The
    // background's 7 stays 7.
    EXPECT_EQ(reloadAfterTick(Page::Objects), 8);
    EXPECT_EQ(reloadAfterTick(Page::Sfx), 10);
    EXPECT_EQ(reloadAfterTick(Page::Background), 7);
    EXPECT_EQ(reloadAfterTick(Page::Player, 3), 6);
}

TEST_F(PreviewPainterTest, DrawsThePicturesWhereThePageShowsThem) {
    const std::uint32_t rock = world_->graphics().byName("rock").picture.pixels[0];
    worlddata::ObjectDef& def = world_->objects().objects[3];
    def.exists = true;
    def.aniVar = 2;
    def.aniPic[2][1] = "rock";
    PreviewCounters counters;
    painter_.tick(*world_, {Page::Objects, "", 3, 2}, counters);
    // The mask keeps only the high bits of each channel. Pixel (108, 108) shows the rock and (107,
    // 108) stays empty.
    EXPECT_EQ(colourAt(108, 108) & 0xF8FCF8, rock & 0xF8FCF8);
    EXPECT_EQ(colourAt(107, 108), 0u);

    world_->objects().hudSection.numbers[10] = "rock";
    painter_.tick(*world_, {Page::Hud, "", 3, 1}, counters);
    // On the Hud page, number picture 10 is drawn at x 215, and the object picture at (108, 108)
    // is gone.
    EXPECT_EQ(colourAt(5 + 210, 100) & 0xF8FCF8, rock & 0xF8FCF8);
    EXPECT_EQ(colourAt(108, 108), 0u);

    // Explosions pause after their six pictures.
    world_->objects().explosion.pictures[2][1] = "rock";
    counters[1] = {1, 3};
    painter_.tick(*world_, {Page::Explosions, "", 3, 1}, counters);
    EXPECT_EQ(colourAt(108, 100) & 0xF8FCF8, rock & 0xF8FCF8);
    counters[1] = {7, 3};
    // Position 7 is past the six explosion pictures, so nothing is drawn.
    painter_.tick(*world_, {Page::Explosions, "", 3, 1}, counters);
    EXPECT_EQ(colourAt(108, 100), 0u);
}

TEST_F(PreviewPainterTest, MissingPictureIsReportedOnceAndDrawnAsPlaceholder) {
    world_->objects().hudSection.cave = "nowhere";
    PreviewCounters counters;
    painter_.tick(*world_, {Page::Hud, "", 0, 1}, counters);
    painter_.tick(*world_, {Page::Hud, "", 0, 1}, counters);
    // Two ticks with the same missing picture give one report, and a non-zero placeholder is still
    // drawn.
    EXPECT_EQ(reports_, std::vector<std::string>{"Image 'nowhere' not found"});
    EXPECT_NE(colourAt(10, 10), 0u);
}

} // namespace
