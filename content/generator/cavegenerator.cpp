/*
 * Builds a bordered cave grid from a recipe and a seed by drawing every random choice from one
 * Dice stream in a fixed order: border and earth fill, wall runs, steel blocks, a per-cell scatter
 * of boulders, gems and space, enemy chambers, a cleared start area and a distant exit. Later
 * steps overwrite earlier ones, and each step consumes rolls, so reordering them changes the cave
 * a given seed produces. sweetCaveName names unnamed recipes using a second Dice seeded from the
 * same seed.
 */
#include "content/generator/cavegenerator.h"

#include "content/generator/objectset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace content {

namespace {

// A small deterministic generator (xorshift), independent of the engine's.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x6D2B79F5u) { roll(); }
    std::uint32_t roll()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Returns 0 for n of 1 or less; otherwise a value in 0..n-1 by taking a roll modulo n.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(roll() % static_cast<std::uint32_t>(n)); }
    // Keeps the top 24 bits of a roll and divides by 2^24, giving a value in [0, 1).
    double chance() { return (roll() >> 8) / 16777216.0; }

private:
    std::uint32_t state_;
};

} // namespace

LevelSource generateCave(const CaveRecipe& r, std::uint32_t seed)
{
    Dice dice(seed);
    LevelSource source;
    worlddata::leveldata& level = source.level;
    level.name = r.name.empty() ? sweetCaveName(seed) : r.name;
    level.mapsizeX = r.width;
    level.mapsizeY = r.height;
    worlddata::setPace(level, r.pace);
    level.timeLeft = 999;
    source.author = "Gemtrove";
    auto& map = source.map;
    const int w = r.width, h = r.height;
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x)
            map.at(x, y) = (x == 1 || y == 1 || x == w || y == h) ? kBorder : kEarth;
    // Picks a cell inside the border: below(w - 2) gives 0..w-3, so x lands in 2..w-1, which is
    // 2..39 for a width of 40.
    auto inner = [&](int& x, int& y) {
        x = 2 + dice.below(w - 2);
        y = 2 + dice.below(h - 2);
    };
    for (int i = 0; i < r.wallRuns; ++i) {
        int x = 0, y = 0;
        inner(x, y);
        // For a width of 40, w / 6 is 6, so a run is 3 to 8 cells long; the inner loop stops the
        // run before it reaches the right border at x = w.
        const int length = 3 + dice.below(std::max(2, w / 6));
        for (int k = 0; k < length && x + k < w; ++k)
            map.at(x + k, y) = kWall;
    }
    for (int i = 0; i < r.steelBlocks; ++i) {
        int x = 0, y = 0;
        inner(x, y);
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (x + dx < w && y + dy < h)
                    map.at(x + dx, y + dy) = kSteel;
    }
    int gems = 0;
    for (int y = 2; y < h; ++y)
        for (int x = 2; x < w; ++x) {
            if (map.at(x, y) != kEarth)
                continue;
            // One roll per earth cell, compared against running sums: with the defaults 0.12, 0.06
            // and 0.06, a roll of 0.15 makes a gem, 0.2 an empty cell and 0.3 leaves earth.
            const double roll = dice.chance();
            if (roll < r.boulders)
                map.at(x, y) = kBoulder;
            else if (roll < r.boulders + r.gems) {
                map.at(x, y) = kGem;
                ++gems;
            } else if (roll < r.boulders + r.gems + r.space)
                map.at(x, y) = kEmpty;
        }
    for (int i = 0; i < r.enemies; ++i) {
        int x = 0, y = 0;
        inner(x, y);
        // Clamping keeps both chamber cells, x and x + 1, off the border; even indices get kEnemyA
        // and odd ones kEnemyB.
        x = std::min(x, w - 3);
        y = std::min(y, h - 2);
        for (int dx = 0; dx < 2; ++dx)
            map.at(x + dx, y) = kEmpty;
        map.at(x, y) = i % 2 == 0 ? kEnemyA : kEnemyB;
    }
    // The start in the upper left quarter with calm earth around it, the exit far away.
    const int sx = 2 + dice.below(std::max(1, w / 4)), sy = 2 + dice.below(std::max(1, h / 4));
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = sx + dx, y = sy + dy;
            // Within two cells of the start, anything but earth or a gem turns back to earth, so
            // boulders, walls, steel and enemies are cleared while gems stay.
            if (x > 1 && y > 1 && x < w && y < h && map.at(x, y) != kEarth && map.at(x, y) != kGem)
                map.at(x, y) = kEarth;
        }
    map.at(sx, sy) = kStart;
    int ex = 0, ey = 0;
    do {
        inner(ex, ey);
    } while (std::abs(ex - sx) + std::abs(ey - sy) < (w + h) / 3);
    if (map.at(ex, ey) == kGem)
        --gems;
    map.at(ex, ey) = kExit;
    // At least one gem is always required; 30 gems at a share of 0.6 ask for 18.
    level.diamondsToWin = std::max(1, static_cast<int>(std::lround(gems * r.gemShare)));
    return source;
}

std::string sweetCaveName(std::uint32_t seed)
{
    static const std::array<const char*, 24> first = {
        "Sugar", "Candy", "Gumdrop", "Fizzy", "Toffee", "Caramel", "Marzipan", "Sherbet",
        "Liquorice", "Praline", "Nougat", "Jelly", "Honey", "Lollipop", "Cocoa", "Vanilla",
        "Peppermint", "Butterscotch", "Bonbon", "Meringue", "Treacle", "Fudge", "Popcorn", "Sprinkle"};
    static const std::array<const char*, 16> second = {
        "Hollow", "Drift", "Vault", "Maze", "Gallery", "Burrow", "Pit", "Grotto",
        "Tunnels", "Quarry", "Cellar", "Shaft", "Warren", "Labyrinth", "Crossing", "Deep"};
    // Seeds its own Dice from a value derived from the seed, so choosing a name uses no rolls from
    // the cave's stream; 24 first and 16 second words give 384 names.
    Dice dice(seed * 7919u + 13u);
    return std::string(first[dice.below(first.size())]) + " " + second[dice.below(second.size())];
}

} // namespace content
