/*
 * Maps each object type name to how the Objects page presents it: which controls are enabled,
 * whether the variant row resets to the first item, whether the Stat choice survives, and the
 * labels of up to four event groups. controls turns a list of Control values into a bit set. table
 * builds the rows once, on first use. layoutOf looks a type up by exact name, and any unknown name
 * gets an empty layout.
 */
#include "obsmith/model/typelayout.h"

#include <initializer_list>
#include <vector>

namespace obsmith {

namespace {

// Sets one bit per control at the control's enum index. Repeated controls just set the same bit
// again.
ControlSet controls(std::initializer_list<Control> list) {
    ControlSet set;
    for (Control control : list)
        set.set(static_cast<std::size_t>(control));
    return set;
}

using C = Control;

// Fields of each row: type name, enabled controls, variant mode, stat mode, then event labels for
// groups 1 to 4 in order. Groups without a label stay empty, and the page leaves those groups
// disabled. Only finish and transformer keep the Stat choice, and only finish and earth always
// show the first variant.
const std::vector<TypeLayout>& table() {
    static const std::vector<TypeLayout> layouts = {
        {"start", controls({C::Variant}), VariantMode::Rebuild, StatMode::SetOff, {"On Start"}},
        {"finish", controls({C::Stat}), VariantMode::FirstItem, StatMode::Keep, {"On Finish"}},
        {"earth", controls({C::Type, C::EarthPictures}), VariantMode::FirstItem, StatMode::SetOff, {"On Dig"}},
        {"block",
         controls({C::Type, C::Variant, C::CanFall, C::SideFall, C::FallRound, C::Pushable, C::Heavyness,
                   C::DeathOnContact, C::DeathOnHit, C::Transform, C::Destroyable, C::Hot, C::BangOnFall, C::ExpType,
                   C::Radius, C::Spawn, C::SetAsBorder}),
         VariantMode::Rebuild, StatMode::SetOff, {"On Fallhit", "On Push"}},
        {"pickup",
         controls({C::Type, C::Variant, C::CanFall, C::SideFall, C::FallRound, C::DeathOnHit, C::Transform,
                   C::Destroyable, C::Hot, C::BangOnFall, C::ExpType, C::Radius, C::Spawn, C::UpTime, C::UpLives,
                   C::UpDiamonds, C::UpScore1, C::UpScore2, C::Activate}),
         VariantMode::Rebuild, StatMode::SetOff, {"On Fallhit", "On Collect"}},
        {"enemy",
         controls({C::Type, C::Variant, C::Transform, C::Destroyable, C::ExpType, C::Radius, C::Spawn,
                   C::HeadToLeft}),
         VariantMode::Rebuild, StatMode::SetOff, {}},
        {"amoeba",
         controls({C::Type, C::Variant, C::DeathOnContact, C::Destroyable, C::Hot, C::Ratio, C::FullTime, C::Spawn,
                   C::ClosedSpawn}),
         VariantMode::Rebuild, StatMode::SetOff, {"On Exist", "On Grow", "On Closed", "On Opened"}},
        {"ally", controls({C::Type, C::Variant, C::Hot, C::Destroyable, C::ExpType, C::Radius, C::Spawn}),
         VariantMode::Rebuild, StatMode::SetOff, {}},
        {"growwall", controls({C::Type, C::Variant, C::DeathOnContact, C::Destroyable, C::Hot}), VariantMode::Rebuild,
         StatMode::SetOff, {"On Grow"}},
        {"growwall_updown", controls({C::Type, C::Variant, C::DeathOnContact, C::Destroyable, C::Hot}),
         VariantMode::Rebuild, StatMode::SetOff, {"On Grow"}},
        {"growwall_all", controls({C::Type, C::Variant, C::DeathOnContact, C::Destroyable, C::Hot}),
         VariantMode::Rebuild, StatMode::SetOff, {"On Grow"}},
        {"slime", controls({C::Type, C::Variant, C::DeathOnContact, C::Destroyable, C::Hot, C::Ratio}),
         VariantMode::Rebuild, StatMode::SetOff, {"On Through Above", "On Through Under"}},
        {"transformer",
         controls({C::Type, C::Variant, C::Stat, C::DeathOnContact, C::Destroyable, C::ActiveOnFall, C::ActiveOnPickup,
                   C::Delay}),
         VariantMode::Rebuild, StatMode::Keep, {"On Fallthrough", "On Active"}},
        {"respawn", controls({C::Type, C::Variant, C::DeathOnContact, C::Destroyable, C::Spawn}), VariantMode::Rebuild,
         StatMode::SetOff, {"On Spawn"}},
        {"umwandler", controls({C::Type, C::Variant, C::DeathOnContact, C::Destroyable}), VariantMode::Rebuild,
         StatMode::SetOff, {"On Spawn"}},
    };
    // Function-local static, so the table is built on the first call and shared by all later ones.
    return layouts;
}

} // namespace

// Linear search with exact, case-sensitive matching; the first row with that name wins.
const TypeLayout& layoutOf(std::string_view type) {
    // An unknown type enables no controls, resets the variant row, turns Stat off and has no event
    // groups.
    static const TypeLayout unknown{"", {}, VariantMode::FirstItem, StatMode::SetOff, {}};
    for (const TypeLayout& layout : table())
        if (layout.type == type)
            return layout;
    return unknown;
}

} // namespace obsmith
