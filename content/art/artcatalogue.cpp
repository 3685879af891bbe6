/*
 * Builds, on first use, the fixed list of every picture animation and answers lookups into it.
 * buildCatalogue appends entries in a set order through two helpers: single for one-picture
 * entries, steps for numbered sequences. artCatalogue keeps the result in a function-local static,
 * so every later call returns the same vector. artAnimation and artPictureNames only read that
 * vector, and roleName supplies the text of the lookup's error message.
 */
#include "content/art/artcatalogue.h"

namespace art {

namespace {

// Stored from index 0, but addressed as rows 1..15 by playerRow and buildCatalogue; each step
// count becomes the number of names of that player entry.
const PlayerRow kRows[kPlayerRows] = {
    {"Run Left", "player_runleft", 8},     {"Run Right", "player_runright", 8},
    {"Run Up", "player_runup", 8},         {"Run Down", "player_rundown", 8},
    {"Stand Left", "player_standleft", 3}, {"Stand Right", "player_standright", 3},
    {"Stand Up", "player_standup", 3},     {"Stand Down", "player_standdown", 3},
    {"Bored", "player_bored", 8},          {"Dig Left", "player_digleft", 4},
    {"Dig Right", "player_digright", 4},   {"Dig Up", "player_digup", 4},
    {"Dig Down", "player_digdown", 4},     {"Push Left", "player_pushleft", 6},
    {"Push Right", "player_pushright", 6},
};

ArtAnimation single(ArtRole role, const std::string& name, int w = 40, int h = 40, int index = 0)
{
    // The only name is the base itself, with no number added, and the speed is fixed at 5.
    return {role, index, name, {name}, w, h, 5};
}

// Steps are named base + "1" .. base + n.
ArtAnimation steps(ArtRole role, const std::string& base, int n, int speed, int index = 0, int w = 40, int h = 40)
{
    // names starts empty and the loop fills it; e.g. steps(Gem, "gem", 6, 3) gives gem1 .. gem6 at
    // speed 3, and n = 0 leaves no names.
    ArtAnimation a{role, index, base, {}, w, h, speed};
    for (int i = 1; i <= n; ++i)
        a.names.push_back(base + std::to_string(i));
    return a;
}

std::vector<ArtAnimation> buildCatalogue()
{
    // The push order fixes the order of artPictureNames, so inserting or moving an entry shifts
    // every picture after it.
    std::vector<ArtAnimation> c;
    c.push_back(single(ArtRole::Blank, "blank"));
    c.push_back(single(ArtRole::Earth, "earth"));
    c.push_back(steps(ArtRole::EarthDigLeft, "earth_left", 3, 1));
    c.push_back(steps(ArtRole::EarthDigRight, "earth_right", 3, 1));
    c.push_back(steps(ArtRole::EarthDigUp, "earth_up", 3, 1));
    c.push_back(steps(ArtRole::EarthDigDown, "earth_down", 3, 1));
    c.push_back(single(ArtRole::Wall, "wall"));
    c.push_back(single(ArtRole::Steel, "steel"));
    c.push_back(single(ArtRole::Border, "border"));
    c.push_back(single(ArtRole::Boulder, "boulder"));
    c.push_back(steps(ArtRole::Gem, "gem", 6, 3));
    c.push_back(single(ArtRole::ExitClosed, "exit_closed"));
    c.push_back(steps(ArtRole::ExitOpen, "exit_open", 4, 3));
    c.push_back(steps(ArtRole::Start, "start", 4, 4));
    c.push_back(steps(ArtRole::EnemyA, "enemya", 4, 2));
    c.push_back(steps(ArtRole::EnemyB, "enemyb", 4, 2));
    c.push_back(steps(ArtRole::Ally, "ally", 4, 3));
    c.push_back(steps(ArtRole::Amoeba, "amoeba", 4, 4));
    c.push_back(steps(ArtRole::GrowWallHorizontal, "growwall_h", 2, 6));
    c.push_back(steps(ArtRole::GrowWallVertical, "growwall_v", 2, 6));
    c.push_back(steps(ArtRole::GrowWallAll, "growwall_all", 2, 6));
    c.push_back(steps(ArtRole::Slime, "slime", 4, 5));
    c.push_back(single(ArtRole::TransformerOff, "transformer_off"));
    c.push_back(steps(ArtRole::TransformerOn, "transformer_on", 4, 2));
    c.push_back(steps(ArtRole::Respawner, "respawner", 4, 3));
    c.push_back(steps(ArtRole::Converter, "converter", 4, 3));
    c.push_back(steps(ArtRole::ExtraLife, "extralife", 4, 4));
    c.push_back(steps(ArtRole::ExtraTime, "extratime", 4, 4));
    // Rows 1..15 become indexes 1..15, all at speed 1; row 1 reads kRows[0].
    for (int row = 1; row <= kPlayerRows; ++row)
        c.push_back(steps(ArtRole::Player, kRows[row - 1].base, kRows[row - 1].steps, 1, row));
    // Types 1..3 give names such as explosion2_1 .. explosion2_6.
    for (int type = 1; type <= 3; ++type)
        c.push_back(steps(ArtRole::Explosion, "explosion" + std::to_string(type) + "_", 6, 1, type));
    c.push_back(single(ArtRole::HudDiamonds, "hud_diamonds", 26, 26));
    c.push_back(single(ArtRole::HudLives, "hud_lives", 26, 26));
    c.push_back(single(ArtRole::HudTime, "hud_time", 26, 26));
    c.push_back(single(ArtRole::HudCave, "hud_cave", 26, 26));
    // The digit is both the index and the name suffix, so artAnimation(HudDigit) with the default
    // index 0 finds hud_digit0.
    for (int d = 0; d <= 9; ++d)
        c.push_back(single(ArtRole::HudDigit, "hud_digit" + std::to_string(d), 18, 24, d));
    c.push_back(single(ArtRole::HudSeparator, "hud_separator", 18, 24));
    // Index 0 is passed explicitly only to reach the width and height parameters: four 160 x 160
    // steps at speed 12.
    c.push_back(steps(ArtRole::Background, "background", 4, 12, 0, 160, 160));
    c.push_back(steps(ArtRole::EffectDust, "fx_dust", 5, 2));
    c.push_back(steps(ArtRole::EffectSparkle, "fx_sparkle", 6, 2));
    c.push_back(steps(ArtRole::EffectSplash, "fx_splash", 5, 2));
    c.push_back(steps(ArtRole::EffectSmoke, "fx_smoke", 6, 2));
    c.push_back(single(ArtRole::GameOver, "gameover", 300, 60));
    return c;
}

} // namespace

// Expects row 1..kPlayerRows; row 1 maps to kRows[0].
const PlayerRow& playerRow(int row) { return kRows[row - 1]; }

const std::vector<ArtAnimation>& artCatalogue()
{
    // Initialised once, on the first call, even when several threads make that call together.
    static const std::vector<ArtAnimation> catalogue = buildCatalogue();
    return catalogue;
}

const ArtAnimation& artAnimation(ArtRole role, int index)
{
    // Linear search that returns the first match; combinations absent from the catalogue, such as
    // (Player, 0) or (Gem, 1), reach the throw.
    for (const ArtAnimation& a : artCatalogue())
        if (a.role == role && a.index == index)
            return a;
    throw std::out_of_range("no picture of role " + roleName(role) + " and index " + std::to_string(index));
}

std::vector<std::string> artPictureNames()
{
    std::vector<std::string> names;
    // Names are concatenated entry by entry, so the count equals the sum of all entries' step
    // counts.
    for (const ArtAnimation& a : artCatalogue())
        names.insert(names.end(), a.names.begin(), a.names.end());
    return names;
}

std::string roleName(ArtRole role)
{
    switch (role) {
    case ArtRole::Blank: return "blank";
    case ArtRole::Earth: return "earth";
    case ArtRole::EarthDigLeft: return "earth dug left";
    case ArtRole::EarthDigRight: return "earth dug right";
    case ArtRole::EarthDigUp: return "earth dug up";
    case ArtRole::EarthDigDown: return "earth dug down";
    case ArtRole::Wall: return "wall";
    case ArtRole::Steel: return "steel";
    case ArtRole::Border: return "border";
    case ArtRole::Boulder: return "boulder";
    case ArtRole::Gem: return "gem";
    case ArtRole::ExitClosed: return "exit closed";
    case ArtRole::ExitOpen: return "exit open";
    case ArtRole::Start: return "start";
    case ArtRole::EnemyA: return "enemy A";
    case ArtRole::EnemyB: return "enemy B";
    case ArtRole::Ally: return "ally";
    case ArtRole::Amoeba: return "amoeba";
    case ArtRole::GrowWallHorizontal: return "growing wall left-right";
    case ArtRole::GrowWallVertical: return "growing wall up-down";
    case ArtRole::GrowWallAll: return "growing wall all ways";
    case ArtRole::Slime: return "slime";
    case ArtRole::TransformerOff: return "transformer off";
    case ArtRole::TransformerOn: return "transformer on";
    case ArtRole::Respawner: return "respawner";
    case ArtRole::Converter: return "converter";
    case ArtRole::ExtraLife: return "extra life";
    case ArtRole::ExtraTime: return "extra time";
    case ArtRole::Player: return "player";
    case ArtRole::Explosion: return "explosion";
    case ArtRole::HudDiamonds: return "HUD diamonds";
    case ArtRole::HudLives: return "HUD lives";
    case ArtRole::HudTime: return "HUD time";
    case ArtRole::HudCave: return "HUD cave";
    case ArtRole::HudDigit: return "HUD digit";
    case ArtRole::HudSeparator: return "HUD separator";
    case ArtRole::Background: return "background";
    case ArtRole::EffectDust: return "effect dust";
    case ArtRole::EffectSparkle: return "effect sparkle";
    case ArtRole::EffectSplash: return "effect splash";
    case ArtRole::EffectSmoke: return "effect smoke";
    case ArtRole::GameOver: return "gameover";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an int.
    return "unknown";
}

} // namespace art
