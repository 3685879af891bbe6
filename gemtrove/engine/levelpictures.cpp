/*
 * Turns the level's picture names into image-list positions by asking the canvas for each name,
 * storing the results in the fixed tables of LevelPictures. Every table keeps slot 0 as
 * Canvas::kNoPicture, so the level data's 1-based variant and step numbers index the arrays
 * directly. resolvePictures handles, in turn, the object table, the player's animations,
 * explosions, effects, background, HUD pictures and the fixed name "gameover". Each position is
 * taken once here, so a picture the canvas gains later is not seen until the level is resolved
 * again.
 */
#include "gemtrove/engine/levelpictures.h"

#include "gemtrove/engine/canvas.h"

#include <cctype>
#include <string>

namespace engine {

namespace {

// Narrows the canvas's position to the 16-bit Index type that the tables store.
LevelPictures::Index lookUp(const Canvas& canvas, const std::string& name) {
    return static_cast<LevelPictures::Index>(canvas.findPicture(name));
}

// Step 0 is never looked up and stays kNoPicture. Steps 1 to the array's last index (kMaxAniSteps)
// are found by name, so a names row must have at least that many entries.
void resolveSteps(LevelPictures::Steps& steps, const worlddata::PictureRow& names, const Canvas& canvas) {
    steps[0] = Canvas::kNoPicture;
    for (std::size_t step = 1; step < steps.size(); ++step)
        steps[step] = lookUp(canvas, names[step]);
}

// Every step of variant 0 is filled with kNoPicture at once, and each other variant resolves its
// own row of names.
void resolveTable(LevelPictures::Variants& variants, const worlddata::PictureTable& names, const Canvas& canvas) {
    variants[0].fill(Canvas::kNoPicture);
    for (std::size_t variant = 1; variant < variants.size(); ++variant)
        resolveSteps(variants[variant], names[variant], canvas);
}

// Compares without regard to case, so "BLANK" and "Blank" count while "blanks" fails on length.
// Only the name is lowered, since the constant is already lower case.
bool isBlank(const std::string& name) {
    static constexpr std::string_view blank = "blank";
    if (name.size() != blank.size())
        return false;
    for (std::size_t i = 0; i < blank.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != blank[i])
            return false;
    return true;
}

} // namespace

void resolvePictures(LevelPictures& p, const Level& level, const Canvas& canvas) {
    for (int n = 0; n < kObjectTableSize; ++n) {
        const RuntimeObject& o = level.objects[n];
        resolveTable(p.ani[n], o.aniPic, canvas);
        resolveTable(p.openAni[n], o.openAniPic, canvas);
        // In the order of Facing: left, right, up, down.
        resolveSteps(p.dig[n][0], o.picleft, canvas);
        resolveSteps(p.dig[n][1], o.picright, canvas);
        resolveSteps(p.dig[n][2], o.picup, canvas);
        resolveSteps(p.dig[n][3], o.picdown, canvas);
    }
    for (int row = 0; row < kPlayerAnimationCount; ++row)
        resolveSteps(p.player[row], level.player.pictures[row], canvas);
    // Type 0 and step 0 are never looked up and stay kNoPicture, so the 4 by 7 table serves types
    // 1..3 and steps 1..6.
    for (int type = 0; type < 4; ++type)
        for (int step = 0; step < 7; ++step)
            p.explosion[type][step] =
                type == 0 || step == 0 ? Canvas::kNoPicture : lookUp(canvas, level.explosion.pictures[type][step]);
    for (int e = 0; e < worlddata::kEffectTableSize; ++e) {
        const worlddata::specialfx& effect = level.effects.entries[e];
        // Effects reserve slot 0 too, and steps 1 through kMaxAniSteps inclusive are looked up.
        p.effects[e][0] = Canvas::kNoPicture;
        for (int step = 1; step <= worlddata::kMaxAniSteps; ++step)
            p.effects[e][step] = lookUp(canvas, effect.aniPic[step]);
    }
    p.background[0] = Canvas::kNoPicture;
    p.backgroundShown[0] = false;
    // A "blank" name is still looked up like any other, so only backgroundShown marks such a slot.
    for (int i = 1; i <= 10; ++i) {
        p.background[i] = lookUp(canvas, level.background.pictures[i]);
        p.backgroundShown[i] = !isBlank(level.background.pictures[i]);
    }
    const worlddata::hud& hud = level.hudSection;
    // Unlike the other tables, the digits start at 0, because digit 0 is a real picture.
    for (int d = 0; d <= 10; ++d)
        p.digits[d] = lookUp(canvas, hud.numbers[d]);
    p.hudCave = lookUp(canvas, hud.cave);
    p.hudDiamonds = lookUp(canvas, hud.diamonds);
    p.hudTime = lookUp(canvas, hud.time);
    p.hudLives = lookUp(canvas, hud.lives);
    // This is the only name not taken from the level's data.
    p.gameOver = lookUp(canvas, "gameover");
}

} // namespace engine
