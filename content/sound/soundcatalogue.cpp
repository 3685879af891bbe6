/*
 * Holds two fixed tables of sound families, each built once on its first call as a function-local
 * static. Lookups go by role, and a family plus a variant becomes a wave name. soundFamily scans
 * the world table before the game table and returns the first match. A numbered family appends the
 * variant to its base, while an unnumbered one uses the base alone, so countdownSoundName(3) gives
 * "time3".
 */
#include "content/sound/soundcatalogue.h"

#include <stdexcept>

namespace sound {

const std::vector<SoundFamily>& worldSoundFamilies() {
    // The fields are, in order: role, base, variant count, numbered, and use. The countdown has
    // nine variants, one per remaining time unit. The three explosions are separate unnumbered
    // families rather than one numbered family.
    static const std::vector<SoundFamily> families{
        {SoundRole::Dig, "dig", 4, true, "earth: On Dig"},
        {SoundRole::Walk, "walk", 4, true, "player: On Walk"},
        {SoundRole::Push, "push", 3, true, "player: On Push"},
        {SoundRole::BoulderRoll, "boulder_roll", 3, true, "boulder: On Push"},
        {SoundRole::BoulderLand, "boulder_land", 4, true, "boulder: On Fallhit"},
        {SoundRole::GemRoll, "gem_roll", 3, true, "gem: On Push"},
        {SoundRole::GemLand, "gem_land", 4, true, "gem: On Fallhit"},
        {SoundRole::Collect, "collect", 3, true, "gem: On Collect"},
        {SoundRole::Bonus, "bonus", 1, true, "extra time and extra life pickups: On Collect"},
        {SoundRole::AmoebaExist, "amoeba", 2, true, "amoeba: On Exist"},
        {SoundRole::AmoebaGrow, "amoeba_grow", 2, true, "amoeba: On Grow"},
        {SoundRole::AmoebaClosed, "amoeba_closed", 1, true, "amoeba: On Closed (turns to gems)"},
        {SoundRole::AmoebaOpened, "amoeba_opened", 1, true, "amoeba: On Opened (turns to boulders)"},
        {SoundRole::WallGrow, "wall_grow", 2, true, "growing walls: On Grow"},
        {SoundRole::SlimeThrough, "slime", 2, true, "slime: On Through Above"},
        {SoundRole::TransformerOn, "transformer", 1, true, "transformer: On On"},
        {SoundRole::TransformerThrough, "transform", 2, true, "transformer: On Through Above"},
        {SoundRole::Spawn, "spawn", 2, true, "respawner and converter: On Spawn"},
        {SoundRole::Explosion1, "explosion1", 1, false, "explosion type 1: an ordinary blast"},
        {SoundRole::Explosion2, "explosion2", 1, false, "explosion type 2: a blast with a glittering tail"},
        {SoundRole::Explosion3, "explosion3", 1, false, "explosion type 3: a deep, heavy blast"},
        {SoundRole::TimeCountdown, "time", 9, true, "HUD: Time 1 .. Time 9 (time1 is the last, most urgent)"},
        {SoundRole::TimeUp, "timeup", 1, false, "HUD: Timeup"},
        {SoundRole::EnoughGems, "enough", 1, false, "HUD: Enough Diamonds Sound (the exit opens)"},
        {SoundRole::ExtraLife, "extralife", 1, false, "HUD: LiveUp"},
        {SoundRole::Start, "start", 1, false, "start: On Start (the player appears)"},
        {SoundRole::Finish, "finish", 1, false, "finish: On Finish (the player leaves)"},
        {SoundRole::GateClose, "torzu", 1, false, "gate closes: torzu.wav"},
        {SoundRole::GateMove, "torlauf", 1, false, "gate slides: torlauf.wav"},
    };
    // Returns a reference to the static table, which lives until the program ends.
    return families;
}

const std::vector<SoundFamily>& gameSoundFamilies() {
    static const std::vector<SoundFamily> families{
        {SoundRole::MenuBong, "bong", 1, false, "data/bong.wav: the title panel and the ending picture land"},
        {SoundRole::MenuClick, "click", 1, false, "data/click.wav: a menu choice"},
        {SoundRole::MenuSelect, "select", 1, false, "data/select.wav: the menu cursor moves"},
    };
    return families;
}

const SoundFamily& soundFamily(SoundRole role) {
    // Between the two tables, each of the 32 enum roles appears exactly once. So a search over the
    // 32 entries always finds any declared role, and only a value outside the enum reaches the
    // throw.
    for (const auto* list : {&worldSoundFamilies(), &gameSoundFamilies()})
        for (const SoundFamily& family : *list)
            if (family.role == role)
                return family;
    // The message carries the role's integer value.
    throw std::out_of_range("no sound family for role " + std::to_string(static_cast<int>(role)));
}

std::string soundName(const SoundFamily& family, int variant) {
    std::string name(family.base);
    // The variant is appended as given. Unnumbered families ignore it, so variant 5 of the
    // gate-close family is still "torzu".
    if (family.numbered)
        name += std::to_string(variant);
    return name;
}

std::string countdownSoundName(int n) {
    // n goes through unchanged: 1 gives "time1".
    return soundName(soundFamily(SoundRole::TimeCountdown), n);
}

} // namespace sound
