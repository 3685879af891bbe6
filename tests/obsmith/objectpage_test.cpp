/*
 * Tests the object page model: the list of objects in use with add, duplicate and delete, the
 * cleaning and storing of number boxes, the per-type layout that enables controls and event
 * groups, the variant, picture and earth selectors, and the event slots for effects and sounds.
 * Each test fills a WorldObjects through worldWith, wraps it in an ObjectPage and drives the
 * page's methods. It then checks both the returned ObjectView and the fields written into the
 * world. Row 0 lists Start and row 1 Finish, and the objects in use follow in number order, so
 * with objects 3 and 5 the page has 4 rows.
 */
#include "obsmith/model/objectpage.h"
#include "worlddata/objectfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using namespace obsmith;
using worlddata::ObjectDef;
using worlddata::WorldObjects;

// A table with start, finish and the given objects in use.
std::unique_ptr<WorldObjects> worldWith(std::initializer_list<std::pair<int, const char*>> objects) {
    // Each listed number is marked in use with its type and the name type plus number, so {5,
    // "pickup"} becomes "pickup5", shown as "5. pickup5".
    auto world = std::make_unique<WorldObjects>();
    for (const auto& [number, type] : objects) {
        ObjectDef& def = world->objects[static_cast<std::size_t>(number)];
        def.exists = true;
        def.type = type;
        def.name = std::string(type) + std::to_string(number);
    }
    return world;
}

// Scans the page's rows in order and returns -1 when the number is not listed.
int rowOfNumber(const ObjectPage& page, int number) {
    for (int row = 0; row < page.rowCount(); ++row)
        if (page.numberAt(row) == number)
            return row;
    return -1;
}

TEST(NumberBoxes, CleanedToDigitsAndStoredByEachBoxRule) {
    ObjectDef amoeba, slime, block;
    amoeba.type = "amoeba";
    slime.type = "slime";
    block.type = "block";
    // Cleaning drops every non-digit ("1a2" gives "12", "x" gives "") and keeps at most four
    // digits ("12345" gives "1234"). The cleaned texts are returned in box order.
    NumberTexts typed = {"1a2", "300", "", "", "300", "7", "x", "", "5", "6", "12345", "99"};
    const NumberTexts cleaned = storeNumberBoxes(amoeba, typed);
    EXPECT_EQ(cleaned, (NumberTexts{"12", "300", "", "", "300", "7", "", "", "5", "6", "1234", "99"}));
    EXPECT_EQ(amoeba.transformDelay, 12);
    EXPECT_EQ(amoeba.growingRatio, 300);
    EXPECT_EQ(amoeba.fullNumber, 0);
    EXPECT_EQ(amoeba.activate, 999); // an empty Activate means none
    EXPECT_EQ(amoeba.spawn, 44);     // 300 keeps its low 8 bits
    EXPECT_EQ(amoeba.openedSpawn, 300);
    EXPECT_EQ(amoeba.closedSpawn, 7);
    EXPECT_EQ(amoeba.transform, 0);
    EXPECT_EQ(amoeba.upDiamonds, 0);
    EXPECT_EQ(amoeba.upScore1, 1234);

    // For a slime, the 300 in the Ratio box goes into the signed byte permanibility, keeping only
    // 44, and openedSpawn is not filled.
    storeNumberBoxes(slime, typed);
    EXPECT_EQ(static_cast<std::uint8_t>(slime.permanibility), 44);
    EXPECT_EQ(slime.growingRatio, 320);
    EXPECT_EQ(slime.openedSpawn, 0);
    storeNumberBoxes(block, typed);
    EXPECT_EQ(block.growingRatio, 320);
    // A block fills permanibility from a different box than a slime does, here the one holding
    // "6".
    EXPECT_EQ(block.permanibility, 6);
}

TEST(NumberBoxes, ShownValuesStoreBackUnchanged) {
    ObjectDef def;
    def.type = "slime";
    def.permanibility = static_cast<std::int8_t>(200); // a byte above 127 shows as 200, not -56
    def.spawn = static_cast<std::int8_t>(148);
    const ObjectDef before = def;
    // numberBoxTexts shows signed byte fields as 0 to 255. Storing those texts back must give the
    // same texts and the same bytes.
    const NumberTexts shown = numberBoxTexts(def);
    EXPECT_EQ(shown[static_cast<std::size_t>(NumberBox::Ratio)], "200");
    EXPECT_EQ(shown[static_cast<std::size_t>(NumberBox::Spawn)], "148");
    EXPECT_EQ(storeNumberBoxes(def, shown), shown);
    EXPECT_EQ(def.permanibility, before.permanibility);
    EXPECT_EQ(def.spawn, before.spawn);
}

TEST(ObjectPage, ListsObjectsInUseAndAddTakesTheLowestFreeNumber) {
    auto world = worldWith({{3, "block"}, {5, "pickup"}});
    ObjectPage page(*world);
    ASSERT_EQ(page.rowCount(), 4);
    EXPECT_EQ(page.itemText(0), "1. Start");
    EXPECT_EQ(page.itemText(3), "5. pickup5");
    EXPECT_EQ(page.show().number, 5); // nothing selected: the last item

    // Numbers 1 to 3 are taken, so Add uses 4, selects it, names it "New Object" and gives it type
    // "block". The next Add skips 5 and uses 6.
    ASSERT_TRUE(page.add());
    EXPECT_EQ(page.selectedNumber(), 4);
    EXPECT_EQ(page.itemText(page.selectedRow()), "4. New Object");
    EXPECT_EQ(world->objects[4].type, "block");
    ASSERT_TRUE(page.add());
    EXPECT_EQ(page.selectedNumber(), 6);

    // Numbers 7 to 148 are written straight into the world, and refreshList is called so the page
    // sees them. After that, neither Add nor Duplicate finds a free number.
    for (int n = 7; n <= 148; ++n)
        world->objects[static_cast<std::size_t>(n)].exists = true;
    page.refreshList();
    EXPECT_FALSE(page.add());
    EXPECT_FALSE(page.duplicate());
}

TEST(ObjectPage, DuplicateCopiesEverythingOfTheBorderBlock) {
    auto world = worldWith({{3, "block"}, {4, "block"}, {6, "earth"}});
    world->objects[4].aniPic[1][1] = "wall";
    ObjectPage page(*world);
    page.selectRow(rowOfNumber(page, 4));
    // Once the selected object is the border, the view shows kSelectedBorder and disables
    // SetAsBorder.
    EXPECT_EQ(page.setAsBorder().borderCaption, kSelectedBorder);
    EXPECT_FALSE(has(page.view().enabled, Control::SetAsBorder));

    // Numbers 3 and 4 are taken, so the copy goes to 5. It carries the name "block4", the border
    // mark and the pictures, so the copy also shows as the border.
    ASSERT_TRUE(page.duplicate());
    EXPECT_EQ(page.selectedNumber(), 5);
    EXPECT_EQ(page.itemText(page.selectedRow()), "5. block4");
    EXPECT_TRUE(world->objects[5].border);
    EXPECT_EQ(world->objects[5].aniPic[1][1], "wall");
    EXPECT_EQ(page.view().borderCaption, kSelectedBorder);

    // Setting another border clears every other mark.
    page.selectRow(rowOfNumber(page, 3));
    page.setAsBorder();
    EXPECT_TRUE(world->objects[3].border);
    EXPECT_FALSE(world->objects[4].border);
    EXPECT_FALSE(world->objects[5].border);

    page.selectRow(1); // finish: neither duplicated nor deleted
    EXPECT_FALSE(page.duplicate());
    EXPECT_FALSE(page.canDelete());
    // Row 0 is Start, which cannot be deleted either.
    page.selectRow(0);
    EXPECT_FALSE(page.canDelete());
}

TEST(ObjectPage, DeleteFreesTheNumberAndSelectsTheItemBefore) {
    auto world = worldWith({{3, "block"}, {4, "block"}, {5, "block"}});
    ObjectPage page(*world);
    page.selectRow(rowOfNumber(page, 4));
    ASSERT_TRUE(page.canDelete());
    // Deleting clears exists on number 4 and moves the selection to the item before it, number 3.
    page.deleteSelected();
    EXPECT_FALSE(world->objects[4].exists);
    EXPECT_EQ(page.selectedNumber(), 3);
    EXPECT_TRUE(page.add()); // the freed number is used again
    EXPECT_EQ(page.selectedNumber(), 4);
}

TEST(ObjectPage, TypeChangeKeepsEveryFieldAndBackShowsTheSame) {
    auto world = worldWith({{3, "pickup"}});
    ObjectDef& def = world->objects[3];
    def.upScore1 = 77;
    def.onCollect = {"sparkle", "gem", 3};
    def.canFall = true;
    ObjectPage page(*world);
    page.selectRow(2);
    // The whole object file text is captured so that a round trip through another type can be
    // checked byte for byte.
    const std::string before = worlddata::objectFileText(*world);
    const ObjectView pickupView = page.show();

    // setType(4) makes the object an amoeba and setType(2) makes it a pickup again. Fields the
    // amoeba does not show, such as upScore1 and onCollect, must survive both changes.
    const ObjectView amoebaView = page.setType(4);
    EXPECT_EQ(def.type, "amoeba");
    EXPECT_EQ(amoebaView.events[0].label, "On Exist");
    EXPECT_EQ(def.upScore1, 77);
    EXPECT_EQ(def.onCollect.sound, "gem");

    const ObjectView again = page.setType(2);
    EXPECT_EQ(worlddata::objectFileText(*world), before);
    EXPECT_EQ(again.numbers, pickupView.numbers);
    EXPECT_EQ(again.flags, pickupView.flags);
    EXPECT_EQ(again.events[1].sound, "gem");
    // The event's variant row is its variant count minus one, so onCollect's 3 variants show as
    // row 2.
    EXPECT_EQ(again.events[1].variantRow, 2);
}

// Every type shows the controls and event groups of its row in the layout table.
TEST(ObjectPage, ShowEnablesByTheTypeTable) {
    struct Case {
        int number;
        const char* type;
        std::array<const char*, 4> events;
    };
    const Case cases[] = {
        {1, "start", {"On Start", kNotInUse, kNotInUse, kNotInUse}},
        {2, "finish", {"On Finish", kNotInUse, kNotInUse, kNotInUse}},
        {3, "earth", {"On Dig", kNotInUse, kNotInUse, kNotInUse}},
        {3, "block", {"On Fallhit", "On Push", kNotInUse, kNotInUse}},
        {3, "pickup", {"On Fallhit", "On Collect", kNotInUse, kNotInUse}},
        {3, "enemy", {kNotInUse, kNotInUse, kNotInUse, kNotInUse}},
        {3, "amoeba", {"On Exist", "On Grow", "On Closed", "On Opened"}},
        {3, "ally", {kNotInUse, kNotInUse, kNotInUse, kNotInUse}},
        {3, "growwall_updown", {"On Grow", kNotInUse, kNotInUse, kNotInUse}},
        {3, "slime", {"On Through Above", "On Through Under", kNotInUse, kNotInUse}},
        {3, "transformer", {"On Fallthrough", "On Active", kNotInUse, kNotInUse}},
        {3, "respawn", {"On Spawn", kNotInUse, kNotInUse, kNotInUse}},
        {3, "umwandler", {"On Spawn", kNotInUse, kNotInUse, kNotInUse}},
        {3, "rubble", {kNotInUse, kNotInUse, kNotInUse, kNotInUse}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto world = worldWith({{3, "block"}});
        world->objects[static_cast<std::size_t>(c.number)].type = c.type;
        ObjectPage page(*world);
        // Start is row 0, Finish is row 1, and object 3 is the only other object in use, so row
        // number − 1 selects each case.
        const ObjectView& view = page.selectRow(c.number - 1);
        EXPECT_EQ(view.typeText, c.type);
        // The enabled controls must equal the layout row. Each event group is enabled exactly when
        // its label is not kNotInUse.
        EXPECT_EQ(view.enabled, layoutOf(c.type).controls);
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(view.events[static_cast<std::size_t>(g)].label, c.events[static_cast<std::size_t>(g)]);
            EXPECT_EQ(view.events[static_cast<std::size_t>(g)].enabled, c.events[static_cast<std::size_t>(g)] != std::string(kNotInUse));
        }
    }
    // Spot checks of the table itself.
    EXPECT_FALSE(has(layoutOf("start").controls, Control::Type));
    EXPECT_TRUE(has(layoutOf("start").controls, Control::Variant));
    EXPECT_TRUE(has(layoutOf("block").controls, Control::SetAsBorder));
    EXPECT_FALSE(has(layoutOf("pickup").controls, Control::SetAsBorder));
    EXPECT_TRUE(has(layoutOf("pickup").controls, Control::Activate));
    EXPECT_TRUE(has(layoutOf("enemy").controls, Control::HeadToLeft));
    EXPECT_TRUE(has(layoutOf("transformer").controls, Control::Delay));
    EXPECT_TRUE(has(layoutOf("earth").controls, Control::EarthPictures));
}

TEST(ObjectPage, VariantSelectorKeepsItsChoiceAndFollowsTheSpinButton) {
    auto world = worldWith({{3, "block"}});
    world->objects[3].aniVar = 3;
    world->objects[3].aniPic[3][1] = "gem3";
    ObjectPage page(*world);
    page.selectRow(2);
    // Variant row r shows aniPic[r + 1], so row 2 shows "gem3" as its first picture.
    EXPECT_EQ(page.chooseVariant(2).variantRow, 2);
    EXPECT_EQ(page.view().pictures[0], "gem3");
    page.setFlag(Flag::CanFall, true);
    EXPECT_EQ(page.show().variantRow, 2); // kept after an edit

    // Spinning down lowers aniVar from 3 to 2, shrinks the selector to 2 items and moves the row
    // to the last one, row 1.
    const ObjectView& down = page.spinVariants(false);
    EXPECT_EQ(down.variantItems, 2);
    EXPECT_EQ(down.variantRow, 1);
    EXPECT_EQ(world->objects[3].aniVar, 2);
    // Twelve presses up stop at 9 variants with row 8 selected, and twelve presses down stop at 1.
    for (int i = 0; i < 12; ++i)
        page.spinVariants(true);
    EXPECT_EQ(world->objects[3].aniVar, 9);
    EXPECT_EQ(page.view().variantRow, 8);
    for (int i = 0; i < 12; ++i)
        page.spinVariants(false);
    EXPECT_EQ(world->objects[3].aniVar, 1);
}

TEST(ObjectPage, StatChoosesTheSecondAnimationOfFinishAndTransformer) {
    auto world = worldWith({{3, "transformer"}, {4, "block"}});
    ObjectPage page(*world);
    page.selectRow(2);
    // With Stat on for a transformer, steps, speed and pictures go to the open animation, and
    // aniSteps keeps its 1. Picture row 3 writes picture index 4 of variant 1.
    page.setStat(true);
    page.setSteps(4);
    page.setSpeed(9);
    page.choosePictureRow(3);
    const ObjectView& view = page.setPicture("gem1");
    EXPECT_EQ(view.pictureRow, 3); // the row stays chosen for the next picture
    EXPECT_EQ(world->objects[3].openAniSteps, 4);
    EXPECT_EQ(world->objects[3].openAniSpeed, 9);
    EXPECT_EQ(world->objects[3].openAniPic[1][4], "gem1");
    EXPECT_EQ(world->objects[3].aniSteps, 1);
    EXPECT_TRUE(page.selectRow(1).statOn); // the finish keeps Stat
    EXPECT_FALSE(page.selectRow(3).statOn); // a block sets it Off
}

TEST(ObjectPage, EarthDirectionPictures) {
    auto world = worldWith({{3, "earth"}});
    ObjectPage page(*world);
    page.selectRow(2);
    page.chooseEarthPicture(7); // Up2
    EXPECT_EQ(page.setEarthPicture("gem2").earthPicture, "gem2");
    // Earth choice 7 writes picup[2].
    EXPECT_EQ(world->objects[3].picup[2], "gem2");
}

struct Samples {
    std::set<std::string> names;
    // The returned lambda captures this, so the Samples object must outlive every lookup made from
    // it. A name exists when it is in the set.
    SampleLookup lookup() const {
        return [this](const std::string& name) { return names.count(name) > 0; };
    }
};

TEST(EventSlots, FamilySoundsNeedTheTrailingOneAndEveryVariant) {
    auto world = worldWith({{3, "block"}});
    const Samples samples{{"rock1", "rock2", "fanfare", "nothing", "nothing1"}};
    ObjectPage page(*world);
    page.selectRow(2);
    worlddata::EventSlot& fallhit = world->objects[3].onFallhit;

    // "rock3" is rejected with kSoundNeedsOne and the slot keeps "nothing". "rock1" is accepted
    // and stored as the base "rock" with 1 variant.
    EXPECT_EQ(page.assignSound(1, "rock3", samples.lookup()), std::string(kSoundNeedsOne));
    EXPECT_EQ(fallhit.sound, "nothing");
    EXPECT_EQ(page.assignSound(1, "rock1", samples.lookup()), std::nullopt);
    EXPECT_EQ(fallhit.sound, "rock");
    EXPECT_EQ(fallhit.variants, 1);

    // Variant row 1 means 2 variants, which needs rock1 and rock2, both present. Row 2 would also
    // need rock3, so it fails, and the slot drops back to 1 variant and row 0.
    EXPECT_EQ(page.chooseEventVariants(1, 1, samples.lookup()), std::nullopt);
    EXPECT_EQ(fallhit.variants, 2);
    EXPECT_EQ(page.view().events[0].variantRow, 1);
    EXPECT_EQ(page.chooseEventVariants(1, 2, samples.lookup()), std::string(kMissingVariants));
    EXPECT_EQ(fallhit.variants, 1);
    EXPECT_EQ(page.view().events[0].variantRow, 0);
    // The sample played is the base name plus "1".
    EXPECT_EQ(page.sampleToPlay(1), "rock1");

    page.assignEffect(2, "dust");
    page.assignSound(2, "rock1", samples.lookup());
    page.chooseEventVariants(2, 1, samples.lookup());
    // Blanking resets effect and sound to "nothing" and variants to 1, so the preview then plays
    // "nothing1".
    page.blankEvent(2);
    EXPECT_EQ(world->objects[3].onPush.effect, "nothing");
    EXPECT_EQ(world->objects[3].onPush.sound, "nothing");
    EXPECT_EQ(world->objects[3].onPush.variants, 1);
    EXPECT_EQ(page.sampleToPlay(2), "nothing1");
    EXPECT_EQ(page.assignSound(3, "rock1", samples.lookup()), std::nullopt); // not in use: nothing happens
    EXPECT_EQ(world->objects[3].onClosed.sound, "nothing");
}

TEST(EventSlots, StartAndFinishTakeWholeSampleNames) {
    auto world = worldWith({{3, "earth"}});
    const Samples samples{{"fanfare", "rock1"}};
    ObjectPage page(*world);
    page.selectRow(0);
    // Start stores the whole name "fanfare" with no variant box. Earth's dig slot strips the
    // trailing 1 from "rock1", and "rock1" is played back.
    EXPECT_EQ(page.assignSound(1, "fanfare", samples.lookup()), std::nullopt);
    EXPECT_EQ(world->objects[1].onStart.sound, "fanfare");
    EXPECT_FALSE(page.view().events[0].variantBox);
    EXPECT_EQ(page.sampleToPlay(1), "fanfare");
    page.selectRow(2);
    page.assignSound(1, "rock1", samples.lookup());
    EXPECT_EQ(world->objects[3].onDig.sound, "rock");
    EXPECT_EQ(page.sampleToPlay(1), "rock1");
}

TEST(EventSlots, SlimeUnderSideTakesABaseNameWithoutAVariantBox) {
    auto world = worldWith({{3, "slime"}});
    const Samples samples{{"drip1"}};
    ObjectPage page(*world);
    page.selectRow(2);
    EXPECT_FALSE(page.view().events[1].variantBox);
    EXPECT_TRUE(page.view().events[0].variantBox);
    // The slime's under side strips the trailing 1 like a family sound, even though it shows no
    // variant box.
    page.assignSound(2, "drip1", samples.lookup());
    EXPECT_EQ(world->objects[3].onThroughUnder.sound, "drip");
}

TEST(EventSlots, PlayerBlankKeepsTheVariantCount) {
    worlddata::EventSlot walk{"dust", "step", 3};
    // Blanking a player event keeps its 3 variants. A later family sound resets them to 1.
    blankPlayerEvent(walk);
    EXPECT_EQ(walk.effect, "nothing");
    EXPECT_EQ(walk.sound, "nothing");
    EXPECT_EQ(walk.variants, 3);
    EXPECT_EQ(assignFamilySound(walk, "step1"), std::nullopt);
    EXPECT_EQ(walk.sound, "step");
    EXPECT_EQ(walk.variants, 1);
}

} // namespace
