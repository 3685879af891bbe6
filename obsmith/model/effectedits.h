#pragma once
// The edits of the Sfx page on the effect table. Entries are found by name: every edit acts on
// all entries in use that carry the selected name.

#include "worlddata/effects.h"

#include <string>
#include <vector>

namespace obsmith {

inline constexpr int kFirstEditableEffect = 1;
inline constexpr int kLastEditableEffect = 300;

// Names of the entries 1 to 300 in use, in entry order.
std::vector<std::string> effectNames(const worlddata::EffectTable& table);

// Takes the first free entry as "New Entry (n)" with the lowest n no entry in use is named
// with, middle 20/20, one step, speed 5 and blank pictures, and counts it. Returns the entry,
// or -1 when all 300 are in use (nothing changes then).
int addEffect(worlddata::EffectTable& table);

// Frees the first entry in use named `name` and uncounts it. Returns whether one was found.
bool deleteEffect(worlddata::EffectTable& table, const std::string& name);

// Renames every entry named `oldName`. A name another entry holds (in use or deleted) is not
// taken: `newName` + "(k)" with k counting up is tried instead until no other entry has it.
// Returns the name given.
std::string renameEffect(worlddata::EffectTable& table, const std::string& oldName, const std::string& newName);

// The entry the page shows for a name (the first in use), the one the preview plays (the
// last in use); -1 when none.
int firstEffectNamed(const worlddata::EffectTable& table, const std::string& name);
int lastEffectNamed(const worlddata::EffectTable& table, const std::string& name);

// Applies `change` to every entry in use named `name`.
template <typename Change>
void changeEffectsNamed(worlddata::EffectTable& table, const std::string& name, Change&& change) {
    for (int n = kFirstEditableEffect; n <= kLastEditableEffect; ++n) {
        worlddata::specialfx& fx = table.entries[n];
        if (fx.exists && fx.name == name)
            change(fx);
    }
}

} // namespace obsmith
