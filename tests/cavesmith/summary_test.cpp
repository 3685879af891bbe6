// The object summary the editor reads from "main.cfg", and the palette built from it.

#include "cavesmith/palette.h"
#include "testworld.h"
#include "worlddata/fileerror.h"

#include <gtest/gtest.h>

namespace {

using cavesmith::ObjectSummary;
using cavesmith::parseObjectSummary;
using namespace cavesmithtest;

// Every field is checked for all eight objects of the small world, including the diamond values of
// the two pickups.
TEST(ObjectSummary, ReadsTypesNamesPicturesBorderAndDiamondValues) {
    const ObjectSummary summary = smallSummary();
    EXPECT_EQ(summary.definedCount, 8) << "the [0] section counts as well";
    struct Expected {
        int object;
        const char* type;
        const char* name;
        const char* picture;
        int upDiamonds;
    };
    const Expected expected[] = {
        {kSpace, "empty", "Space", "blank", 0}, {kStart, "start", "Start", "start", 0},
        {kExit, "finish", "Exit", "exit", 0},   {kEarth, "earth", "Earth", "earth", 0},
        {kWall, "block", "Wall", "wall", 0},    {kRock, "block", "Rock", "rock", 0},
        {kGem, "pickup", "Gem", "gem", 1},      {kBigGem, "pickup", "Big Gem", "biggem", 5},
    };
    for (const Expected& e : expected) {
        const cavesmith::blamich& object = summary.objectList[e.object];
        EXPECT_TRUE(object.defined) << e.object;
        EXPECT_EQ(object.type, e.type) << e.object;
        EXPECT_EQ(object.name, e.name) << e.object;
        EXPECT_EQ(object.picture, e.picture) << e.object;
        EXPECT_EQ(object.upDiamonds, e.upDiamonds) << e.object;
    }
    // Number 8 has no section, so its entry stays undefined.
    EXPECT_FALSE(summary.objectList[8].defined);
    // The object written with BorName, the wall, becomes the border.
    EXPECT_EQ(summary.borderObject, kWall);
    EXPECT_TRUE(summary.hasBorder());
}

TEST(ObjectSummary, TheLaterBorderSectionWinsAndWithoutOneTheWorldCannotBeEdited) {
    std::vector<ObjectLines> objects = smallWorld();
    // A second border object is added after the wall, and the later one, 9, becomes the border.
    objects.push_back({9, "block", "Second Wall", "wall2", true});
    // The game's exploding-cell placeholder is skipped, border mark and all.
    objects.push_back({149, "block", "Placeholder", "x", true});
    ObjectSummary summary = parseObjectSummary("main.cfg", mainCfgText(objects));
    EXPECT_EQ(summary.borderObject, 9);
    EXPECT_FALSE(summary.objectList[149].defined);
    // This is the eight small-world objects plus 9; the skipped 149 is not counted.
    EXPECT_EQ(summary.definedCount, 9);

    // Clearing every border mark leaves no BorName line in the text, so hasBorder is false.
    for (ObjectLines& object : objects)
        object.border = false;
    summary = parseObjectSummary("main.cfg", mainCfgText(objects));
    EXPECT_FALSE(summary.hasBorder());
}

TEST(ObjectSummary, MalformedFilesNameTheProblem) {
    // A valid set of object sections that several faulty cases extend.
    const std::string objects = mainCfgText(smallWorld());
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"no player section end", "[Player]\r\nRun Left 1 : blank\r\n", "On Walk"},
        {"a header above 200", objects + "[201]\r\nType : block\r\n", "object number 201 is above 200"},
        {"no header where a section starts", "On Walk : a;b;1;\r\nType : block\r\n", "expected an object section header"},
        {"a section cut short", objects + "[9]\r\nType : block\r\nName : Cut\r\n", "file ends early"},
        {"a diamond value that is no number", objects + "[9]\r\nType : pickup\r\nName : Odd\r\nAni_Var : 1\r\n"
                                                          "Ani_Steps : 1\r\nAni_Speed : 1\r\nAni_Pic1 (1) : x\r\n"
                                                          "upDiamonds : lots\r\n",
         "upDiamonds \"lots\" is not a number"},
    };
    // Each text must make the parser throw a FileError whose message contains the expected
    // fragment. A player section missing its On Walk line is named by that key, and 201 lies above
    // the highest number, 200.
    for (const auto& c : cases) {
        try {
            parseObjectSummary("main.cfg", c.text);
            // Reached only when the parser accepted the text.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const worlddata::FileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

// A world of 14 objects, 0 to 13.
ObjectSummary fourteenObjects() {
    // Six blocks, 8 to 13, are added, none with a diamond line, giving fourteen numbers with no
    // gap.
    std::vector<ObjectLines> objects = smallWorld();
    for (int n = 8; n <= 13; ++n)
        objects.push_back({n, "block", "Object " + std::to_string(n), "pic" + std::to_string(n)});
    return parseObjectSummary("main.cfg", mainCfgText(objects));
}

// Returns the object number of each palette slot in order, with −1 for an empty slot.
std::vector<int> slotObjects(const cavesmith::Palette& palette) {
    std::vector<int> objects;
    for (const cavesmith::PaletteSlot& slot : palette.slotList())
        objects.push_back(slot.object);
    return objects;
}

TEST(Palette, ShowsTenDefinedObjectsInOrderAndScrollsTwoNumbersARow) {
    const ObjectSummary summary = fourteenObjects();
    cavesmith::Palette palette(summary);
    // reset shows the first row and makes object 0 current.
    palette.reset();
    EXPECT_EQ(slotObjects(palette), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(palette.slotList()[0].current);
    EXPECT_EQ(palette.itemPanelText(), " Item : Space");

    EXPECT_FALSE(palette.scrollUp());
    // The sums in these comments use the row before each call. With ten slots and two numbers per
    // row, rows 1 and 2 may move on, but row 3 already puts the last object, 13, in the last slot.
    // So the third call is refused and the row stays 3.
    EXPECT_TRUE(palette.scrollDown());  // 1 x 2 + 8 < 14
    EXPECT_TRUE(palette.scrollDown());  // 2 x 2 + 8 < 14
    EXPECT_FALSE(palette.scrollDown()); // 3 x 2 + 8 = 14
    EXPECT_EQ(palette.paletteRow(), 3);
    // Row 3 starts (3 − 1) × 2 = 4 objects in.
    EXPECT_EQ(slotObjects(palette), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));

    // Slot 2 of row 3 holds object 6, the Gem.
    palette.clickSlot(2);
    EXPECT_EQ(palette.currentItem(), 6);
    EXPECT_EQ(palette.itemPanelText(), " Item : Gem");
    EXPECT_TRUE(palette.slotList()[2].current);
    EXPECT_EQ(palette.slotList()[2].caption, "Gem");
    EXPECT_EQ(palette.slotList()[2].picture, "gem");
}

TEST(Palette, GapsAreSkippedAndEmptySlotsSayNoneAndDoNothing) {
    std::vector<ObjectLines> objects = smallWorld();
    // Object 40 follows 7 with nothing defined in between.
    objects.push_back({40, "block", "Far Away", "far"});
    const ObjectSummary summary = parseObjectSummary("main.cfg", mainCfgText(objects));
    cavesmith::Palette palette(summary);
    palette.reset();
    // The gap is closed up, and the tenth slot, with no object left to show, holds −1.
    EXPECT_EQ(slotObjects(palette), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 40, -1}));
    EXPECT_EQ(palette.slotList()[9].caption, "None");
    // Clicking the empty slot keeps the current item at 0.
    palette.clickSlot(9);
    EXPECT_EQ(palette.currentItem(), 0);
}

} // namespace
