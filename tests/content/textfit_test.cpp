// The texts the game writes on the default content's pictures fit the room the pictures leave
// for them, measured in the fonts the game draws them with: every level's caption on its
// world's level-change card, and every credits line in the ending's panel.

#include "content/art/worldart.h"
#include "content/generator/endingart.h"
#include "content/generator/levelsource.h"
#include "gemtrove/levelgates.h"
#include "platform/fonts.h"
#include "platform/textpainter.h"
#include "tests/platform/qtapp.h"
#include "worlddata/level.h"
#include "worlddata/textfile.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const fs::path kContent = GT_CONTENT_SOURCES;

int lineHeight(const platform::TextStyle& style)
{
    return QFontMetrics(platform::fontFor(style.font, style.size, style.bold)).height();
}

// The caption's three lines start at (218, 358) on the card, 25 pixels apart, written in bold
// 16-point "times new roman" with a shadow 2 pixels down and right of them.
TEST(TextFit, EveryLevelCaptionFitsItsWorldsCard)
{
    testsupport::qtApp();
    platform::TextPainter painter;
    const platform::TextStyle style{.font = "times new roman", .size = 16, .bold = true};
    const int cardRight = art::kCaptionRight + 14 - 4, cardBottom = art::kCaptionBottom + 14 - 4; // inside its frame
    EXPECT_LE(art::kCaptionTop + 2 * 25 + 2 + lineHeight(style), cardBottom);

    const content::Legend legend = content::loadLegend(kContent / "levels" / "legend.txt");
    int levels = 0;
    for (const fs::directory_entry& world : fs::directory_iterator(kContent / "levels")) {
        if (!world.is_directory())
            continue;
        for (int n : content::listLevelSources(world.path())) {
            const content::LevelSource source =
                content::loadLevelSource(world.path() / (worlddata::levelBaseName(n) + ".txt"), legend);
            const game::GateCaption caption{true, world.path().filename().string(), n, source.level.name,
                                            source.level.diamondsToWin};
            for (const std::string& line : {game::captionWorldLine(caption), game::captionLevelLine(caption),
                                            game::captionDiamondsLine(caption)})
                EXPECT_LE(art::kCaptionLeft + 2 + painter.width(line, style), cardRight) << line;
            ++levels;
        }
    }
    EXPECT_GT(levels, 0);
}

// Eight lines are visible at a time, their tops from y 205 to 445 as they scroll, at x 410:
// headings ("#") in bold 18 points, the rest in 16 points.
TEST(TextFit, EveryCreditsLineStaysInsideTheEndingsPanel)
{
    testsupport::qtApp();
    platform::TextPainter painter;
    const platform::TextStyle heading{.font = "times new roman", .size = 18, .bold = true};
    const platform::TextStyle body{.font = "times new roman", .size = 16};
    constexpr int kMargin = 6;
    EXPECT_GE(205, content::kCreditsPanelTop + kMargin);
    EXPECT_LE(445 + lineHeight(heading), content::kCreditsPanelBottom - kMargin);
    EXPECT_GE(410, content::kCreditsPanelLeft + kMargin);

    worlddata::LineReader credits(kContent / "generator" / "credits.txt");
    while (!credits.atEnd()) {
        const std::string& line = credits.next("a credits line");
        const bool isHeading = !line.empty() && line[0] == '#';
        const int width = painter.width(isHeading ? line.substr(1) : line, isHeading ? heading : body);
        EXPECT_LE(410 + width, content::kCreditsPanelRight - kMargin) << line;
    }
}

} // namespace
