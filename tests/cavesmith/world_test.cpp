// Opening a world for editing, and drawing its levels: the checks in their order with their
// messages, the linked media folder, and the view's pictures with a missing one reported once.

#include "cavesmith/levelpainter.h"
#include "cavesmith/worldopening.h"
#include "qtapp.h"
#include "scriptedrandom.h"
#include "testworld.h"
#include "worlddata/worldfolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace cavesmith;
using namespace cavesmithtest;

TEST(OpenWorld, EachMissingFileIsNamedInTheOrderOfTheChecks) {
    const struct {
        std::vector<const char*> removed;
        const char* message;
    } cases[] = {
        {{"graphics.dat", "sounds.dat", "color.cfg", "main.cfg"}, "File graphics.dat not found."},
        {{"sounds.dat", "color.cfg", "main.cfg"}, "File sounds.dat not found."},
        {{"color.cfg", "main.cfg"}, "File color.cfg not found."},
        {{"main.cfg"}, "File main.cfg not found."},
        {{}, ""},
    };
    // One game folder serves all cases, and the world is written anew in each, bringing back the
    // files the case before removed.
    TempFolder game("openworld");
    for (const auto& c : cases) {
        writeWorld(game.path(), "W", smallWorld());
        // Files are removed from the end of the check order, one more per case, so each message
        // names the earliest missing file.
        for (const char* file : c.removed)
            fs::remove(worlddata::worldFolder(game.path(), "W") / file);
        const OpenedWorld opened = openWorld(game.path(), "W");
        // An empty message means the world opened.
        EXPECT_EQ(opened.error, c.message);
        if (c.removed.empty()) {
            // One graphics entry per object of the small world.
            EXPECT_EQ(opened.graphics.count(), 8);
            EXPECT_EQ(opened.summary.borderObject, kWall);
        }
    }
    // Names that are no world of the folder find no files.
    for (const char* name : {"Nowhere", "", "..", "../W"})
        EXPECT_EQ(openWorld(game.path(), name).error, "File graphics.dat not found.") << name;
}

TEST(OpenWorld, ALinkedWorldTakesItsMediaFromTheLinkedFolderAndNeedsABorder) {
    TempFolder game("linkedworld");
    writeWorld(game.path(), "Media", smallWorld());
    std::vector<ObjectLines> noBorder = smallWorld();
    // The linked world's own main.cfg marks no border, and its graphics list is removed, so only
    // the linked media folder can supply one.
    noBorder[kWall].border = false;
    writeWorld(game.path(), "Linked", noBorder);
    const fs::path linked = worlddata::worldFolder(game.path(), "Linked");
    fs::remove(linked / "graphics.dat");
    worlddata::writeLink(linked, "Media");
    // The media files come from Media, so the file checks pass until the border check fails.
    OpenedWorld opened = openWorld(game.path(), "Linked");
    EXPECT_EQ(opened.mediaFolder, worlddata::worldFolder(game.path(), "Media"));
    EXPECT_EQ(opened.error, "No Object as border set!");

    // The media world lacks a sound list: refused, although the editor plays no sound.
    fs::remove(worlddata::worldFolder(game.path(), "Media") / "sounds.dat");
    // The sound list is also looked up in the media folder, and that check comes before the border
    // check.
    EXPECT_EQ(openWorld(game.path(), "Linked").error, "File sounds.dat not found.");
}

// Members are built in the order written: the book before the lookup that reports into reports,
// and the surface and the book before the painter.
struct Drawing {
    ObjectSummary summary;
    testsupport::ScriptedRandom random;
    LevelEditor editor;
    platform::PictureBook book;
    std::vector<std::string> reports;
    editorkit::PictureLookup lookup{book, [this](const std::string& text) { reports.push_back(text); }};
    platform::Surface surface{kViewWidth, kViewHeight};
    LevelPainter painter{surface, book, lookup};

    // Objects go to the parsed summary and pictures to the graphics list separately, so a test can
    // leave a picture out.
    Drawing(const std::vector<ObjectLines>& objects, const std::vector<ObjectLines>& pictures)
        : summary(parseObjectSummary("main.cfg", mainCfgText(objects))), editor(summary, random) {
        testsupport::qtApp();
        // The scratch world lasts only until the constructor ends, and its list is loaded and
        // added to the book before then.
        TempFolder game("drawing");
        writeWorld(game.path(), "W", pictures);
        worlddata::GraphicsList list;
        list.load(worlddata::worldFolder(game.path(), "W") / "graphics.dat");
        book.addList(list);
    }
};

TEST(LevelPainter, CellsShowTheirObjectsPicturesUnderTheCamera) {
    Drawing d(smallWorld(), smallWorld());
    d.editor.createLevel(40, 30, kEarth);
    d.editor.palette().setCurrentItem(kGem);
    // Pixel (125, 85) is view cell (3, 2), map (4, 3).
    d.editor.mousePressed(3 * 40 + 5, 2 * 40 + 5, true); // cell (4, 3)
    d.editor.tick({});
    d.painter.drawView(d.editor);
    EXPECT_EQ(d.surface.rgbAt(3 * 40 + 20, 2 * 40 + 20), colourOf("gem"));
    // (20, 200) is view cell (0, 5), map (1, 6) on the edge, so it shows the wall. (300, 300) is
    // map (8, 8) inside, so it shows earth.
    EXPECT_EQ(d.surface.rgbAt(20, 200), colourOf("wall"));
    EXPECT_EQ(d.surface.rgbAt(300, 300), colourOf("earth"));
    EXPECT_TRUE(d.reports.empty());

    d.painter.drawComplete(d.editor); // cells of 12 pixels: cell (4, 3) at (36, 24)
    // The sample is taken at the middle of the 12-pixel cell.
    EXPECT_EQ(d.surface.rgbAt(36 + 6, 24 + 6), colourOf("gem"));
    // The level ends at 40 × 12 = 480 pixels, so x = 490 lies past it.
    EXPECT_EQ(d.surface.rgbAt(40 * 12 + 10, 100), 0x000000u) << "right of the level stays black";
}

TEST(LevelPainter, AMissingPictureIsReportedOnceAndDrawnAsAPlaceholder) {
    std::vector<ObjectLines> pictures = smallWorld();
    pictures.erase(pictures.begin() + kRock); // the list lacks "rock"
    Drawing d(smallWorld(), pictures);
    // Every inner cell is a rock whose picture is missing, so each of the five draws needs that
    // picture many times.
    d.editor.createLevel(20, 15, kRock);
    for (int tick = 0; tick < 5; ++tick) {
        d.editor.tick({});
        d.painter.drawView(d.editor);
    }
    // Five draws over many rock cells still give a single report.
    EXPECT_EQ(d.reports, std::vector<std::string>{"Image 'rock' not found"});
    // The placeholder drawn alone at the origin supplies the pixels to compare with.
    const platform::Surface placeholder = [] {
        platform::Surface s(40, 40);
        s.draw(editorkit::placeholderPicture(), 0, 0);
        return s;
    }();
    // (200, 200) is the corner of view cell (5, 5), map (6, 6), a rock, and two points inside it
    // must match the placeholder.
    EXPECT_EQ(d.surface.rgbAt(200 + 3, 200 + 20), placeholder.rgbAt(3, 20));
    EXPECT_EQ(d.surface.rgbAt(200 + 20, 200 + 20), placeholder.rgbAt(20, 20));
}

} // namespace
