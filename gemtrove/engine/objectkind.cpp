/*
 * Maps an object's type text to an ObjectKind by exact comparison with the worlddata type names.
 * It also builds, for one object table, the per-number ClassTable that the scans read instead of
 * texts. classifyObjects looks only at each object's type, sideFall, fallType and movingType.
 */
#include "gemtrove/engine/objectkind.h"

#include "worlddata/objectdef.h"

#include <utility>

namespace engine {

ObjectKind kindOf(std::string_view type) {
    namespace t = worlddata::type;
    // Searched in table order, the first equal text wins. A text that matches none, including one
    // that differs only in case, falls through to other.
    static constexpr std::pair<const char*, ObjectKind> kinds[] = {
        {t::empty, ObjectKind::empty},
        {t::start, ObjectKind::start},
        {t::finish, ObjectKind::finish},
        {t::earth, ObjectKind::earth},
        {t::block, ObjectKind::block},
        {t::pickup, ObjectKind::pickup},
        {t::enemy, ObjectKind::enemy},
        {t::amoeba, ObjectKind::amoeba},
        {t::ally, ObjectKind::ally},
        {t::growwall, ObjectKind::growwall},
        {t::growwallUpDown, ObjectKind::growwallUpDown},
        {t::growwallAll, ObjectKind::growwallAll},
        {t::slime, ObjectKind::slime},
        {t::transformer, ObjectKind::transformer},
        {t::respawn, ObjectKind::respawn},
        {t::umwandler, ObjectKind::umwandler},
        {t::player, ObjectKind::player},
    };
    for (const auto& [text, kind] : kinds)
        if (type == text)
            return kind;
    return ObjectKind::other;
}

ClassTable classifyObjects(const ObjectTable& objects) {
    ClassTable table;
    for (int n = 0; n < kObjectTableSize; ++n) {
        const RuntimeObject& o = objects[n];
        table[n].kind = kindOf(o.type);
        // Both parts are required: sideFall set with fallType "Round", or fallType "round" without
        // sideFall, gives false.
        table[n].round = o.sideFall && o.fallType == "round";
        // Any movingType other than exactly "left" or "right", including the empty text, gives
        // none.
        table[n].walk = o.movingType == "left"    ? EnemyWalk::keepLeft
                        : o.movingType == "right" ? EnemyWalk::keepRight
                                                  : EnemyWalk::none;
    }
    return table;
}

} // namespace engine
