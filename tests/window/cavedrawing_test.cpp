// Drawing a frame through a recording canvas: the camera's limits, smooth offsets, the
// background's place, the curtain, the HUD and the score.

#include "recordingcanvas.h"

#include "gemtrove/engine/caveplay.h"
#include "gemtrove/engine/cavedrawing.h"
#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/playhost.h"
#include "gemtrove/engine/random.h"

#include <gtest/gtest.h>

#include <memory>

namespace windowtest {
namespace {

using engine::GameState;

// Object numbers that index level->objects and go into each grid cell's objectNumber; number 0 is
// the empty object.
constexpr int kSteel = 3, kRock = 5;

// Only these names count as images on the recording canvas; "missing-picture", used by object 4,
// is left out on purpose.
const std::vector<std::string> kImages = {
    "blank", "steel", "rock", "earth", "cavepic", "gempic", "clock", "heart", "bg1", "bg2", "gameover",
    "d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "sep", "spark1", "spark2", "boom1", "boom2",
};

// A level of `width` x `height` cells, steel around empty space, at speed 1, already in "prestart".
std::unique_ptr<engine::Level> frameLevel(int width = 20, int height = 15) {
    auto level = std::make_unique<engine::Level>();
    level->properties.mapsizeX = width;
    level->properties.mapsizeY = height;
    level->properties.speed = 1;
    level->properties.finetuning = 0;
    level->properties.timeLeft = 100;
    level->properties.diamondsToWin = 12;
    auto& objects = level->objects;
    objects[0].type = "empty";
    objects[0].aniPic[1][1] = "blank";
    objects[kSteel].exists = true;
    objects[kSteel].type = "block";
    objects[kSteel].aniPic[1][1] = "steel";
    objects[kRock].exists = true;
    objects[kRock].type = "block";
    objects[kRock].canFall = true;
    objects[kRock].aniPic[1][1] = "rock";
    objects[4].exists = true;
    objects[4].type = "earth";
    // This name is not in kImages, so GameOverPauseAndMissingPictures can check that a cell whose
    // picture is unknown draws nothing.
    objects[4].aniPic[1][1] = "missing-picture";
    auto& hud = level->hudSection;
    hud.cave = "cavepic";
    hud.diamonds = "gempic";
    hud.time = "clock";
    hud.lives = "heart";
    for (int d = 0; d <= 9; ++d)
        hud.numbers[d] = "d" + std::to_string(d);
    hud.numbers[10] = "sep";
    // Two background steps; state.bgFrame picks which picture is drawn, so bgFrame 2 draws "bg2".
    level->background.aniSteps = 2;
    level->background.pictures[1] = "bg1";
    level->background.pictures[2] = "bg2";
    // Grid coordinates run from 1 to width and 1 to height, and the steel ring sits on those outer
    // rows and columns.
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y)
            level->startGrid.at(x, y).objectNumber = (x == 1 || y == 1 || x == width || y == height) ? kSteel : 0;
    engine::setPaceValues(*level);
    engine::restartLevel(*level);
    // Set after restartLevel so that neither the curtain nor the HUD shifts the frame; each test
    // changes only what it checks.
    level->state.gameState = GameState::prestart;
    level->state.curtainOffset = 0;
    level->state.hudY = 0;
    return level;
}

// levelLoaded runs before the calls are cleared, so frame() returns only the draw calls of one
// cave-and-score frame, with the flip last.
struct Drawing {
    RecordingCanvas canvas{kImages};
    engine::CaveDrawing cave{canvas};
    std::vector<Drawn> frame(engine::Level& level) {
        cave.levelLoaded(level);
        canvas.calls.clear();
        cave.drawCave(level);
        cave.drawScoreAndFlip(level);
        return canvas.calls;
    }
};

// Cells are 40 pixels wide, and the camera's cell is drawn at pixel 0.
TEST(CaveDrawing, DrawsTheVisibleCellsUpToTheCameraLimits) {
    struct Case {
        int width, height, cameraX, cameraY;
        int columns, rows;
    };
    // 21 x 16 cells while the camera can still move on; one column or row less at the right or
    // bottom limit (mapsize - 19, mapsize - 14).
    const Case cases[] = {
        {80, 60, 30, 23, 21, 16},
        {80, 60, 61, 23, 20, 16},
        {80, 60, 30, 46, 21, 15},
        {20, 15, 1, 1, 20, 15},
    };
    for (const Case& c : cases) {
        auto level = frameLevel(c.width, c.height);
        // Fills the whole 80 x 60 area and covers the steel ring as well, so each visible cell
        // draws one rock. In the 20 x 15 case, the rocks past the map size must not show.
        for (int x = 1; x <= 80; ++x)
            for (int y = 1; y <= 60; ++y)
                level->cave.at(x, y).objectNumber = kRock;
        // The camera fields are 8-bit, so these cases stay below 128.
        level->state.cameraX = static_cast<std::int8_t>(c.cameraX);
        level->state.cameraY = static_cast<std::int8_t>(c.cameraY);
        Drawing drawing;
        drawing.frame(*level);
        const auto rocks = drawing.canvas.named("rock");
        EXPECT_EQ(static_cast<int>(rocks.size()), c.columns * c.rows) << c.width << "x" << c.height;
        int right = 0, bottom = 0;
        for (const Drawn& d : rocks) {
            right = std::max(right, d.x);
            bottom = std::max(bottom, d.y);
        }
        // For example, at camera 61 on an 80-wide map, 20 columns put the rightmost rock at 19 *
        // 40 = 760.
        EXPECT_EQ(right, (c.columns - 1) * 40);
        EXPECT_EQ(bottom, (c.rows - 1) * 40);
    }
}

// Sends CavePlay's per-tick drawing into the same CaveDrawing, so each tick's calls land on the
// recording canvas.
class RecordingHost : public engine::PlayHost {
public:
    explicit RecordingHost(engine::CaveDrawing& cave) : cave_(cave) {}
    void drawCave(const engine::Level& level) override { cave_.drawCave(level); }
    void drawScoreAndFlip(const engine::Level& level) override { cave_.drawScoreAndFlip(level); }

private:
    engine::CaveDrawing& cave_;
};

TEST(CaveDrawing, AFallingRockIsDrawnNearerItsNewCellAtEachQuarterPoint) {
    auto level = frameLevel();
    level->startGrid.at(5, 5).objectNumber = kRock; // falls into (5, 6), lands on (5, 8)
    level->startGrid.at(5, 8).objectNumber = kSteel;
    // frameLevel already ran restartLevel, so the grid with the rock and the steel is copied in by
    // hand.
    level->cave = level->startGrid;
    Drawing drawing;
    RecordingHost host(drawing.cave);
    engine::Random random(1);
    engine::AudioSetup audio;
    engine::CavePlay play(*level, random, audio, &host);
    drawing.cave.levelLoaded(*level);

    std::vector<int> rockY;
    // Eight ticks at speed 1: four quarter steps into row 6, then four more toward row 7. The rock
    // stops there on the steel in row 8.
    for (int tick = 0; tick < 8; ++tick) {
        drawing.canvas.calls.clear();
        // One game tick. CavePlay draws the frame through the host.
        play.DXTimerTimer({});
        const auto rocks = drawing.canvas.named("rock");
        ASSERT_EQ(rocks.size(), 1u);
        EXPECT_EQ(rocks[0].x, 4 * 40);
        rockY.push_back(rocks[0].y);
    }
    // Row 6 is drawn at y = 200 (camera row 1): 30, 20, 10 and 0 pixels above it, one quarter a tick.
    EXPECT_EQ(std::vector<int>(rockY.begin(), rockY.begin() + 4), (std::vector<int>{170, 180, 190, 200}));
    // Row 7 is at (7 - 1) * 40 = 240, reached on the eighth tick.
    EXPECT_EQ(std::vector<int>(rockY.begin() + 4, rockY.end()), (std::vector<int>{210, 220, 230, 240}));
}

TEST(CaveDrawing, BackgroundMovesAtHalfTheCameraSpeedRoundingHalvesToEven) {
    struct Case {
        int cell, shake, pixel, position;
    };
    // The cases fit minus half of cell * 40 + shake - pixel, with halves rounded to even. In the
    // last one, 1200 + 3 + 40 = 1243, half of it is 621.5, and that becomes 622.
    const Case cases[] = {
        {1, 0, 0, -20},   // 40 / 2
        {1, 0, -10, -25}, // 50 / 2
        {1, 0, -5, -22},  // 22.5 rounds to the even 22
        {1, 0, -15, -28}, // 27.5 rounds to the even 28
        {1, -1, 0, -20},  // 19.5 rounds to 20
        {30, 3, -40, -622},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::backgroundPosition(c.cell, c.shake, c.pixel), c.position)
            << c.cell << " " << c.shake << " " << c.pixel;

    // With the camera at cell 1, pixel -5 gives x -22 and pixel -10 gives y -25, as in the third
    // and second cases.
    auto level = frameLevel();
    level->state.bgFrame = 2;
    level->state.cameraPixelX = -5;
    level->state.cameraPixelY = -10;
    Drawing drawing;
    drawing.frame(*level);
    const auto drawn = drawing.canvas.of(Drawn::tiled);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].name, "bg2");
    EXPECT_EQ(drawn[0].x, -22);
    EXPECT_EQ(drawn[0].y, -25);

    // A background picture named "blank" is not drawn at all.
    level->background.pictures[2] = "BLANK";
    Drawing blank;
    blank.frame(*level);
    EXPECT_TRUE(blank.canvas.of(Drawn::tiled).empty());
}

// While building up ("aufbau"), the curtain offset and the shake add to every cave x. The HUD
// clock stays at the same x 630 it has in the HUD test.
TEST(CaveDrawing, TheCurtainShiftsTheCaveButNotTheHud) {
    auto level = frameLevel();
    level->state.gameState = GameState::aufbau;
    level->state.curtainOffset = 655;
    level->state.shakeX = 4;
    Drawing drawing;
    drawing.frame(*level);
    const auto steel = drawing.canvas.named("steel");
    int left = 10000;
    for (const Drawn& d : steel)
        left = std::min(left, d.x);
    // The leftmost steel column is cell 1, at pixel 0 before the shift, so it lands at 655 + 4.
    EXPECT_EQ(left, 655 + 4);
    EXPECT_EQ(drawing.canvas.named("clock").at(0).x, 630);
}

TEST(CaveDrawing, HudShowsItsFieldsDigitByDigit) {
    struct Case {
        std::int32_t value;
        int digits[3];
    };
    // A 3-digit field: the first character above 99, the second-to-last above 9, the last.
    const Case cases[] = {{4711, {4, 1, 1}}, {1234, {1, 3, 4}}, {7, {0, 0, 7}}, {42, {0, 4, 2}}, {999, {9, 9, 9}}};
    for (const Case& c : cases)
        for (int place = 0; place < 3; ++place)
            EXPECT_EQ(engine::hudDigit(c.value, 2 - place), c.digits[place]) << c.value;

    auto level = frameLevel();
    engine::PlayState& s = level->state;
    // The HUD pictures are drawn at hudY + 10, so -20 puts them on the y = -10 row picked out
    // below.
    s.hudY = -20;
    s.timeRemaining = 1234;
    s.diamondsCollected = 7;
    // The lives field has one digit, and 12 is shown as 9.
    s.lives = 12; // shown as 9
    Drawing drawing;
    // World 3 and level 14 appear after the cave picture as 0 3, the separator, then 1 4.
    drawing.cave.setWorldNumber(3);
    drawing.cave.setLevelNumber(14);
    drawing.frame(*level);
    std::vector<std::pair<std::string, int>> hud;
    for (const Drawn& d : drawing.canvas.of(Drawn::picture))
        if (d.y == -10)
            hud.emplace_back(d.name, d.x);
    // After the gem: 7 collected as 0 0 7, the separator, then the 12 to win from frameLevel as 0
    // 1 2. The clock's 1234 shows as 1 3 4.
    const std::vector<std::pair<std::string, int>> expected = {
        {"cavepic", 300}, {"d0", 327}, {"d3", 345},  {"sep", 366},   {"d1", 382}, {"d4", 402},
        {"gempic", 444},  {"d0", 475}, {"d0", 495},  {"d7", 515},    {"sep", 535}, {"d0", 555},
        {"d1", 575},      {"d2", 595}, {"clock", 630}, {"d1", 660},  {"d3", 680}, {"d4", 700},
        {"heart", 740},   {"d9", 766},
    };
    EXPECT_EQ(hud, expected);
}

TEST(CaveDrawing, ScoreIsPaddedToSevenDigitsInBlackThenTheTextColour) {
    struct Case {
        std::int32_t score;
        const char* text;
    };
    // Scores are padded with zeros to seven digits; a longer score is shown in full.
    const Case cases[] = {{4711, "0004711"}, {0, "0000000"}, {12345678, "12345678"}};
    for (const Case& c : cases) {
        auto level = frameLevel();
        level->state.displayedScore = c.score;
        // With hudY -30, the score text sits at y -16, and its black copy sits 2 pixels left of
        // and above it.
        level->state.hudY = -30;
        Drawing drawing;
        drawing.cave.setTextColour(0xFFD65A);
        drawing.frame(*level);
        const auto texts = drawing.canvas.of(Drawn::text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].name, c.text);
        EXPECT_EQ(std::tie(texts[0].x, texts[0].y, texts[0].colour), std::make_tuple(168, -18, 0u));
        EXPECT_EQ(std::tie(texts[1].x, texts[1].y, texts[1].colour), std::make_tuple(170, -16, 0xFFD65Au));
        EXPECT_EQ(texts[1].font, "arial black");
        EXPECT_EQ(texts[1].size, 14);
        // drawScoreAndFlip ends the frame with the flip, after the score.
        EXPECT_EQ(drawing.canvas.calls.back().kind, Drawn::flip);
    }
}

TEST(CaveDrawing, GameOverPauseAndMissingPictures) {
    auto level = frameLevel();
    level->state.gameState = GameState::gameover;
    level->state.paused = true;
    level->cave.at(4, 4).objectNumber = 4; // its picture is not in the image list
    Drawing drawing;
    drawing.cave.setTextColour(0x123456);
    drawing.frame(*level);
    const auto gameover = drawing.canvas.named("gameover");
    ASSERT_EQ(gameover.size(), 1u);
    // The game-over picture is drawn once, at a fixed place, whatever the camera is.
    EXPECT_EQ(std::tie(gameover[0].x, gameover[0].y), std::make_tuple(250, 270));
    const auto pause = drawing.canvas.named("PAUSE");
    ASSERT_EQ(pause.size(), 2u);
    // Here the black copy sits 2 pixels right of and below the coloured text, the other way round
    // from the score.
    EXPECT_EQ(std::make_tuple(pause[0].x, pause[0].y, pause[0].colour), std::make_tuple(336, 252, 0u));
    EXPECT_EQ(std::make_tuple(pause[1].x, pause[1].y, pause[1].colour), std::make_tuple(334, 250, 0x123456u));
    EXPECT_EQ(pause[1].size, 24);
    // Object 4's picture is unknown, so nothing is drawn for its cell and the frame still
    // completes.
    EXPECT_TRUE(drawing.canvas.named("missing-picture").empty());
}

TEST(CaveDrawing, EffectsAndExplosionsDrawOverTheirCells) {
    auto level = frameLevel();
    level->effects.entries[2].exists = true;
    level->effects.entries[2].name = "spark";
    level->effects.entries[2].middleX = 30;
    level->effects.entries[2].middleY = 10;
    level->effects.entries[2].aniPic[2] = "spark2";
    // Explosion type 2, frame 1.
    level->explosion.pictures[2][1] = "boom1";
    engine::EffectCell& effect = level->effectCells.at(3, 4);
    effect.active = true;
    effect.effect = 2;
    // The cell's frame 2 picks the entry's aniPic[2], "spark2".
    effect.frame = 2;
    engine::ExplosionCell& explosion = level->explosions.at(3, 4);
    explosion.exploding = true;
    explosion.explosionType = 2;
    explosion.frame = 1;
    Drawing drawing;
    drawing.frame(*level);
    // Cell (3, 4) lies at (80, 120) with the camera at (1, 1).
    const auto spark = drawing.canvas.named("spark2");
    ASSERT_EQ(spark.size(), 1u);
    // The effect picture is centred on the cell's middle: its middle point (30, 10) goes to the
    // cell centre, 20 pixels in, giving (70, 130).
    EXPECT_EQ(std::tie(spark[0].x, spark[0].y), std::make_tuple(80 - 30 + 20, 120 - 10 + 20));
    const auto boom = drawing.canvas.named("boom1");
    ASSERT_EQ(boom.size(), 1u);
    // The explosion picture starts at the cell's own corner.
    EXPECT_EQ(std::tie(boom[0].x, boom[0].y), std::make_tuple(80, 120));
}

} // namespace
} // namespace windowtest
