/*
 * Gives each state enumeration its exact text for output. Motion is handled by a range test plus a
 * switch, because its low values are player animation numbers. The other enumerations are looked
 * up directly in arrays.
 */
#include "gemtrove/engine/statetext.h"

#include <array>

namespace engine {

std::string_view text(Motion m) {
    static constexpr std::array<std::string_view, 15> animations = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
    // The player's animation values 0..14 come before the named motions, so their text is their
    // number, e.g. animation 7 gives "7".
    if (isPlayerAnimation(m))
        return animations[animationNumber(m)];
    switch (m) {
    case Motion::left: return "left";
    case Motion::right: return "right";
    case Motion::up: return "up";
    case Motion::down: return "down";
    case Motion::falling: return "falling";
    case Motion::getme: return "getme";
    // The only value left for default here is none, since the range test above has already handled
    // the animations.
    default: return "none";
    }
}

std::string_view text(MoveDir d) {
    static constexpr std::array<std::string_view, 9> texts = {
        "none", "left", "right", "up", "down", "sideleft", "sideright", "downleft", "downright"};
    // This and the lookups below index by the enumeration's underlying value, so each array must
    // list its texts in declaration order, with the same count.
    return texts[static_cast<int>(d)];
}

std::string_view text(GameState s) {
    static constexpr std::array<std::string_view, 11> texts = {
        "aufbau", "prestart", "bald", "ingame", "death", "timeup",
        "gameover", "finishing", "finishing2", "abbau", "next"};
    return texts[static_cast<int>(s)];
}

std::string_view text(Scroll s) {
    static constexpr std::array<std::string_view, 5> texts = {"none", "left", "right", "up", "down"};
    return texts[static_cast<int>(s)];
}

std::string_view text(Facing f) {
    static constexpr std::array<std::string_view, 4> texts = {"left", "right", "up", "down"};
    return texts[static_cast<int>(f)];
}

} // namespace engine
