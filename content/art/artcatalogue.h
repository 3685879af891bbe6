#pragma once
// The names and roles of the pictures every world's graphics list holds. The content generator
// writes "main.cfg" and "sfx.cfg" from this catalogue; renderWorldArt draws the pictures in
// exactly this order.

#include <stdexcept>
#include <string>
#include <vector>

namespace art {

enum class ArtRole {
    Blank,
    Earth,
    EarthDigLeft, EarthDigRight, EarthDigUp, EarthDigDown, // 3 steps each, crumbling away
    Wall, Steel, Border, Boulder, Gem,
    ExitClosed, ExitOpen, Start,
    EnemyA, EnemyB, Ally, Amoeba,
    GrowWallHorizontal, GrowWallVertical, GrowWallAll,
    Slime, TransformerOff, TransformerOn, Respawner, Converter,
    ExtraLife, ExtraTime,
    Player,    // index: the animation row 1..15 of the player section
    Explosion, // index: explosion type 1..3, 6 steps
    HudDiamonds, HudLives, HudTime, HudCave,
    HudDigit,  // index: the digit 0..9
    HudSeparator,
    Background,
    EffectDust, EffectSparkle, EffectSplash, EffectSmoke,
    GameOver,
};

// One animation (or a single picture, as a one-step animation).
struct ArtAnimation {
    ArtRole role;
    int index = 0;           // player row, explosion type or digit; 0 otherwise
    std::string base;        // common start of the step names, e.g. "player_runleft"
    std::vector<std::string> names; // the steps in playing order
    int width = 40, height = 40;
    int speed = 5;           // a suggested animation speed (1..15, larger is slower)
};

const std::vector<ArtAnimation>& artCatalogue();
// The catalogue entry of a role (and index); throws std::out_of_range when there is none.
const ArtAnimation& artAnimation(ArtRole role, int index = 0);
// Every picture name of the catalogue, in order.
std::vector<std::string> artPictureNames();
// A readable name of a role, for sheets and messages.
std::string roleName(ArtRole role);

// The player section's animation rows: key text (e.g. "Run Left") and step count.
struct PlayerRow {
    const char* key;
    const char* base;
    int steps;
};
constexpr int kPlayerRows = 15;
const PlayerRow& playerRow(int row); // row 1..15

} // namespace art
