/*
 * Edits entries 1 to 300 of an effect table by name. addEffect and deleteEffect keep table.count
 * in step with the exists flags. Lookups skip entries that are not in use. renameEffect also looks
 * at freed entries, whose names remain in the table.
 */
#include "obsmith/model/effectedits.h"

namespace obsmith {

using worlddata::EffectTable;
using worlddata::specialfx;

std::vector<std::string> effectNames(const EffectTable& table) {
    std::vector<std::string> names;
    for (int n = kFirstEditableEffect; n <= kLastEditableEffect; ++n)
        if (table.entries[n].exists)
            names.push_back(table.entries[n].name);
    return names;
}

int addEffect(EffectTable& table) {
    // The loop stops at the first free entry, so the lowest free index is taken.
    int free = -1;
    for (int n = kFirstEditableEffect; n <= kLastEditableEffect && free < 0; ++n)
        if (!table.entries[n].exists)
            free = n;
    if (free < 0)
        return -1;
    int number = 1;
    // With "New Entry (1)" and "New Entry (2)" in use, number reaches 3.
    while (firstEffectNamed(table, "New Entry (" + std::to_string(number) + ")") >= 0)
        ++number;
    specialfx& fx = table.entries[free];
    // Resets every field left over from an earlier use of this entry before it is marked in use.
    fx = specialfx();
    fx.exists = true;
    fx.name = "New Entry (" + std::to_string(number) + ")";
    ++table.count;
    return free;
}

bool deleteEffect(EffectTable& table, const std::string& name) {
    const int entry = firstEffectNamed(table, name);
    if (entry < 0)
        return false;
    // Only the flag is cleared; the name and other fields stay, which is why renameEffect still
    // sees deleted names.
    table.entries[entry].exists = false;
    --table.count;
    return true;
}

std::string renameEffect(EffectTable& table, const std::string& oldName, const std::string& newName) {
    std::string given = newName;
    int k = 1;
    // One walk over the table renames past every later holder of the name tried; walking again
    // until nothing changes also catches a holder that lies before the one that forced the
    // last change, so no two entries end up sharing a name.
    for (bool changed = true; changed;) {
        changed = false;
        for (int n = kFirstEditableEffect; n <= kLastEditableEffect; ++n) {
            const std::string& name = table.entries[n].name;
            if (name != oldName && name == given) {
                given = newName + "(" + std::to_string(k++) + ")";
                changed = true;
            }
        }
    }
    // Every entry named oldName is renamed, freed ones included.
    for (int n = kFirstEditableEffect; n <= kLastEditableEffect; ++n)
        if (table.entries[n].name == oldName)
            table.entries[n].name = given;
    return given;
}

int firstEffectNamed(const EffectTable& table, const std::string& name) {
    for (int n = kFirstEditableEffect; n <= kLastEditableEffect; ++n)
        if (table.entries[n].exists && table.entries[n].name == name)
            return n;
    return -1;
}

// Same test as firstEffectNamed, but scanning from 300 downwards.
int lastEffectNamed(const EffectTable& table, const std::string& name) {
    for (int n = kLastEditableEffect; n >= kFirstEditableEffect; --n)
        if (table.entries[n].exists && table.entries[n].name == name)
            return n;
    return -1;
}

} // namespace obsmith
