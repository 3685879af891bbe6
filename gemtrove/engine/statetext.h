#pragma once
// The short state texts of the cave as enumerations, each with its exact text.

#include <cstdint>
#include <string_view>

namespace engine {

// A cell's `motion`: an enemy's direction, "falling", "getme", "none", or for the player the
// number of its current animation (0..14), kept as that number.
enum class Motion : std::uint8_t {
    // 0..14 are the player's animation numbers.
    none = 15,
    left,
    right,
    up,
    down,
    falling,
    getme,
};
constexpr int kPlayerAnimationCount = 15;
constexpr Motion playerAnimation(int number) { return static_cast<Motion>(number); }
constexpr bool isPlayerAnimation(Motion m) { return static_cast<int>(m) < kPlayerAnimationCount; }
constexpr int animationNumber(Motion m) { return static_cast<int>(m); }
std::string_view text(Motion m);

// How an object last arrived in its cell; drives the drawing offsets.
enum class MoveDir : std::uint8_t { none, left, right, up, down, sideleft, sideright, downleft, downright };
std::string_view text(MoveDir d);

enum class GameState : std::uint8_t {
    aufbau, prestart, bald, ingame, death, timeup, gameover, finishing, finishing2, abbau, next,
};
std::string_view text(GameState s);

// Camera scroll directions (horizontal: none/left/right; vertical: none/up/down).
enum class Scroll : std::uint8_t { none, left, right, up, down };
std::string_view text(Scroll s);

// The player's facing.
enum class Facing : std::uint8_t { left, right, up, down };
std::string_view text(Facing f);

} // namespace engine
