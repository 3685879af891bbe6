// The map tools and the view's tick: painting with the edge rule, picking, undo, the random
// scatter, the camera, the complete view's cells, and what the status bar and the toolbar show.

#include "cavesmith/leveleditor.h"
#include "cavesmith/maprules.h"
#include "scriptedrandom.h"
#include "testworld.h"

#include <gtest/gtest.h>

namespace {

using namespace cavesmith;
using namespace cavesmithtest;

// No direction is held, so a tick with it leaves the camera where it is and only carries out mouse
// actions.
constexpr platform::Steering kNoKeys{};

// An editor with a new level of the small world, filled with earth.
struct Editing {
    // Members are built in the order written, so the summary and the scripted random exist before
    // the editor below is built from them.
    ObjectSummary summary = smallSummary();
    testsupport::ScriptedRandom random;
    LevelEditor editor{summary, random};

    // createLevel puts the border object, kWall, on every edge cell and the fill, kEarth, inside.
    explicit Editing(int sizeX = 20, int sizeY = 15) { editor.createLevel(sizeX, sizeY, kEarth); }
    // A left click on cell (x, y) of the view (counted from 0), carried out by the next tick.
    TickOutcome paintAt(int item, int column, int row) {
        editor.palette().setCurrentItem(item);
        // The pixel is the centre of a 40-pixel cell: column 2 gives x = 100. The mouse moves
        // there before the press, so no later move separates press and tick. A press with true is
        // a paint, not a pick.
        editor.mouseMoved(column * 40 + 20, row * 40 + 20, false);
        editor.mousePressed(column * 40 + 20, row * 40 + 20, true);
        // Nothing is painted until this tick, which also reports what the toolbar may offer.
        return editor.tick(kNoKeys);
    }
    // Map coordinates start at 1. With the camera at (1, 1), view cell (c, r) is map cell (c + 1,
    // r + 1).
    int cell(int x, int y) const { return editor.level().map.at(x, y); }
};

TEST(MapTools, TheEdgeTakesOnlyTheBorderAndTheFinishAndRepaintingChangesNothing) {
    const struct {
        int item;
        bool onEdge;
        bool painted;
    } cases[] = {
        {kWall, true, false}, // the border object is there already: nothing happens
        {kExit, true, true},  {kStart, true, false}, {kSpace, true, false}, {kRock, true, false},
        {kRock, false, true}, {kStart, false, true}, {kSpace, false, true},  {kEarth, false, false},
    };
    // Each case starts from a fresh level marked saved, so changed and undo reflect only this one
    // paint.
    for (const auto& c : cases) {
        Editing e;
        e.editor.markSaved();
        // View cell (0, 0) is map cell (1, 1) on the edge; (2, 2) is inner cell (3, 3).
        const int at = c.onEdge ? 0 : 2;
        e.paintAt(c.item, at, at);
        // A refused or unchanged paint leaves what createLevel put there: kWall on the edge,
        // kEarth inside. For example, kEarth painted inside finds earth already and changes
        // nothing.
        const int expected = c.painted ? c.item : (c.onEdge ? kWall : kEarth);
        EXPECT_EQ(e.cell(at + 1, at + 1), expected) << "item " << c.item << (c.onEdge ? " on the edge" : " inside");
        EXPECT_EQ(e.editor.level().changed, c.painted) << "item " << c.item;
        EXPECT_EQ(e.editor.undoAvailable(), c.painted) << "item " << c.item;
    }
    // Another border object may be painted on the edge as well.
    Editing e;
    // View cell (0, 3) is edge cell (1, 4). The finish replaces the wall there, and then the wall,
    // being the border object, may be painted back.
    e.paintAt(kExit, 0, 3);
    e.paintAt(kWall, 0, 3);
    EXPECT_EQ(e.cell(1, 4), kWall);
}

TEST(MapTools, APickIsLostWhenTheMouseMovesBeforeTheNextTick) {
    Editing e;
    e.paintAt(kRock, 3, 3);
    e.editor.palette().setCurrentItem(kGem);
    // A press with false is a pick. It waits for the tick, and the one-pixel move that follows
    // drops it.
    e.editor.mousePressed(3 * 40 + 5, 3 * 40 + 5, false);
    e.editor.mouseMoved(3 * 40 + 6, 3 * 40 + 5, false);
    EXPECT_FALSE(e.editor.tick(kNoKeys).picked);
    EXPECT_EQ(e.editor.palette().currentItem(), kGem);

    // Pressing again with no move in between lets the tick pick the rock at view (3, 3), map (4,
    // 4), and make it the current item.
    e.editor.mousePressed(3 * 40 + 5, 3 * 40 + 5, false);
    EXPECT_TRUE(e.editor.tick(kNoKeys).picked);
    EXPECT_EQ(e.editor.palette().currentItem(), kRock);
    EXPECT_EQ(e.editor.palette().itemPanelText(), " Item : Rock");
}

TEST(MapTools, DraggingPaintsTheCellUnderTheMouseAtEachTickAndNothingOutsideTheView) {
    Editing e;
    e.editor.palette().setCurrentItem(kRock);
    // True marks the button as held. Pixel 45 is view column 1, map cell 2, so this tick paints
    // (2, 2), and the next, at x = 85, paints (3, 2).
    e.editor.mouseMoved(45, 45, true);
    e.editor.tick(kNoKeys);
    e.editor.mouseMoved(85, 45, true);
    e.editor.tick(kNoKeys);
    // A drag that leaves the view is not followed.
    e.editor.mouseMoved(-30, 45, true);
    // Both positions lie outside the view, the last one 900 pixels down, so the tick paints
    // nothing and (4, 2) keeps its earth.
    e.editor.mouseMoved(45, 900, true);
    e.editor.tick(kNoKeys);
    EXPECT_EQ(e.cell(2, 2), kRock);
    EXPECT_EQ(e.cell(3, 2), kRock);
    EXPECT_EQ(e.cell(4, 2), kEarth);
}

TEST(MapTools, ThreePaintsAndTwoUndosLeaveTheMapOfTheFirstPaint) {
    Editing e;
    // The three paints land on map cells (2, 2), (3, 2) and (4, 2).
    e.paintAt(kRock, 1, 1);
    e.paintAt(kGem, 2, 1);
    e.paintAt(kBigGem, 3, 1);
    // Each undo takes back the latest remaining paint, and the tick after it reports whether
    // another undo is offered.
    e.editor.undo();
    EXPECT_TRUE(e.editor.tick(kNoKeys).canUndo);
    e.editor.undo();
    EXPECT_FALSE(e.editor.tick(kNoKeys).canUndo) << "a third undo is not offered";
    EXPECT_EQ(e.cell(2, 2), kRock);
    EXPECT_EQ(e.cell(3, 2), kEarth);
    EXPECT_EQ(e.cell(4, 2), kEarth);
    EXPECT_TRUE(e.editor.level().changed) << "undo leaves the change mark alone";
}

TEST(MapTools, RandomFillScattersOverInnerCellsOnlyAndKeepsStartAndFinish) {
    const struct {
        int sizeX, sizeY, tries;
    } sizes[] = {{20, 15, 6}, {40, 30, 24}, {80, 60, 96}, {79, 59, 54}};
    for (const auto& size : sizes) {
        Editing e(size.sizeX, size.sizeY);
        e.paintAt(kStart, 1, 1);
        e.paintAt(kExit, 2, 1);
        e.editor.palette().setCurrentItem(kRock);
        // The first tries aim at the start, the finish and the far corner of the inside; the
        // rest come from a generator.
        e.random.add({0, 0, 1, 0, size.sizeX - 3, size.sizeY - 3});
        // Draws are counted from here, after the two paints, so only those made by the fill are
        // compared.
        const int before = e.random.calls;
        e.editor.randomFill();
        // Each try draws two values, one per coordinate.
        EXPECT_EQ(e.random.calls - before, 2 * size.tries) << size.sizeX << " x " << size.sizeY;
        // The start and the finish survive even though the first two tries aim straight at them.
        EXPECT_EQ(e.cell(2, 2), kStart);
        EXPECT_EQ(e.cell(3, 2), kExit);
        EXPECT_EQ(e.cell(size.sizeX - 1, size.sizeY - 1), kRock);
        // Counts the edge cells that no longer hold the border object.
        int edgeChanged = 0;
        for (int x = 1; x <= size.sizeX; ++x)
            for (int y = 1; y <= size.sizeY; ++y)
                if (x == 1 || y == 1 || x == size.sizeX || y == size.sizeY)
                    edgeChanged += e.cell(x, y) != kWall;
        EXPECT_EQ(edgeChanged, 0) << size.sizeX << " x " << size.sizeY;
    }
}

TEST(MapTools, RandomFillWithTheStartOrTheFinishDoesNothing) {
    for (const int item : {kStart, kExit}) {
        Editing e;
        e.editor.markSaved();
        // With the start or the finish as the current item, the fill is refused before it draws a
        // single value or touches the map.
        e.editor.palette().setCurrentItem(item);
        e.editor.randomFill();
        EXPECT_EQ(e.random.calls, 0);
        EXPECT_FALSE(e.editor.level().changed);
        EXPECT_FALSE(e.editor.undoAvailable());
    }
    Editing e;
    e.editor.palette().setCurrentItem(kGem);
    // Only the first try is scripted: 5, 6 gives cell (7, 8).
    e.random.add({5, 6});
    e.editor.randomFill();
    EXPECT_EQ(e.cell(7, 8), kGem);
    EXPECT_TRUE(e.editor.undoAvailable());
}

TEST(MapTools, TheCameraKeepsTheViewInsideTheLevel) {
    Editing e(80, 60);
    platform::Steering rightDown;
    // Right and down are held together for 100 ticks, enough to reach the highest camera position
    // checked below.
    rightDown.right = rightDown.down = true;
    for (int i = 0; i < 100; ++i)
        e.editor.tick(rightDown);
    // The view is 15 x 10 cells (600 x 400 pixels at 40 each), so the highest camera is 80 − 15 +
    // 1 = 66 and 60 − 10 + 1 = 51.
    EXPECT_EQ(e.editor.view().cameraX, 66);
    EXPECT_EQ(e.editor.view().cameraY, 51);
    EXPECT_EQ(e.editor.statusTexts().camera, " Camera Pos : 66 / 51");
    // The last column and row are shown: a paint at the view's bottom right reaches cell (80, 60).
    e.paintAt(kExit, 14, 9);
    EXPECT_EQ(e.cell(80, 60), kExit);
    platform::Steering leftUp;
    leftUp.left = leftUp.up = true;
    for (int i = 0; i < 100; ++i)
        e.editor.tick(leftUp);
    // Going back, the camera stops at 1, the first map cell.
    EXPECT_EQ(e.editor.view().cameraX, 1);
    EXPECT_EQ(e.editor.view().cameraY, 1);
}

TEST(MapTools, SaveAndPlayFollowTheStartAndTheFinishAtTheNextTick) {
    Editing e;
    EXPECT_FALSE(e.editor.tick(kNoKeys).canSave);
    // Neither the start alone nor the finish at the tick that paints it makes saving available.
    EXPECT_FALSE(e.paintAt(kStart, 2, 2).canSave) << "the tick decides before it paints";
    EXPECT_FALSE(e.paintAt(kExit, 4, 2).canSave);
    // The following tick sees both the start and the finish on the map.
    EXPECT_TRUE(e.editor.tick(kNoKeys).canSave);
}

TEST(MapTools, TheDiamondsPanelAddsUpEveryPickupOnTheEdgeToo) {
    Editing e(40, 30);
    // This is a copy of the new level, changed here and handed back through takeLevel.
    EditedLevel level = e.editor.level();
    // Twelve gems in row 5 at 1 diamond each plus two big gems at 5 give 12 + 10 = 22.
    for (int x = 2; x <= 13; ++x)
        level.map.at(x, 5) = kGem;
    level.map.at(1, 7) = kBigGem; // on the edge
    level.map.at(30, 20) = kBigGem;
    level.map.at(9, 9) = kRock;   // a block's diamond line counts nothing
    worlddata::LevelProperties properties;
    properties.level = level.toLeveldata();
    properties.author = "Ann";
    e.editor.takeLevel(properties, level.map, "05", false);
    e.editor.tick(kNoKeys);
    EXPECT_EQ(e.editor.statusTexts().diamonds, " Available Diamonds : 22");
    // Pixel (121, 161) is view cell (3, 4), map (4, 5), one of the gems in row 5.
    e.editor.mouseMoved(3 * 40 + 1, 4 * 40 + 1, false);
    e.editor.tick(kNoKeys);
    EXPECT_EQ(e.editor.statusTexts().cursor, " Cursor Pos : 4 / 5");
    EXPECT_EQ(e.editor.statusTexts().currentItem, " Current Item : Gem");
}

TEST(MapTools, WithoutALevelTheStatusShowsTheCameraAndTheMouseDoesNothing) {
    ObjectSummary summary = smallSummary();
    testsupport::ScriptedRandom random;
    LevelEditor editor(summary, random);
    EXPECT_EQ(editor.statusTexts().diamonds, " Availabe Diamonds : -");
    EXPECT_EQ(editor.statusTexts().currentItem, " Current Item -");
    // With no level, a paint press leaves nothing pending and the tick shows no level.
    editor.mousePressed(50, 50, true);
    const TickOutcome outcome = editor.tick(kNoKeys);
    EXPECT_FALSE(outcome.levelShown);
    EXPECT_EQ(editor.view().pending.kind, PendingKind::none);
    EXPECT_EQ(editor.statusTexts().cursor, " Cursor Pos : 0 / 0");
    EXPECT_EQ(editor.statusTexts().currentItem, " Current Item -");
}

TEST(MapTools, ANewLevelHasTheBorderOnItsEdgeAndTheFillInside) {
    const struct {
        int sizeX, sizeY, edgeCells;
    } sizes[] = {{20, 15, 66}, {80, 60, 276}};
    for (const auto& size : sizes) {
        Editing e(size.sizeX, size.sizeY);
        int border = 0, fill = 0;
        for (int x = 1; x <= size.sizeX; ++x)
            for (int y = 1; y <= size.sizeY; ++y) {
                border += e.cell(x, y) == kWall;
                fill += e.cell(x, y) == kEarth;
            }
        EXPECT_EQ(border, size.edgeCells);
        EXPECT_EQ(fill, size.sizeX * size.sizeY - size.edgeCells);
        // A new level also carries default values, no level number yet, and the camera at the
        // first column.
        const LevelValues& values = e.editor.level().values;
        EXPECT_EQ(values.name, "Enter Levelname here");
        EXPECT_EQ(values.author, "Pim Pimsen");
        EXPECT_EQ(values.pace, 9);
        EXPECT_EQ(values.time, 160);
        EXPECT_EQ(values.diamonds, 10);
        EXPECT_EQ(e.editor.level().number, "none");
        EXPECT_EQ(e.editor.view().cameraX, 1);
    }
}

TEST(MapTools, CompleteViewCellsFitTheLevelIntoTheView) {
    const struct {
        int sizeX, sizeY, side;
    } cases[] = {{40, 30, 12}, {80, 60, 5}, {20, 15, 25}, {80, 15, 6}, {20, 60, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(completeViewCellSize(c.sizeX, c.sizeY), c.side) << c.sizeX << " x " << c.sizeY;
        // The whole level must fit within the view's 600 x 400 pixels.
        EXPECT_LE(c.side * c.sizeX, 600);
        EXPECT_LE(c.side * c.sizeY, 400);
    }
}

TEST(MapTools, TheCompleteViewStopsPaintingPickingAndScrolling) {
    Editing e;
    // The toggle returns whether the complete view is on after the call.
    EXPECT_TRUE(e.editor.toggleCompleteView());
    // A paint press at (85, 85), map (3, 3), and a right scroll are both given while the complete
    // view is on.
    e.editor.mousePressed(85, 85, true);
    platform::Steering right;
    right.right = true;
    EXPECT_TRUE(e.editor.tick(right).completeView);
    EXPECT_FALSE(e.editor.toggleCompleteView());
    e.editor.tick(kNoKeys);
    // Neither the paint nor the scroll took effect, even after the view was switched back and
    // ticked again.
    EXPECT_EQ(e.cell(3, 3), kEarth);
    EXPECT_EQ(e.editor.view().cameraX, 1);
}

} // namespace
