/*
 * Paints the five 800 x 600 reward wallpapers, which renderWallpaper picks by number and flattens
 * with opaquePicture. Three scenes (the gem hoard, the ten worlds and the creature parade) are
 * built from vector shapes plus the worlds' own drawing routines, stamped onto a Layer. The other
 * two go through caveView, which renders a world's complete cell art and copies cells from a
 * character map onto a 20 x 15 grid of 40-pixel squares; a title is then lettered over the result.
 * Every scene reads its worlds from mainWorldThemes() and indexes them directly up to index 9.
 */
#include "content/generator/wallpapers.h"

#include "content/art/drawing.h"
#include "content/art/finish.h"
#include "content/art/noise.h"
#include "content/art/worldart.h"
#include "content/generator/scenekit.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>

namespace content {

namespace {

using namespace art;

// caveView's 20 x 15 grid of 40-pixel cells fills this canvas exactly, because 20 x 40 = 800 and
// 15 x 40 = 600.
constexpr int kWidth = 800, kHeight = 600;

const std::vector<WorldTheme>& worlds() { return mainWorldThemes(); }

// Lettering that runs from near-white at the top through gold to orange at the bottom. Only the
// outline changes from one scene to the next, and tenWorlds also replaces the middle colour with
// each world's caption colour.
scene::LetterLook goldLook(Rgb outline)
{
    scene::LetterLook look;
    look.top = rgb(0xFFFFF0);
    look.middle = rgb(0xFFD040);
    look.bottom = rgb(0xE06010);
    look.outline = outline;
    return look;
}

// 1: the hoard: one great gem in a ring of the ten worlds' gems.
Layer gemHoard()
{
    Layer scene(kWidth, kHeight);
    Painter p(scene);
    const Vec2 c{400, 270};
    p.fill(rect({0, 0, kWidth, kHeight}), radialGradient(c, 520, {{0, rgb(0x24386A)}, {0.5f, rgb(0x0E1430)}, {1, rgb(0x04040C)}}));
    // There are 24 rays, each 15 degrees apart (pi/12). Each is a thin triangle 0.08 radians wide.
    // Its length of 600 is longer than the 519 pixels from c to the farthest corner, (0, 600) or
    // (800, 600), so every ray runs off the canvas.
    for (int i = 0; i < 24; ++i) {
        const float a = i * kPi / 12;
        p.fill(polygon({c, polar(c, 600, a - 0.04f), polar(c, 600, a + 0.04f)}), rgb(0x5080D0), Style{0.12f});
    }
    const WorldTheme& hero = worlds().front();
    // The offsets of 120 here and 36 below are half of a 40-pixel cell scaled by 6 and by 1.8 (240
    // and 72).
    scene::stamp(scene, hero, [&hero](Painter& g) { drawGem(g, hero, 1, 6); }, {c.x - 120, c.y - 120}, 6);
    for (std::size_t i = 0; i < worlds().size(); ++i) {
        const WorldTheme& t = worlds()[i];
        // The ring has radius 215 and starts at -pi/2, straight above c because y grows downward.
        // It is spaced evenly by the number of worlds, so ten worlds sit 36 degrees apart.
        const Vec2 q = polar(c, 215, -kPi / 2 + i * 2 * kPi / worlds().size());
        scene::stamp(scene, t, [&t](Painter& g) { drawGem(g, t, 2, 6); }, {q.x - 36, q.y - 36}, 1.8f);
    }
    Painter sparkles(scene);
    // The seed is fixed, so the 40 sparkles land in the same places on every render.
    Rng rng(5);
    for (int i = 0; i < 40; ++i)
        drawTwinkle(sparkles, {rng.range(0, kWidth), rng.range(0, kHeight)}, rng.range(3, 12), rgb(0xD0E8FF), rng.range(0.3f, 0.9f));
    drawTwinkle(sparkles, c + Vec2{-50, -70}, 40, rgb(0xFFFFFF));
    scene::lettering(scene, "GEMTROVE", 400, 512, 62, 700, goldLook(rgb(0x100804)));
    return scene;
}

// 2: the ten worlds side by side, each a window onto its cave.
Layer tenWorlds()
{
    Layer scene(kWidth, kHeight);
    Painter p(scene);
    p.fill(rect({0, 0, kWidth, kHeight}), rgb(0x0A0A10));
    // There are five panels to a row. The x step is w + gap = 156, so the last column starts at 4
    // + 4 x 156 + 2 = 630 and ends at 782. The rows start at y 12 and 12 + 296 = 308, and the
    // lower row ends at 588.
    const float w = 152, h = 280, gap = 4;
    for (std::size_t i = 0; i < worlds().size(); ++i) {
        const WorldTheme& t = worlds()[i];
        const float x = gap + (i % 5) * (w + gap) + 2, y = 12 + (i / 5) * (h + 16);
        const Box panel{x, y, x + w, y + h};
        // Each cave is drawn into its own panel-sized layer. It can therefore use panel-local
        // coordinates and is cut to the panel before it is composited at (x, y).
        Layer window(static_cast<int>(w), static_cast<int>(h));
        scene::backdrop(window, t, 0.5f);
        scene::tile(window, [&t](Painter& g) { drawEarth(g, t); }, 1, {0, h - 80, w, h});
        scene::tile(window, [&t](Painter& g) { drawWall(g, t); }, 1, {0, h - 120, 40, h - 80});
        scene::stamp(window, t, [&t](Painter& g) { drawBoulder(g, t); }, {4, h - 160}, 1);
        scene::stamp(window, t, [&t](Painter& g) { drawCreature(g, t, t.enemyA, 1, 4); }, {36, 48}, 2);
        scene::stamp(window, t, [&t](Painter& g) { drawGem(g, t, 1, 6); }, {86, h - 130}, 1.2f);
        scene::stamp(window, t, [&t](Painter& g) { drawPlayer(g, t, 6, 0); }, {46, h - 122}, 1);
        scene.composite(window, static_cast<int>(x), static_cast<int>(y));
        // Subtracting the panel from its outline grown by 3 leaves a 3-pixel rounded frame in the
        // world's caption colour.
        p.fill(subtract(roundedRect(panel.grown(3), 6), roundedRect(panel, 3)), t.caption, Style{0.9f});
        scene::LetterLook look = goldLook(t.outline);
        look.middle = t.caption;
        look.outlineWidth = 2;
        scene::lettering(scene, t.name, x + w / 2, y + 14, 14, w - 12, look);
    }
    return scene;
}

// 3: the creatures of every world on parade.
Layer creatureParade()
{
    Layer scene(kWidth, kHeight);
    // World 6's backdrop lies under a purple gradient, so the creatures of every world share one
    // background.
    scene::backdrop(scene, worlds()[6], 0.4f);
    Painter p(scene);
    p.fill(rect({0, 0, kWidth, kHeight}), linearGradient({0, 0}, {0, kHeight}, rgb(0x2A1850), rgb(0x0A0614)), Style{0.55f});
    scene::lettering(scene, "THE CAVE DWELLERS", 400, 30, 52, 740, goldLook(rgb(0x100804)));
    for (int row = 0; row < 2; ++row)
        for (std::size_t i = 0; i < worlds().size(); ++i) {
            const WorldTheme& t = worlds()[i];
            // Row 0 shows each world's first enemy and row 1 its second.
            const CreatureLook& look = row == 0 ? t.enemyA : t.enemyB;
            // Columns are 79 pixels apart, so world 9 sits at x 719. Odd columns drop 30 pixels to
            // stagger neighbours, and row 1 sits 200 pixels lower.
            const float x = 8 + 79.0f * i, y = 150 + row * 200 + ((i % 2) ? 30 : 0);
            // (i + row) % 4 differs between neighbours. For example, world 3 gets 3 in row 0 and 0
            // in row 1.
            const int step = static_cast<int>((i + row) % 4);
            scene::stamp(scene, t, [&t, &look, step](Painter& g) { drawCreature(g, t, look, step, 4); }, {x, y}, 1.8f);
        }
    return scene;
}

// A 20 x 15 cave drawn from a world's own cell pictures, as the game shows it.
Layer caveView(const WorldTheme& t, const std::array<std::string_view, 15>& rows)
{
    // byName points into `art`, which lives until the function returns. at() throws
    // std::out_of_range if "background1" or any picture the legend names is missing from the
    // world's art.
    const std::vector<NamedPicture> art = renderWorldArt(t);
    std::map<std::string, const worlddata::Picture*> byName;
    for (const NamedPicture& n : art)
        byName[n.name] = &n.picture;
    Layer scene(kWidth, kHeight);
    // The background at half resolution doubled, like the game's slower background layer.
    const worlddata::Picture& bg = *byName.at("background1");
    Painter p(scene);
    // Pictures hold 0xRRGGBB values; each channel is divided by 255 into an opaque float pixel.
    // Halving x and y makes each background pixel cover 2 x 2 screen pixels, and the modulo
    // repeats the background across the canvas.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t c = bg.at((x / 2) % bg.width, (y / 2) % bg.height);
            scene.at(x, y) = {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f, 1};
        }
    // Spaces and any character not listed here are skipped, so the background shows through, as in
    // the open pockets around 'f' in undersea.
    const std::map<char, std::string> legend = {
        {'#', "border"}, {'%', "steel"}, {'=', "wall"},        {'.', "earth"},       {'o', "boulder"},
        {'*', "gem3"},   {'E', "exit_open2"}, {'f', "enemya2"}, {'b', "enemyb3"},    {'P', "player_runright3"},
        {'a', "amoeba2"}, {'~', "slime2"}, {'y', "ally2"},     {'L', "extralife2"}, {'t', "transformer_on2"},
    };
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 20; ++col) {
            // Each row must hold at least 20 characters; every map below has exactly 20.
            const auto found = legend.find(rows[row][col]);
            if (found == legend.end())
                continue;
            const worlddata::Picture& cell = *byName.at(found->second);
            for (int y = 0; y < cell.height; ++y)
                for (int x = 0; x < cell.width; ++x) {
                    const std::uint32_t c = cell.at(x, y);
                    // Magenta is the transparent key colour, so those pixels keep the background
                    // beneath the cell.
                    if (c != worlddata::kMagenta)
                        scene.at(col * 40 + x, row * 40 + y) = {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f,
                                                                 (c & 0xFF) / 255.0f, 1};
                }
        }
    return scene;
}

// 4: a dive through the sunken caves.
Layer undersea()
{
    static constexpr std::array<std::string_view, 15> rows = {
        "####################",
        "#....o...*..=====..#",
        "#.o....... ......*.#",
        "#..*..==== f   ....#",
        "#.....o...     ..o.#",
        "#==.......  *  ....#",
        "#...o..*.. ~~~ ..=.#",
        "#.*....o..     ..*.#",
        "#..===.... P   ....#",
        "#......o.........o.#",
        "#.o...*....b...*...#",
        "#....=====..  ..==.#",
        "#..*.........o.....#",
        "#..o...L..*.....E..#",
        "####################",
    };
    // The sunken-cave map is drawn with world 3's art and lettered with its outline colour.
    Layer scene = caveView(worlds()[3], rows);
    scene::lettering(scene, "SUBDIVES", 400, 520, 48, 600, goldLook(worlds()[3].outline));
    return scene;
}

// 5: the masters' hall, where everything meets.
Layer mastersHall()
{
    static constexpr std::array<std::string_view, 15> rows = {
        "####################",
        "#.*.o..=======..*..#",
        "#....o...   ...o...#",
        "#.o=....  f  ..=..*#",
        "#....*.       ....o#",
        "#%%%..o..aa.....%%%#",
        "#....*...aaa..*....#",
        "#.o..=...t.....o...#",
        "#..*.=..   P  ..*..#",
        "#....=.. y   ......#",
        "#.o...*.......=....#",
        "#..o.......b...o.*.#",
        "#.*.=====....==....#",
        "#....o..*...L...E..#",
        "####################",
    };
    // The masters' hall uses world 9's art and outline colour.
    Layer scene = caveView(worlds()[9], rows);
    Painter p(scene);
    p.fill(rect({0, 0, kWidth, kHeight}), radialGradient({400, 300}, 560, {{0.55f, rgb(0x000000)}, {1, rgb(0x000000)}}),
           Style{0.3f});
    scene::lettering(scene, "MASTERCAVES", 400, 24, 52, 640, goldLook(worlds()[9].outline));
    return scene;
}

} // namespace

// Each call renders its scene from scratch. Any n outside 1..5, including 0, throws
// std::out_of_range.
worlddata::Picture renderWallpaper(int n)
{
    switch (n) {
    case 1: return opaquePicture(gemHoard());
    case 2: return opaquePicture(tenWorlds());
    case 3: return opaquePicture(creatureParade());
    case 4: return opaquePicture(undersea());
    case 5: return opaquePicture(mastersHall());
    }
    throw std::out_of_range("there is no wallpaper " + std::to_string(n));
}

} // namespace content
