/*
 * Renders the three reward collections of small animated pictures. Each subject is drawn frame by
 * frame by a drawing callback onto a 96-pixel layer, flattened to an opaque picture, and all its
 * frames are encoded together as one looping GIF. gems, creatures and miner each walk the main
 * world themes (gems also uses the bonus theme, for the lucky star) and put the theme's name into
 * the file names. renderGifCollection chooses one of the three by number.
 */
#include "content/generator/gifcollections.h"

#include "content/art/drawing.h"
#include "content/art/finish.h"
#include "content/generator/gifencoder.h"
#include "content/generator/scenekit.h"

#include <functional>
#include <stdexcept>

namespace content {

namespace {

using namespace art;

constexpr int kSize = 96;     // pixels of each picture
constexpr float kScale = 2;   // a 40-unit cell drawn at twice its size

using FrameDraw = std::function<void(Painter&, int step)>;

// Frames of one subject on a soft, dark vignette of the world's background colours.
std::vector<std::uint8_t> animate(const WorldTheme& t, int steps, int delay, const FrameDraw& draw)
{
    std::vector<worlddata::Picture> frames;
    for (int s = 0; s < steps; ++s) {
        Layer layer(kSize, kSize);
        Painter p(layer);
        const Vec2 c{kSize / 2.0f, kSize / 2.0f};
        // The gradient radius is 0.75 × 96 = 72 pixels, a little more than the distance of about
        // 68 pixels from the centre to a corner.
        p.fill(rect({0, 0, kSize, kSize}), radialGradient(c, kSize * 0.75f, lighten(t.bgDetail, 0.15f), t.bgDeep));
        // Centres the scaled cell: (96 − 40 × 2) / 2 = 8 pixels of margin on each side.
        const float inset = (kSize - 40 * kScale) / 2;
        // The stamped drawing only forwards the current step, so the subject's drawing function
        // decides what changes from frame to frame.
        scene::stamp(layer, t, [&](Painter& g) { draw(g, s); }, {inset, inset}, kScale);
        frames.push_back(opaquePicture(layer));
    }
    return encodeAnimatedGif(frames, delay);
}

std::vector<NamedFile> gems()
{
    std::vector<NamedFile> files;
    for (const WorldTheme& t : mainWorldThemes()) {
        // For each main theme this adds a gem of 6 frames at a delay of 9 hundredths and an exit
        // of 4 frames at 10. The drawing call receives the same count as the number of steps, so
        // its cycle matches the frames.
        files.push_back({"Gem of " + t.name + ".gif", animate(t, 6, 9, [&t](Painter& p, int s) { drawGem(p, t, s, 6); })});
        files.push_back(
            {"Exit of " + t.name + ".gif", animate(t, 4, 10, [&t](Painter& p, int s) { drawExit(p, t, true, s, 4); })});
    }
    const WorldTheme& bonus = bonusWorldTheme();
    files.push_back({"Lucky Star.gif", animate(bonus, 6, 9, [&bonus](Painter& p, int s) { drawGem(p, bonus, s, 6); })});
    return files;
}

std::vector<NamedFile> creatures()
{
    std::vector<NamedFile> files;
    // Captures `look` by reference. This holds because animate renders at once, inside the call.
    auto add = [&files](const WorldTheme& t, const CreatureLook& look, const std::string& name) {
        files.push_back({name + ".gif", animate(t, 4, 12, [&t, &look](Painter& p, int s) { drawCreature(p, t, look, s, 4); })});
    };
    for (const WorldTheme& t : mainWorldThemes()) {
        add(t, t.enemyA, "Creature of " + t.name + " 1");
        add(t, t.enemyB, "Creature of " + t.name + " 2");
        files.push_back({"Amoeba of " + t.name + ".gif", animate(t, 4, 14, [&t](Painter& p, int s) { drawAmoeba(p, t, s, 4); })});
    }
    return files;
}

std::vector<NamedFile> miner()
{
    struct Row {
        int row, steps;
        const char* name;
    };
    const Row rows[] = {{2, 8, "Running"}, {1, 8, "Running Back"}, {4, 8, "Coming Closer"}, {9, 8, "Bored"},
                        {11, 4, "Digging"},  {12, 4, "Digging Up"},   {13, 4, "Digging Down"},  {15, 6, "Pushing"}};
    std::vector<NamedFile> files;
    const auto& themes = mainWorldThemes();
    // The eight rows take the themes in turn (i % size), so the miner's animations are spread over
    // the worlds' colours.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const WorldTheme& t = themes[i % themes.size()];
        const Row r = rows[i];
        files.push_back({"Miner " + std::string(r.name) + ".gif",
                         animate(t, r.steps, 8, [&t, r](Painter& p, int s) { drawPlayer(p, t, r.row, s); })});
    }
    for (int type = 1; type <= 3; ++type) {
        // type × 3 − 1 gives the theme indices 2, 5 and 8, so this needs at least nine main
        // themes.
        const WorldTheme& t = themes[static_cast<std::size_t>(type) * 3 - 1];
        files.push_back({"Explosion " + std::to_string(type) + ".gif",
                         animate(t, 6, 8, [&t, type](Painter& p, int s) { drawExplosion(p, t, type, s); })});
    }
    return files;
}

} // namespace

std::vector<NamedFile> renderGifCollection(int n)
{
    switch (n) {
    case 1: return gems();
    case 2: return creatures();
    case 3: return miner();
    }
    // Any number outside 1..3 ends up here.
    throw std::out_of_range("there is no picture collection " + std::to_string(n));
}

} // namespace content
