#pragma once
// An object's behaviour is chosen by its type text. The engine compares the texts once per
// loaded level and keeps the result per object number, so the scans compare small numbers.

#include "gemtrove/engine/cave.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

enum class ObjectKind : std::uint8_t {
    empty, start, finish, earth, block, pickup, enemy, amoeba, ally, growwall, growwallUpDown,
    growwallAll, slime, transformer, respawn, umwandler, player,
    other, // a type text the engine does not know: the object just sits in its cell
};

// The kind named by a type text, compared exactly (types are stored lower case).
ObjectKind kindOf(std::string_view type);

// How an enemy walks, by its `movingType`: "left" keeps a wall on its left, "right" on its
// right; any other text stands still.
enum class EnemyWalk : std::uint8_t { none, keepLeft, keepRight };

// What the scans need to know of each object number without comparing texts.
struct ObjectClass {
    ObjectKind kind = ObjectKind::empty;
    bool round = false; // objects roll off it: `sideFall` set and `fallType` exactly "round"
    EnemyWalk walk = EnemyWalk::none;
};

using ClassTable = std::array<ObjectClass, kObjectTableSize>;

ClassTable classifyObjects(const ObjectTable& objects);

} // namespace engine
