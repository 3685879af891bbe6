// World files may hold any number in an object's fields: the cave runs on with every one of
// them, and its cells only ever hold objects of the table.

#include "testgame.h"

#include "gemtrove/engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace enginetest;

namespace {

// One case of the OddValues suite: `set` writes odd values into the object it is given, changing
// it in place.
struct OddCase {
    const char* name;
    std::function<void(engine::RuntimeObject&)> set;
};

class OddValues : public testing::TestWithParam<OddCase> {};

// The map is 20 rows of 30 characters with a steel border, and each inner cell is drawn from
// `legend` by `random`. The player sits in the middle at cell (16, 11).
TEST_P(OddValues, TheCaveRunsOn) {
    // A cave of every object of the test world at random, the player in it.
    const std::string legend = " #w.o*BTXLh<>yag|+suRK";
    engine::Random random(3);
    std::vector<std::string> map(20, std::string(30, '#'));
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 29; ++x)
            map[y][x] = legend[random.below(static_cast<int>(legend.size()))];
    map[10][15] = 'P';
    TestGame game(map);
    // The same odd values go into objects 3 to 23 and into the player's object before the cave
    // runs.
    for (int n = 3; n <= 23; ++n)
        GetParam().set(game.level().objects[n]);
    GetParam().set(game.level().objects[engine::kPlayer]);
    game.refresh();

    // 400 ticks with right held. Afterwards every cell of the 30 x 20 map must still hold a number
    // that isObjectNumber accepts.
    game.ticks(400, right());
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 30; ++x)
            ASSERT_TRUE(engine::isObjectNumber(game.cell(x, y).objectNumber)) << x << "," << y;
}

// The cases push fields to the edges of their types: INT_MIN and INT_MAX for time spans and
// transforms, negative spawns and radii, and spawns naming the player or the place holder.
INSTANTIATE_TEST_SUITE_P(WorldFiles, OddValues, testing::Values(
    OddCase{"explosion_type_0", [](auto& o) { o.explosionType = 0; o.explosive = true; }},
    OddCase{"explosion_type_above_3", [](auto& o) { o.explosionType = 100; o.deathOnContact = true; }},
    OddCase{"negative_radius", [](auto& o) { o.radius = -4; o.explosive = true; }},
    OddCase{"huge_radius_and_spawn_beyond_the_table", [](auto& o) {
        o.radius = 127; o.spawn = -1; o.explosive = true; o.destroyableExp1 = true; }},
    OddCase{"spawns_of_the_player_and_the_place_holder", [](auto& o) {
        o.spawn = static_cast<std::int8_t>(engine::kPlayer); o.closedSpawn = engine::kSpaceHolder;
        o.openedSpawn = engine::kPlayer; o.explosive = true; }},
    OddCase{"transforms_beyond_the_table", [](auto& o) {
        o.transform = 999; o.closedSpawn = -5; o.openedSpawn = INT_MAX; }},
    OddCase{"negative_transforms", [](auto& o) { o.transform = INT_MIN; o.closedSpawn = INT_MIN; }},
    OddCase{"ratios_zero_and_negative", [](auto& o) { o.growingRatio = 0; o.permanibility = -128; }},
    OddCase{"negative_ratios", [](auto& o) { o.growingRatio = INT_MIN; o.permanibility = 0; }},
    OddCase{"extreme_time_spans", [](auto& o) {
        o.fullNumber = INT_MIN; o.transformDelay = INT_MAX; o.activeOnPickup = true; }},
    OddCase{"extreme_time_spans_the_other_way", [](auto& o) {
        o.fullNumber = INT_MAX; o.transformDelay = INT_MIN; }}),
    [](const testing::TestParamInfo<OddCase>& info) { return std::string(info.param.name); });

} // namespace
