/*
 * Renders every variant of a list of sound families into WAVE bytes. Each variant gets its own
 * random generator seeded from its name and the theme's seed, a position in -1..1 among its
 * siblings, and a recipe chosen by its role. Output follows the family order, then variants 1..n.
 */
#include "content/sound/worldsounds.h"

#include "content/sound/recipes.h"

#include <stdexcept>

namespace sound {

namespace {

// Spreads the variants of a family evenly over -1..1 (a single variant sits at 0).
double spread(int variant, int variants) {
    // Example: 3 variants give -1, 0, 1; 5 give -1, -0.5, 0, 0.5, 1.
    return variants <= 1 ? 0.0 : -1.0 + 2.0 * (variant - 1) / (variants - 1);
}

Signal renderOne(const SoundTheme& theme, SoundRole role, Rng& rng, int variant, int variants) {
    const double v = spread(variant, variants);
    using namespace recipe;
    switch (role) {
    case SoundRole::Dig: return dig(theme, rng, v);
    case SoundRole::Walk: return walk(theme, rng, v);
    case SoundRole::Push: return push(theme, rng, v);
    case SoundRole::BoulderRoll: return boulderRoll(theme, rng, v);
    case SoundRole::BoulderLand: return boulderLand(theme, rng, v);
    case SoundRole::GemRoll: return gemRoll(theme, rng, v);
    case SoundRole::GemLand: return gemLand(theme, rng, v);
    case SoundRole::Collect: return collect(theme, rng, v);
    case SoundRole::Bonus: return bonus(theme, rng, v);
    case SoundRole::AmoebaExist: return amoebaExist(theme, rng, v);
    case SoundRole::AmoebaGrow: return amoebaGrow(theme, rng, v);
    case SoundRole::AmoebaClosed: return amoebaClosed(theme, rng, v);
    case SoundRole::AmoebaOpened: return amoebaOpened(theme, rng, v);
    case SoundRole::WallGrow: return wallGrow(theme, rng, v);
    case SoundRole::SlimeThrough: return slime(theme, rng, v);
    case SoundRole::TransformerOn: return transformerOn(theme, rng, v);
    case SoundRole::TransformerThrough: return transformerThrough(theme, rng, v);
    case SoundRole::Spawn: return spawn(theme, rng, v);
    // Explosions ignore the spread and pass a fixed size 1..3, the countdown gets the raw variant
    // number, jingles take no variant, and menu sounds take neither variant nor theme.
    case SoundRole::Explosion1: return explosion(theme, rng, 1);
    case SoundRole::Explosion2: return explosion(theme, rng, 2);
    case SoundRole::Explosion3: return explosion(theme, rng, 3);
    case SoundRole::TimeCountdown: return countdown(theme, rng, variant);
    case SoundRole::TimeUp: return timeUp(theme, rng);
    case SoundRole::EnoughGems: return enoughGems(theme, rng);
    case SoundRole::ExtraLife: return extraLife(theme, rng);
    case SoundRole::Start: return start(theme, rng);
    case SoundRole::Finish: return finish(theme, rng);
    case SoundRole::GateClose: return gateClose(theme, rng);
    case SoundRole::GateMove: return gateMove(theme, rng);
    case SoundRole::MenuBong: return menuBong(rng);
    case SoundRole::MenuClick: return menuClick(rng);
    case SoundRole::MenuSelect: return menuSelect(rng);
    }
    // Reached only for a role value that none of the cases names; the switch has no default, so a
    // role added without a case can be flagged by compiler warnings.
    throw std::logic_error("sound role without a recipe");
}

std::vector<NamedWave> renderFamilies(const SoundTheme& theme, const std::vector<SoundFamily>& families) {
    std::vector<NamedWave> waves;
    for (const SoundFamily& family : families) {
        for (int variant = 1; variant <= family.variants; ++variant) {
            NamedWave wave{soundName(family, variant), family.role, variant, {}};
            // Each sound draws from its own random stream, so adding a sound changes no other.
            Rng rng(seedFor(wave.name, theme.seed));
            wave.wave = toWave(renderOne(theme, family.role, rng, variant, family.variants));
            waves.push_back(std::move(wave));
        }
    }
    return waves;
}

} // namespace

std::vector<NamedWave> renderWorldSounds(const SoundTheme& theme) {
    return renderFamilies(theme, worldSoundFamilies());
}

std::vector<NamedWave> renderGameSounds() {
    // Apart from the name and seed this is the default theme; the seed is derived from the name
    // with the same constant each world theme uses, and the menu recipes see the theme only
    // through that seed.
    SoundTheme neutral;
    neutral.world = "Menu";
    neutral.seed = seedFor("Menu", 0x5EED);
    return renderFamilies(neutral, gameSoundFamilies());
}

} // namespace sound
