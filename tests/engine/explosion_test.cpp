// Explosions and effect animations: the ring pattern and what stops it, the start object's and
// the player's explosions and their timing, spawned objects, shake, and the effect frames.

#include "testgame.h"

#include "gemtrove/engine/explosion.h"

#include <gtest/gtest.h>

#include <set>

using namespace enginetest;
using engine::GameState;
using engine::Motion;

namespace {

// Runs one tick of the engine's explosion and effect pass on the game's cave context, so tests can
// advance explosions tick by tick without calling step().
void explosionPass(TestGame& game) { engine::explosionAndEffectPass(game.play().context()); }

// Ticks of the explosion pass until no cell of the map explodes any more.
int ticksUntilCalm(TestGame& game) {
    // Counts the passes run until no cell is exploding or pending; a cell that has been ordered
    // but not yet started still counts as active and keeps the loop going.
    int ticks = 0;
    // Scans the whole map after each pass and stops at the first cell whose explosion is running
    // or still pending.
    auto exploding = [&] {
        for (int x = 1; x <= game.level().width(); ++x)
            for (int y = 1; y <= game.level().height(); ++y)
                if (game.level().explosions.at(x, y).exploding || game.level().explosions.at(x, y).pending)
                    return true;
        return false;
    };
    // The cap of 1000 ticks stops a test from hanging if some cell never calms; in that case the
    // function returns 1000.
    while (exploding() && ticks < 1000) {
        explosionPass(game);
        ++ticks;
    }
    return ticks;
}

// One radius case: the map before the explosion and the map after a single pass, where 'x' marks a
// cell that was destroyed and is exploding now.
struct PatternCase {
    const char* name;
    int radius;
    std::vector<std::string> before; // the bomb 'B' in the middle; steel '#' is never destroyed
    std::vector<std::string> after;  // 'x': destroyed, exploding now
};

class ExplosionPattern : public testing::TestWithParam<PatternCase> {};

// Sets the radius on the definition of 'B', orders an explosion at the bomb's cell (5, 5) in the
// middle of the 9 x 9 map, runs one pass and compares the whole map.
TEST_P(ExplosionPattern, DestroysTheRingsItReaches) {
    const PatternCase& c = GetParam();
    TestGame game(c.before);
    // The radius is narrowed to the field's std::int8_t, and 9 still fits in it.
    game.object('B').radius = static_cast<std::int8_t>(c.radius);
    engine::orderExplosion(game.play().context(), 5, 5);
    explosionPass(game);
    EXPECT_EQ(game.cave(), rows(c.after));
}

// Earth all round the bomb at (5, 5).
const std::vector<std::string> kEarth = {"#########", "#.......#", "#.......#", "#.......#", "#...B...#",
                                         "#.......#", "#.......#", "#.......#", "#########"};

// The expected maps give the rule. Radius 1 takes the centre and its four side neighbours. Radius
// 2 adds the diagonals, even where both sides are steel. Radius 3 adds the cells two away in a
// straight line, unless steel stands between. Radius 4 adds the cells one across and two along. A
// radius of 9 gives the same map as 4.
INSTANTIATE_TEST_SUITE_P(Explosions, ExplosionPattern, testing::Values(
    PatternCase{"radius_0_only_the_centre", 0, kEarth,
                {"#########", "#.......#", "#.......#", "#.......#", "#...x...#",
                 "#.......#", "#.......#", "#.......#", "#########"}},
    PatternCase{"radius_1_leaves_steel", 1,
                {"#########", "#.......#", "#.......#", "#.......#", "#...B#..#",
                 "#.......#", "#.......#", "#.......#", "#########"},
                {"#########", "#.......#", "#.......#", "#...x...#", "#..xx#..#",
                 "#...x...#", "#.......#", "#.......#", "#########"}},
    PatternCase{"radius_2_corners_do_not_need_the_sides", 2,
                {"#########", "#.......#", "#.......#", "#.......#", "#..#B...#",
                 "#....#..#", "#.......#", "#.......#", "#########"},
                {"#########", "#.......#", "#.......#", "#..xxx..#", "#..#xx..#",
                 "#..xx#..#", "#.......#", "#.......#", "#########"}},
    PatternCase{"radius_3_stops_behind_steel", 3,
                {"#########", "#.......#", "#.......#", "#.......#", "#...B#..#",
                 "#.......#", "#.......#", "#.......#", "#########"},
                {"#########", "#.......#", "#...x...#", "#..xxx..#", "#.xxx#..#",
                 "#..xxx..#", "#...x...#", "#.......#", "#########"}},
    PatternCase{"radius_4_outer_cells_need_both_cells_before", 4,
                {"#########", "#.......#", "#.......#", "#..#....#", "#...B#..#",
                 "#.......#", "#.......#", "#.......#", "#########"},
                {"#########", "#.......#", "#...x...#", "#..#xxx.#", "#.xxx#..#",
                 "#.xxxxx.#", "#..xx...#", "#.......#", "#########"}},
    PatternCase{"radius_above_4_acts_as_4", 9,
                {"#########", "#.......#", "#.......#", "#..#....#", "#...B#..#",
                 "#.......#", "#.......#", "#.......#", "#########"},
                {"#########", "#.......#", "#...x...#", "#..#xxx.#", "#.xxx#..#",
                 "#.xxxxx.#", "#..xx...#", "#.......#", "#########"}},
    PatternCase{"radius_4_open", 4, kEarth,
                {"#########", "#.......#", "#..xxx..#", "#.xxxxx.#", "#.xxxxx.#",
                 "#.xxxxx.#", "#..xxx..#", "#.......#", "#########"}}),
    [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

// Ordering an explosion stops the falling cell's motion and records the spawn on that cell at
// once, before any pass runs. After the cells calm, every destroyed cell holds a diamond, the
// empty cell below the bomb included, while the steel to its right and the earth outside the ring
// stay.
TEST(Explosions, DestroyedCellsTakeTheSpawnAndStopMoving) {
    // Type 1, radius 1, spawning diamonds: the steel stays, the rest becomes diamonds.
    TestGame game({"#####", "#.o.#", "#.B##", "#. .#", "#####"});
    game.object('B').radius = 1;
    game.object('B').spawn = static_cast<std::int8_t>(TestGame::number('*'));
    game.object('o').destroyableExp1 = true;
    game.cell(3, 2).motion = Motion::falling;
    engine::orderExplosion(game.play().context(), 3, 3);
    EXPECT_EQ(game.cell(3, 2).motion, Motion::none);
    EXPECT_EQ(game.level().explosions.at(3, 2).spawnObject, TestGame::number('*'));
    ticksUntilCalm(game);
    EXPECT_EQ(game.cave(), rows({"#####", "#.*.#", "#**##", "#.*.#", "#####"}));
}

// Each of the three explosion types picks its own entry of the sounds table, where index 0 is
// unused. Types 1 and 3 shake the screen, type 2 does not. The test accepts any one of four shake
// pairs.
TEST(Explosions, OrderQueuesTheTypesSoundAndShakesUnlessType2) {
    for (int type = 1; type <= 3; ++type) {
        TestGame game({"#####", "#...#", "#.B.#", "#...#", "#####"}, 1, 0, 11);
        game.level().explosion.sounds = {"", "boom1", "boom2", "boom3"};
        game.object('B').explosionType = static_cast<std::int8_t>(type);
        engine::orderExplosion(game.play().context(), 3, 3);
        // Column 3 is 8 left of the camera's centre: pan -40; no variant number.
        EXPECT_EQ(game.queuedSounds(), std::vector<std::string>{"boom" + std::to_string(type) + "@-40"});
        const std::pair<int, int> shake{game.state().shakeX, game.state().shakeY};
        if (type == 2) {
            EXPECT_EQ(shake, std::make_pair(0, 0));
        } else {
            const std::set<std::pair<int, int>> shakes = {{20, 20}, {-20, 20}, {0, 20}, {20, 0}};
            EXPECT_TRUE(shakes.contains(shake)) << shake.first << "," << shake.second;
        }
    }
}

// With radius 1 the player above the bomb is only marked pending for types 1 and 3, while the
// earth to the bomb's left is marked pending for every type.
TEST(Explosions, OnlyObjectsDestroyableByTheTypeGo) {
    // The player is destroyed by types 1 and 3 only; earth by all.
    for (int type = 1; type <= 3; ++type) {
        TestGame game({"#####", "#.P.#", "#.B.#", "#...#", "#####"});
        game.object('B').explosionType = static_cast<std::int8_t>(type);
        game.object('B').radius = 1;
        engine::orderExplosion(game.play().context(), 3, 3);
        EXPECT_EQ(game.level().explosions.at(3, 2).pending, type != 2) << type;
        EXPECT_TRUE(game.level().explosions.at(2, 3).pending) << type;
    }
}

// The two bombs are two cells apart, so their radius-1 rings share the cell (3, 2). The second
// order overwrites that cell's type and spawn. The steel at (1, 2), inside the first bomb's ring,
// is never marked.
TEST(Explosions, LastOrderOnACellDecidesItsTypeAndSpawn) {
    TestGame game({"#######", "#B.B..#", "#.....#", "#######"});
    game.object('B').radius = 1;
    game.object('B').spawn = 7;
    engine::orderExplosion(game.play().context(), 2, 2);
    game.object('B').explosionType = 3;
    game.object('B').spawn = 6;
    engine::orderExplosion(game.play().context(), 4, 2);
    const engine::ExplosionCell& shared = game.level().explosions.at(3, 2);
    EXPECT_TRUE(shared.pending);
    EXPECT_EQ(shared.explosionType, 3);
    EXPECT_EQ(shared.spawnObject, 6);
    EXPECT_EQ(game.level().explosions.at(1, 2).pending, false); // steel
}

// The map fills the whole grid, so rings at the edges reach past it. Row 0 and column 0 of the
// explosion grid must stay unmarked. Cells inside, one step diagonally from the explosions at (2,
// 2) and (79, 59), are still marked.
TEST(Explosions, PatternCellsBeyondTheGridAreSkipped) {
    // An 80 x 60 map of earth: radius-4 explosions at the grid's corners name cells in
    // columns and rows 0, -1, 81, 82, 61 and 62.
    std::vector<std::string> map(60, std::string(80, '.'));
    TestGame game(map);
    // Earth itself is given the radius, because each order here starts on an earth cell.
    game.object('.').radius = 4;
    for (auto [x, y] : {std::pair{1, 1}, {80, 60}, {1, 60}, {80, 1}, {2, 2}, {79, 59}})
        engine::orderExplosion(game.play().context(), x, y);
    for (int x = 0; x <= engine::kCaveWidth; ++x) {
        EXPECT_FALSE(game.level().explosions.at(x, 0).pending) << x;
    }
    for (int y = 0; y <= engine::kCaveHeight; ++y) {
        EXPECT_FALSE(game.level().explosions.at(0, y).pending) << y;
    }
    EXPECT_TRUE(game.level().explosions.at(3, 3).pending);
    EXPECT_TRUE(game.level().explosions.at(78, 58).pending);
}

// In the bald state, an order on the start object 'S' queues "open" instead of an explosion sound.
// It leaves shakeY at 0 and marks only the centre cell.
TEST(Explosions, StartObjectLetsThePlayerInAndTakesItsTime) {
    for (int speed : {1, 3}) {
        TestGame game({"#####", "#...#", "#.S.#", "#...#", "#####"}, speed);
        game.state().gameState = GameState::bald;
        game.state().shakeX = 0;
        engine::orderExplosion(game.play().context(), 3, 3);
        EXPECT_EQ(game.queuedSounds(), std::vector<std::string>{"open@-40"});
        EXPECT_EQ(game.state().shakeY, 0);
        for (auto [x, y] : {std::pair{2, 3}, {4, 3}, {3, 2}, {3, 4}})
            EXPECT_FALSE(game.level().explosions.at(x, y).pending);

        // The player is placed in the cell on the very first pass, showing player animation 5, and
        // the cell becomes a type 2 explosion.
        explosionPass(game); // the first tick: the player is in the cell already
        EXPECT_EQ(game.cave(), rows({"#####", "#...#", "#.P.#", "#...#", "#####"}));
        EXPECT_EQ(game.cell(3, 3).motion, engine::playerAnimation(5));
        EXPECT_EQ(game.level().explosions.at(3, 3).explosionType, 2);
        // The 1 counts the pass already run above. With speed 1 that is 1 × 4 + 5 × (1 × 2 + 1) =
        // 19 ticks, and with speed 3 it is 12 + 5 × 7 = 47.
        EXPECT_EQ(1 + ticksUntilCalm(game), speed * 4 + 5 * (speed * 2 + 1)) << speed;
        EXPECT_EQ(game.cave(), rows({"#####", "#...#", "#.P.#", "#...#", "#####"}));
    }
}

// A radius-0 bomb at speed 2 records its frame after every pass until the cell is neither
// exploding nor pending.
TEST(Explosions, FramesAdvanceAtTheirPace) {
    TestGame game({"#####", "#...#", "#.B.#", "#...#", "#####"}, 2);
    game.object('B').radius = 0;
    engine::orderExplosion(game.play().context(), 3, 3);
    std::vector<int> frames;
    while (game.level().explosions.at(3, 3).exploding || game.level().explosions.at(3, 3).pending) {
        explosionPass(game);
        frames.push_back(game.level().explosions.at(3, 3).frame);
    }
    // Frame 1 for speed x 4 ticks, then each frame for speed x 2 + 1 ticks.
    std::vector<int> expected(8, 1);
    for (int frame = 2; frame <= 6; ++frame)
        expected.insert(expected.end(), 5, frame);
    EXPECT_EQ(frames, expected);
}

// The boulders 'o' become destroyable by type 3 while the diamonds do not. So the player's ring
// removes the boulders and the earth around (4, 4) but leaves both diamonds.
TEST(Explosions, PlayerExplosionLeavesTheBlockOfThreeEmpty) {
    TestGame game({"#######", "#.....#", "#.*.o.#", "#..P..#", "#.o.*.#", "#.....#", "#######"});
    game.object('o').destroyableExp3 = true; // the diamond is not destroyable
    game.state().killRequest = true;
    game.step(); // the contact scan orders the player's explosion
    EXPECT_TRUE(game.level().explosions.at(4, 4).pending);
    ticksUntilCalm(game);
    // Radius 2: the ring-3 cells two away stay.
    EXPECT_EQ(game.cave(), rows({"#######", "#.....#", "#.*  .#", "#.   .#", "#.  *.#", "#.....#", "#######"}));
    // playerAlive only turns false on the step after the explosion has calmed.
    game.step();
    EXPECT_FALSE(game.state().playerAlive);
}

// The first part fills the radius-1 ring with spawned '<' walkers, and every one of the five cells
// starts with motion left.
TEST(Explosions, SpawnedEnemiesWalkLeftAndAmoebaMayGrow) {
    TestGame game({"#####", "#...#", "#.B.#", "#...#", "#####"});
    game.object('B').radius = 1;
    game.object('B').spawn = static_cast<std::int8_t>(TestGame::number('<'));
    engine::orderExplosion(game.play().context(), 3, 3);
    ticksUntilCalm(game);
    EXPECT_EQ(game.cave(), rows({"#####", "#.<.#", "#<<<#", "#.<.#", "#####"}));
    for (auto [x, y] : {std::pair{3, 2}, {2, 3}, {3, 3}, {4, 3}, {3, 4}})
        EXPECT_EQ(game.cell(x, y).motion, Motion::left);

    // The same game is reused with a fresh map. An explosion that spawns amoeba 'a' sets canGrow
    // back to true on the amoeba's object definition.
    game.setCave({"#####", "#...#", "#.B.#", "#...#", "#####"});
    game.object('B').spawn = static_cast<std::int8_t>(TestGame::number('a'));
    game.object('a').canGrow = false;
    engine::orderExplosion(game.play().context(), 3, 3);
    ticksUntilCalm(game);
    EXPECT_TRUE(game.object('a').canGrow);
}

// The ally 'y' sits inside the bomb's radius-1 ring. Losing it sets killRequest while the player
// is alive, and the next step's contact scan then orders an explosion at the player's cell (7, 2).
TEST(Explosions, AnAllyTakesThePlayerWithIt) {
    TestGame game({"########", "#.yB..P#", "#......#", "########"});
    game.object('B').radius = 1;
    engine::orderExplosion(game.play().context(), 4, 2);
    explosionPass(game);
    EXPECT_TRUE(game.state().killRequest) << "the ally went while the player lives";
    game.step();
    EXPECT_TRUE(game.level().explosions.at(7, 2).pending);

    // Not while the player is gone.
    TestGame alone({"########", "#.yB...#", "#......#", "########"});
    alone.object('B').radius = 1;
    engine::orderExplosion(alone.play().context(), 4, 2);
    explosionPass(alone);
    EXPECT_FALSE(alone.state().killRequest);
}

// The pending flags are set directly, without orderExplosion. The step must skip every such cell,
// so the map comes out unchanged, including the boulder resting on the slime with permanibility 0.
TEST(Explosions, CellsAboutToExplodeAreLeftAloneByTheStep) {
    // A growing wall, an amoeba, a walker and a slime with a boulder on it, all ordered to
    // explode: none of them acts in the step.
    TestGame game({"#########", "#   o   #", "# g s a #", "#     < #", "#########"});
    game.object('s').permanibility = 0;
    for (auto [x, y] : {std::pair{3, 3}, {5, 3}, {7, 3}, {7, 4}})
        game.level().explosions.at(x, y).pending = true;
    game.step();
    EXPECT_EQ(game.cave(), rows({"#########", "#   o   #", "# g s a #", "#     < #", "#########"}));
}

// steps is the number of pictures, speed is the number of passes each picture shows, and frames
// holds the expected frame after each pass.
struct EffectCase {
    const char* name;
    int steps, speed;
    std::vector<int> frames; // the frame after each pass, 0 once the effect has ended
};

class EffectFrames : public testing::TestWithParam<EffectCase> {};

// Defines effect entry 5 as "dust" and calls refresh() after the edit, before starting the effect.
// Three pictures at speed 2 show 1, 1, 2, 2, 3, 3, and the seventh pass records 0 because the
// effect is no longer active.
TEST_P(EffectFrames, EachPictureShowsForTheEffectsSpeed) {
    const EffectCase& c = GetParam();
    TestGame game({"###", "# #", "###"});
    worlddata::specialfx& fx = game.level().effects.entries[5];
    fx.exists = true;
    fx.name = "dust";
    fx.aniSteps = static_cast<std::int8_t>(c.steps);
    fx.aniSpeed = static_cast<std::int8_t>(c.speed);
    game.refresh();
    engine::startEffect(game.play().context(), 2, 2, "dust");
    std::vector<int> frames;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        explosionPass(game);
        const engine::EffectCell& effect = game.level().effectCells.at(2, 2);
        frames.push_back(effect.active ? effect.frame : 0);
    }
    EXPECT_EQ(frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectFrames, testing::Values(
    EffectCase{"three_pictures_two_ticks_each", 3, 2, {1, 1, 2, 2, 3, 3, 0}},
    EffectCase{"one_picture_one_tick", 1, 1, {1, 0}},
    EffectCase{"two_pictures_three_ticks_each", 2, 3, {1, 1, 1, 2, 2, 2, 0}}),
    [](const testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

// The effect reference is taken once and reads the cell's live state after each call. At speed 2,
// three passes give frames 1, 1, 2, which is why frame 2 is expected.
TEST(Effects, NothingStartsNothingAndUnknownNamesEndAtOnce) {
    TestGame game({"###", "# #", "###"});
    worlddata::specialfx& fx = game.level().effects.entries[5];
    fx.exists = true;
    fx.name = "dust";
    fx.aniSteps = 4;
    fx.aniSpeed = 2;
    game.refresh();
    engine::CaveContext& ctx = game.play().context();
    const engine::EffectCell& effect = game.level().effectCells.at(2, 2);

    engine::startEffect(ctx, 2, 2, "nothing");
    EXPECT_FALSE(effect.active);
    engine::startEffect(ctx, 2, 2, "dust");
    explosionPass(game);
    explosionPass(game);
    explosionPass(game);
    EXPECT_EQ(effect.frame, 2);
    engine::startEffect(ctx, 2, 2, "nothing"); // leaves the running effect alone
    EXPECT_TRUE(effect.active);
    engine::startEffect(ctx, 2, 2, "dust"); // restarts it
    // A restart sets the frame to 0, and the next pass shows frame 1.
    EXPECT_EQ(effect.frame, 0);
    explosionPass(game);
    EXPECT_EQ(effect.frame, 1);
    // An unknown name ends the running effect by the next pass.
    engine::startEffect(ctx, 2, 2, "no such effect");
    explosionPass(game);
    EXPECT_FALSE(effect.active);
}

} // namespace
