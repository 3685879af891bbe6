#pragma once
// Event sounds and effects: which slot an event group edits, the rule that event sounds are
// families of numbered samples, the check that every numbered sample exists, and what a play
// button plays.

#include "worlddata/objectdef.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace obsmith {

inline constexpr const char* kSoundNeedsOne =
    "The Soundsamples Name has to contain a \"1\" at the end, cause all Object- and PlayerSounds can variate. "
    "The Game can so find the right SoundExpressions.";
inline constexpr const char* kMissingVariants =
    "Not all numbered Soundsamples exists in the Wavelist, for example : sound_stone with \"var\"=3 then there have "
    "to be sound_stone1, sound_stone2 and sound_stone3.";

// The slot event group `group` (1..4) edits under `label`, or none ("Not in Use").
worlddata::EventSlot* eventSlot(worlddata::ObjectDef& def, int group, std::string_view label);
const worlddata::EventSlot* eventSlot(const worlddata::ObjectDef& def, int group, std::string_view label);

// Start and finish sounds are whole sample names without variants.
bool isWholeSampleEvent(std::string_view label);
// The group's "Var" box is usable (not for start, finish and the slime's "On Through Under").
bool hasVariantBox(std::string_view label);

// Answers whether the wave list holds a sample of that name.
using SampleLookup = std::function<bool(const std::string& sample)>;

// A family sound chosen from the sound list: the sample must end in "1"; the slot then takes
// its base name (cut to 255 characters) with one variant. Returns the message to show when the
// name is refused (the slot is left unchanged).
std::optional<std::string> assignFamilySound(worlddata::EventSlot& slot, const std::string& sample);

// The variant check for a count k (1..9): every sample sound + "1" .. sound + k must exist;
// else the message is returned and the slot falls back to one variant.
std::optional<std::string> setVariants(worlddata::EventSlot& slot, int k, const SampleLookup& hasSample);

// "Blank": no effect, no sound; object slots also go back to one variant.
void blankObjectEvent(worlddata::EventSlot& slot);
void blankPlayerEvent(worlddata::EventSlot& slot);

// The sample a play button plays: a whole sample name as stored, a family's first sample.
std::string sampleToPlay(const worlddata::EventSlot& slot, bool wholeSample);

} // namespace obsmith
