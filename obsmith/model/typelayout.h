#pragma once
// Which controls of the Objects page an object's type uses, and what its four event groups are
// called: one table, read by the page when it shows an object and by the tests.

#include <array>
#include <bitset>
#include <cstddef>
#include <string_view>

namespace obsmith {

// The property controls of the Objects page that a type can switch on.
enum class Control : std::size_t {
    Type,           // obj_type
    Variant,        // obj_var and its spin button
    Stat,           // the radio group "Stat"
    EarthPictures,  // obj_earthchoose, obj_earth and "<"
    CanFall,
    SideFall,
    FallRound,
    Pushable,
    Heavyness,
    DeathOnContact,
    DeathOnHit,
    Transform,
    Destroyable,    // "Destr. Exp1", "Destr. Exp 2", "Destr. Exp 3"
    Hot,
    BangOnFall,
    ExpType,
    Radius,
    Spawn,
    UpTime,
    UpLives,
    UpDiamonds,
    UpScore1,
    UpScore2,
    Activate,
    Ratio,
    FullTime,
    ClosedSpawn,
    HeadToLeft,
    ActiveOnFall,
    ActiveOnPickup,
    Delay,
    SetAsBorder,
    Count
};

using ControlSet = std::bitset<static_cast<std::size_t>(Control::Count)>;

inline bool has(const ControlSet& set, Control control) { return set.test(static_cast<std::size_t>(control)); }

// What showing an object does with the variant selector.
enum class VariantMode {
    Rebuild,    // items "1" .. aniVar, the selected index kept while it exists
    FirstItem,  // the first item is selected
};

// What showing an object does with the radio group "Stat".
enum class StatMode {
    SetOff,     // set to Off
    Keep,       // left as it is (the type has a second animation)
};

inline constexpr const char* kNotInUse = "Not in Use";
inline constexpr int kEventGroups = 4;

struct TypeLayout {
    std::string_view type;
    ControlSet controls;
    VariantMode variant = VariantMode::FirstItem;
    StatMode stat = StatMode::SetOff;
    // Labels of the event groups 1 to 4; empty: "Not in Use".
    std::array<std::string_view, kEventGroups> events{};
};

// The layout of a type text ("start" and "finish" stand for objects 1 and 2). A type outside
// the table gets no controls and no events.
const TypeLayout& layoutOf(std::string_view type);

// The thirteen types the type drop-down offers, in its order.
inline constexpr std::array<const char*, 13> kTypeChoices = {
    "earth", "block", "pickup", "enemy", "amoeba", "ally", "growwall", "growwall_updown", "growwall_all",
    "slime", "transformer", "respawn", "umwandler"};

} // namespace obsmith
