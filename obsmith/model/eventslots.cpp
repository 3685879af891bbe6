/*
 * Maps an event group and label to the ObjectDef member it edits through a table of pointers to
 * members, so both overloads of eventSlot share one lookup. The other functions apply the
 * family-sound rules to one slot. A family's base name is stored with a variant count, and its
 * samples are the base followed by 1 up to that count.
 */
#include "obsmith/model/eventslots.h"

#include <algorithm>
#include <array>

namespace obsmith {

namespace {

using worlddata::EventSlot;
using worlddata::ObjectDef;

struct LabelSlot {
    int group;
    std::string_view label;
    // Pointer to the ObjectDef member this label edits.
    EventSlot ObjectDef::*slot;
};

// Two labels may name the same member, and one label may appear in several groups; the lookup
// takes the first entry matching both group and label.
constexpr std::array<LabelSlot, 16> kLabelSlots = {{
    {1, "On Start", &ObjectDef::onStart},
    {1, "On Finish", &ObjectDef::onFinish},
    {1, "On Dig", &ObjectDef::onDig},
    {1, "On Fallhit", &ObjectDef::onFallhit},
    {1, "On Fallthrough", &ObjectDef::onThroughAbove},
    {1, "On Through Above", &ObjectDef::onThroughAbove},
    {1, "On Exist", &ObjectDef::onExist},
    {1, "On Grow", &ObjectDef::onGrow},
    {1, "On Spawn", &ObjectDef::onSpawn},
    {2, "On Push", &ObjectDef::onPush},
    {2, "On Collect", &ObjectDef::onCollect},
    {2, "On Active", &ObjectDef::onOn},
    {2, "On Through Under", &ObjectDef::onThroughUnder},
    {2, "On Grow", &ObjectDef::onGrow},
    {3, "On Closed", &ObjectDef::onClosed},
    {4, "On Opened", &ObjectDef::onOpened},
}};

constexpr std::size_t kMaxName = 255;

} // namespace

const EventSlot* eventSlot(const ObjectDef& def, int group, std::string_view label) {
    for (const LabelSlot& entry : kLabelSlots)
        if (entry.group == group && entry.label == label)
            return &(def.*entry.slot);
    return nullptr;
}

EventSlot* eventSlot(ObjectDef& def, int group, std::string_view label) {
    // The object passed in is non-const, so the cast removes only the const this overload added
    // for the shared lookup.
    return const_cast<EventSlot*>(eventSlot(static_cast<const ObjectDef&>(def), group, label));
}

bool isWholeSampleEvent(std::string_view label) { return label == "On Start" || label == "On Finish"; }

bool hasVariantBox(std::string_view label) { return !isWholeSampleEvent(label) && label != "On Through Under"; }

std::optional<std::string> assignFamilySound(EventSlot& slot, const std::string& sample) {
    // The emptiness test comes first, so size() - 1 below cannot wrap.
    if (sample.empty() || sample.back() != '1')
        return std::string(kSoundNeedsOne);
    // "sound_stone1" stores "sound_stone" with one variant.
    slot.sound = sample.substr(0, std::min(sample.size() - 1, kMaxName));
    slot.variants = 1;
    return std::nullopt;
}

std::optional<std::string> setVariants(EventSlot& slot, int k, const SampleLookup& hasSample) {
    // With k = 3 and only sound_stone1 and sound_stone2 in the list, the check fails at i = 3 and
    // the slot drops back to one variant.
    for (int i = 1; i <= k; ++i)
        if (!hasSample(slot.sound + std::to_string(i))) {
            slot.variants = 1;
            return std::string(kMissingVariants);
        }
    slot.variants = static_cast<std::int8_t>(k);
    return std::nullopt;
}

void blankObjectEvent(EventSlot& slot) {
    // Player slots keep their variant count; only object slots reset it here.
    blankPlayerEvent(slot);
    slot.variants = 1;
}

void blankPlayerEvent(EventSlot& slot) {
    slot.effect = "nothing";
    slot.sound = "nothing";
}

std::string sampleToPlay(const EventSlot& slot, bool wholeSample) {
    // A family "sound_stone" plays "sound_stone1".
    return wholeSample ? slot.sound : slot.sound + "1";
}

} // namespace obsmith
